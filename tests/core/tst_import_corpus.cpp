// Bad inputs replayed through the byte entry points of the parsers of
// untrusted files (the import files, the update server's version file): every
// stored case and a few generated giants must end without a crash, quickly.
#include "TestEnvironment.h"
#include "datafile/import/ClassList.h"
#include "datafile/import/DlmReader.h"
#include "documents/StudentModel.h"
#include "update/VersionFile.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Builds the list of block keys from the raw bytes, then walks the same bytes as a device and
// counts the blocks the walk reports; the two counts must match for every input, including junk
// that yields no keys.
void runDlm(const QByteArray &bytes)
{
    const QStringList keys = dlmStudentKeys(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    StudentModel student;
    int blocks = 0;
    // The callback returns true on every block, so the walk is never cut short and the count
    // covers the whole input.
    forEachDlmStudent(buffer, student, [&](const QString &, int, bool) {
        ++blocks;
        return true;
    });
    QCOMPARE(blocks, keys.size());
    // Only the first three keys are imported, so a corpus case with thousands of headers still
    // ends quickly.
    for (const QString &key : keys.mid(0, 3)) {
        // The walk above and each earlier import move the buffer's read position, so the buffer is
        // rewound before every import.
        buffer.seek(0);
        dlmImportStudent(buffer, key, student); // a header cut short names no block
    }
}

// Every parsed row must carry a line number of at least 2, and each row is then pushed into one
// shared model so a bad row also exercises the filling step.
void runClassList(const QByteArray &bytes)
{
    StudentModel student;
    for (const ImportRow &row : parseClassList(bytes)) {
        QVERIFY(row.line >= 2);
        fillStudentFromRow(row, student);
    }
}

// Parsing may not fail outright: whatever the bytes, the result must print as non-empty text and
// must survive a comparison against a default-built version.
void runVersionFile(const QByteArray &bytes)
{
    const ProgramVersion read = parseVersionFile(bytes);
    isNewerVersion(read, ProgramVersion());
    QVERIFY(!read.text().isEmpty());
}

using Runner = void (*)(const QByteArray &);

} // namespace

class ImportCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    // Adds one row per file in each target's corpus folder, and a target with no files fails here
    // instead of silently running zero cases.
    void storedCasesEndCleanly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<void *>("runner");
        // The runner is carried through the data table as a void pointer and cast back to Runner
        // in storedCasesEndCleanly.
        const QList<QPair<QString, Runner>> targets{{"dlm_import", runDlm}, {"class_list", runClassList}, {"version_file", runVersionFile}};
        for (const auto &[name, runner] : targets) {
            QDirIterator it(fixturePath("corpus/" + name), QDir::Files);
            int count = 0;
            while (it.hasNext()) {
                const QString path = it.next();
                QTest::newRow(qPrintable(name + "/" + QFileInfo(path).fileName())) << path << (void *)runner;
                ++count;
            }
            QVERIFY2(count > 0, qPrintable(name));
        }
    }

    void storedCasesEndCleanly()
    {
        QFETCH(QString, path);
        QFETCH(void *, runner);
        reinterpret_cast<Runner>(runner)(readBytes(path));
    }

    // Megabyte lines and a large file of junk: bounded memory per line, linear time.
    void giantsEndQuickly()
    {
        QElapsedTimer timer;
        timer.start();
        // An 8 MiB header line must still give exactly one key, and that key must stay under 70
        // KiB.
        const QByteArray longLine = "<DANE SWIADECTW DLA: " + QByteArray(8 * 1024 * 1024, 'x') + ">\r\n";
        QCOMPARE(dlmStudentKeys(longLine).size(), 1);
        QVERIFY(dlmStudentKeys(longLine).first().size() < 70 * 1024);
        // Fills 32 MiB with zeros and sets every 4093rd byte to a value that changes with its
        // position.
        QByteArray junk(32 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < junk.size(); i += 4093)
            junk[i] = char(i * 31);
        runDlm(junk);
        // 4 MiB of quote characters opens a quoted field that never closes; the next call puts a
        // header line in front of 4 MiB of field separators.
        runClassList(QByteArray(4 * 1024 * 1024, '"'));
        runClassList("Nazwisko;Imię\n" + QByteArray(4 * 1024 * 1024, ';'));
        // The one timer covers every giant input above, and on failure the message shows the
        // elapsed milliseconds.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(ImportCorpusTest)
#include "tst_import_corpus.moc"
