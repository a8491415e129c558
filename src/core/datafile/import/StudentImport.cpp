#include "StudentImport.h"

#include "DlmReader.h"
#include "Session.h"
#include "datafile/BackupCopies.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "system/Cp1250.h"
#include "system/FileOps.h"
#include "system/RegularFile.h"
#include "system/TextFile.h"

#include <QFile>
#include <QSet>

namespace krevol {
namespace {

// A class list is typed by hand; anything larger is not one.
constexpr qint64 kMaxClassListBytes = 16 * 1024 * 1024;

bool isClassListPath(const QString &path)
{
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

QString rowError(int line, const QString &why)
{
    return QStringLiteral("wiersz ") + QString::number(line) + QStringLiteral(": ") + why;
}

// Collects the new blocks for the working copy, each encoded whole.
class BlockCollector
{
public:
    BlockCollector(Session &target, ImportSummary &summary) : m_target(target), m_summary(summary)
    {
        m_scratch.setWorkingCopyPath(target.workingCopyPath());
    }
    StudentModel &student() { return m_scratch.student(); }

    // Takes the student data as it now stands, read from the given line.
    void take(int line)
    {
        StudentModel &data = m_scratch.student();
        data.setText(student::kSurname, StudentModel::capitalised(data.text(student::kSurname)));
        data.setText(student::kFirstName, StudentModel::capitalised(data.text(student::kFirstName)));
        if (data.text(student::kSurname).isEmpty() || data.text(student::kFirstName).isEmpty()) {
            m_summary.errors << rowError(line, data.text(student::kSurname).isEmpty() ? QStringLiteral("brak nazwiska")
                                                                                       : QStringLiteral("brak imienia"));
            return;
        }
        const QString key = data.composedKey();
        if (m_keys.contains(asciiUpper(key)) || StudentStore(m_scratch).bFunSprawdzCzyInstnieje(key)) {
            m_summary.skipped << key;
            return;
        }
        data.currentKey = key;
        QByteArray block;
        for (const QString &text : StudentStore(m_scratch).studentBlockLines(key)) {
            QByteArray encoded;
            if (!cp1250::encode(text, encoded)) {
                m_summary.errors << rowError(line, QStringLiteral("znaki, których nie można zapisać w pliku: ")
                                                       + cp1250::unencodableCharacters(text));
                return;
            }
            block += encoded + "\r\n";
        }
        m_keys.insert(asciiUpper(key));
        m_blocks += block;
        ++m_summary.imported;
    }

    // One atomic replace of the working copy with the old bytes and the new blocks.
    void write()
    {
        if (m_blocks.isEmpty())
            return;
        const QString path = m_target.workingCopyPath();
        QByteArray bytes;
        if (fileExists(path)) {
            QFile old;
            if (const RegularFileResult opened = openRegularFile(old, path); !opened) {
                fail(opened.code);
                return;
            }
            bytes = old.readAll() + missingLineEnd(path);
        }
        const auto write = [&] { return writeFileAtomically(path, bytes + m_blocks); };
        const FileResult written = m_target.workingCopyIsDataFile ? replaceKeepingBackup(path, write) : write();
        if (!written)
            fail(written.code);
    }

private:
    void fail(int code)
    {
        m_summary.writeFailed = true;
        m_summary.writeErrorCode = code;
        m_summary.imported = 0;
    }

    Session &m_target;
    ImportSummary &m_summary;
    Session m_scratch; // builds blocks with empty documents, leaving the open student alone
    QSet<QString> m_keys;
    QByteArray m_blocks;
};

} // namespace

QString ImportSummary::message() const
{
    QString text = QStringLiteral("Zaimportowano ") + QString::number(imported) + QStringLiteral(" uczniów.");
    if (!skipped.isEmpty())
        text += QStringLiteral(" Pominięto (już istnieją): ") + skipped.join(QStringLiteral(", "));
    if (!errors.isEmpty())
        text += QStringLiteral("\nNie zaimportowano (błędne wiersze):\n") + errors.join(QLatin1Char('\n'));
    return text;
}

bool StudentImportFile::load(const QString &path)
{
    m_path = path;
    m_keys.clear();
    m_rows.clear();
    m_classList = isClassListPath(path);
    QFile file;
    const RegularFileResult opened = openRegularFile(file, path);
    m_problem = opened.problem;
    if (!opened)
        return false;
    if (!m_classList) {
        m_keys = dlmStudentKeys(file);
        return true;
    }
    if (file.size() > kMaxClassListBytes)
        return false;
    m_rows = parseClassList(file.readAll());
    for (const ClassListRow &row : m_rows)
        m_keys << row.key();
    return true;
}

bool StudentImportFile::importInto(int index, StudentModel &student) const
{
    if (index < 0 || index >= m_keys.size())
        return false;
    if (m_classList) {
        fillStudentFromRow(m_rows.at(index), student);
        return true;
    }
    QFile file;
    return openRegularFile(file, m_path) && dlmImportStudent(file, m_keys.at(index), student);
}

ImportSummary StudentImportFile::importAll(Session &session, const QStringList &onlyKeys) const
{
    QSet<QString> wanted;
    for (const QString &key : onlyKeys)
        wanted.insert(asciiUpper(key));
    auto chosen = [&](const QString &key) { return wanted.isEmpty() || wanted.contains(asciiUpper(key)); };

    ImportSummary summary;
    BlockCollector collector(session, summary);
    if (m_classList) {
        for (const ClassListRow &row : m_rows) {
            if (!chosen(row.key()))
                continue;
            if (!row.error.isEmpty()) {
                summary.errors << rowError(row.line, row.error);
                continue;
            }
            fillStudentFromRow(row, collector.student());
            collector.take(row.line);
        }
    } else {
        QFile file;
        if (!openRegularFile(file, m_path)) {
            summary.errors << QStringLiteral("nie można odczytać pliku ") + m_path;
            return summary;
        }
        // One pass over the file; each block starts from an empty student
        // data form, so nothing of the block before carries over.
        StudentModel &data = collector.student();
        forEachDlmStudent(file, data, [&](const QString &key, int line) {
            if (chosen(key))
                collector.take(line);
            data.clearAll();
        });
    }
    collector.write();
    return summary;
}

void importStudentForEditing(Session &session, const StudentImportFile &file, int index)
{
    session.clearForms(StudentStore::formAddOrder());
    session.student().editMode = false;
    session.changed = true;
    file.importInto(index, session.student());
}

} // namespace krevol
