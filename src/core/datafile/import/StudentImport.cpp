#include "StudentImport.h"

#include "BoundedLineReader.h"
#include "ClassList.h"
#include "DlmReader.h"
#include "Session.h"
#include "datafile/BackupCopies.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "documents/FieldLine.h"
#include "documents/PeselCheck.h"
#include "system/FileOps.h"
#include "system/RegularFile.h"
#include "system/SideFileDevice.h"
#include "system/TextFile.h"

#include <QFile>
#include <QSet>

namespace krevol {
namespace {

// A summary is read in a message box: each of its lists shows this many
// entries and says how many more there are.
constexpr qsizetype kListedInMessage = 20;
constexpr qint64 kCopyChunk = 64 * 1024;

bool isClassListPath(const QString &path)
{
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

QString rowError(int line, const QString &why)
{
    return QStringLiteral("wiersz ") + QString::number(line) + QStringLiteral(": ") + why;
}

QString listed(const QStringList &items, const QString &separator)
{
    if (items.size() <= kListedInMessage)
        return items.join(separator);
    return items.mid(0, kListedInMessage).join(separator) + separator + QStringLiteral("… i jeszcze ")
        + QString::number(items.size() - kListedInMessage);
}

// The keys of the data file's blocks, a to z upper-cased, as the existence
// test compares them; the report when the file cannot be read whole.
QString readStoredKeys(const QString &path, QSet<QString> &keys)
{
    if (!fileExists(path))
        return QString();
    TextLineReader reader(path, block::kMaxLineBytes);
    if (!reader.open())
        return QStringLiteral("Błąd otwarcia pliku do odczytu:\n") + path + QStringLiteral("\nKod błędu: ")
            + QString::number(reader.errorCode());
    QString line;
    while (reader.readLine(line))
        if (line.startsWith(block::kHeaderTag))
            keys.insert(asciiUpper(block::keyOfHeader(line)));
    return reader.lineTooLong() ? lineTooLongText(reader) : QString();
}

// Fills the student data from the row as the import stores it: surname and
// first name with a capital, the key composed from them.
QString prepareStudent(const ImportRow &row, StudentModel &student)
{
    fillStudentFromRow(row, student);
    student.setText(student::kSurname, StudentModel::capitalised(student.text(student::kSurname)));
    student.setText(student::kFirstName, StudentModel::capitalised(student.text(student::kFirstName)));
    student.currentKey = student.composedKey();
    return student.currentKey;
}

// The data file's bytes, then the new blocks, through a side file that takes
// the file's place when whole: neither is held whole in memory.
FileResult writeWithNewBlocks(const QString &path, const std::function<void(QIODevice &)> &appendBlocks)
{
    SideFileDevice side(path);
    if (!side.open(QIODevice::WriteOnly))
        return {false, side.error()};
    if (fileExists(path)) {
        QFile old;
        if (const RegularFileResult opened = openRegularFile(old, path); !opened)
            return opened;
        char last = '\n';
        for (QByteArray chunk = old.read(kCopyChunk); !chunk.isEmpty(); chunk = old.read(kCopyChunk)) {
            side.write(chunk);
            last = chunk.back();
        }
        if (old.error() != QFileDevice::NoError)
            return {false, lastSystemErrorCode(path)};
        // A last line left without its CR LF is finished first, so the first new header starts a line.
        if (last == '\r')
            side.write(QByteArrayLiteral("\n"));
        else if (last != '\n')
            side.write(QByteArrayLiteral("\r\n"));
    }
    appendBlocks(side);
    return side.commit();
}

} // namespace

QString ImportSummary::message() const
{
    QString text = QStringLiteral("Zaimportowano ") + QString::number(imported) + QStringLiteral(" uczniów.");
    if (!skipped.isEmpty())
        text += QStringLiteral(" Pominięto (już istnieją): ") + listed(skipped, QStringLiteral(", "));
    if (!errors.isEmpty())
        text += QStringLiteral("\nNie zaimportowano (błędne wiersze):\n") + listed(errors, QStringLiteral("\n"));
    if (!peselWarnings.isEmpty())
        text += QStringLiteral("\nZaimportowano mimo błędnego numeru PESEL:\n")
            + listed(peselWarnings, QStringLiteral("\n"));
    return text;
}

QString doubtfulPeselQuestion(const QStringList &rows)
{
    return QStringLiteral("Numer PESEL tych uczniów nie przeszedł sprawdzenia:\n") + listed(rows, QStringLiteral("\n"))
        + QStringLiteral("\n\nCzy mimo to zaimportować ich z tymi numerami ?");
}

bool StudentImportFile::load(const QString &path)
{
    m_path = path;
    m_keys.clear();
    m_rows.clear();
    m_problem.clear();
    m_classList = isClassListPath(path);
    QFile file;
    const RegularFileResult opened = openRegularFile(file, path);
    m_problem = opened.problem;
    if (!opened)
        return false;
    const bool loaded = m_classList ? loadClassList(file) : loadDlm(file);
    if (!loaded) {
        m_keys.clear();
        m_rows.clear();
    }
    return loaded;
}

bool StudentImportFile::loadClassList(QIODevice &file)
{
    const QByteArray bytes = file.read(kMaxClassListBytes + 1);
    if (bytes.size() > kMaxClassListBytes) {
        m_problem = QStringLiteral("Plik ") + m_path + QStringLiteral(" jest za duży jak na listę uczniów (ponad ")
            + QString::number(kMaxClassListBytes / (1024 * 1024)) + QStringLiteral(" MB).");
        return false;
    }
    m_rows = parseClassList(bytes, kMaxImportRows);
    for (const ImportRow &row : std::as_const(m_rows))
        m_keys << row.listedKey;
    return withinRowLimit();
}

bool StudentImportFile::withinRowLimit()
{
    if (m_rows.size() <= kMaxImportRows)
        return true;
    m_problem = QStringLiteral("Plik ") + m_path + QStringLiteral(" zawiera ponad ") + QString::number(kMaxImportRows)
        + QStringLiteral(" uczniów. Z jednego pliku można zaimportować najwyżej ") + QString::number(kMaxImportRows)
        + QStringLiteral(" uczniów.");
    return false;
}

bool StudentImportFile::loadDlm(QIODevice &file)
{
    if (file.size() > kMaxDlmBytes) {
        m_problem = QStringLiteral("Plik ") + m_path + QStringLiteral(" jest za duży (ponad ")
            + QString::number(kMaxDlmBytes / (1024 * 1024)) + QStringLiteral(" MB).");
        return false;
    }
    // One pass: each block's student data as the import would take it. Every
    // block starts from an empty student data form, so nothing of the block
    // before carries over.
    StudentModel student;
    const QList<const ItemDefinition *> items = student.definition().variableItems();
    forEachDlmStudent(file, student, [&](const QString &key, int line, bool whole) {
        ImportRow row;
        row.line = line;
        row.listedKey = key;
        for (const ItemDefinition *item : items) {
            const QString value = oneLineValue(student.text(item->name));
            if (!value.isEmpty())
                row.values.insert(item->name, value);
        }
        // A value cut at the line limit is not taken as if it were whole.
        row.error = whole ? importRefusal(row.values)
                          : QStringLiteral("wiersz dłuższy niż ") + QString::number(BoundedLineReader::kMaxLineBytes)
                + QStringLiteral(" znaków");
        student.clearAll();
        m_rows << row;
        m_keys << key;
        return m_rows.size() <= kMaxImportRows;
    });
    return withinRowLimit();
}

QString StudentImportFile::refusal(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).error : QString();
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

ImportSummary StudentImportFile::importAll(Session &session, const QStringList &onlyKeys,
                                           const PeselDecision &decide) const
{
    ImportSummary summary;
    const QString path = session.workingCopyPath();
    QSet<QString> taken;
    summary.readProblem = readStoredKeys(path, taken);
    if (!summary.readProblem.isEmpty())
        return summary;

    // For each key asked for, the first entry that names it, as "Importuj
    // ucznia" finds it: a second block of the same name is another child.
    QSet<QString> wanted;
    for (const QString &key : onlyKeys)
        wanted.insert(asciiUpper(key));
    const bool everyRow = wanted.isEmpty();

    // Every row is checked before anything is written, so the question about
    // doubtful PESEL numbers comes once, with all of them.
    Session scratch; // builds blocks with empty documents, leaving the open student alone
    scratch.setWorkingCopyPath(path);
    const StudentStore store(scratch);
    StudentModel &data = scratch.student();
    struct Planned
    {
        qsizetype row;
        bool doubtfulPesel;
    };
    QList<Planned> planned;
    QStringList doubtful;
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        const ImportRow &row = m_rows.at(index);
        if (!everyRow && !wanted.remove(asciiUpper(row.listedKey)))
            continue;
        if (!row.error.isEmpty()) {
            summary.errors << rowError(row.line, row.error);
            continue;
        }
        const QString key = prepareStudent(row, data);
        if (taken.contains(asciiUpper(key))) {
            summary.skipped << key;
            continue;
        }
        BlockRefusal why;
        if (!store.encodeBlock(key, why)) {
            summary.errors << rowError(row.line, why.text());
            continue;
        }
        taken.insert(asciiUpper(key));
        const PeselProblem pesel = checkPesel(data.text(student::kPesel), data.text(student::kBirthDay),
                                              data.text(student::kBirthYear), data.text(student::kGender));
        planned.push_back({index, pesel != PeselProblem::None});
        if (pesel != PeselProblem::None)
            doubtful << rowError(row.line, key + QStringLiteral(" – ") + peselProblemText(pesel));
    }
    if (!doubtful.isEmpty()) {
        if (!decide || decide(doubtful)) {
            summary.peselWarnings = doubtful;
        } else {
            summary.errors << doubtful;
            planned.removeIf([](const Planned &p) { return p.doubtfulPesel; });
        }
    }
    if (planned.isEmpty())
        return summary;

    const auto write = [&] {
        return writeWithNewBlocks(path, [&](QIODevice &side) {
            for (const Planned &p : std::as_const(planned)) {
                BlockRefusal why;
                // Encoded as when it was checked: the same row gives the same block.
                if (const std::optional<QByteArray> block = store.encodeBlock(prepareStudent(m_rows.at(p.row), data), why))
                    side.write(*block);
            }
        });
    };
    const FileResult written = session.workingCopyIsDataFile ? replaceKeepingBackup(path, write) : write();
    if (!written) {
        summary.writeFailed = true;
        summary.writeErrorCode = written.code;
        return summary;
    }
    summary.imported = int(planned.size());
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
