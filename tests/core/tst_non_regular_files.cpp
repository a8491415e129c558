// Something other than a regular file where the program reads one: a FIFO,
// a folder, a device or a link. Each is refused at once with a message that
// names it; none makes the program or the command line wait for good.
#include "CliRunner.h"
#include "HangGuard.h"
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLock.h"
#include "datafile/import/StudentImport.h"
#include "scans/FormScans.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// The prefix of every refusal message checked here; the test appends the name of the thing, a
// colon, a newline and its path, so the message must name both what was found and where.
const QString kRefused = QStringLiteral("To nie jest zwykły plik, tylko ");

// Puts a thing of `kind` at `path`.
void makeThing(const QString &kind, const QString &path)
{
    // Encoded with QFile::encodeName so the path reaches mkfifo and symlink in the file system's
    // local encoding; any failure to create the thing aborts the whole run through qFatal.
    const QByteArray encoded = QFile::encodeName(path);
    // The three kinds in turn: "fifo" becomes a named pipe readable and writable by the owner
    // only, "folder" a directory, and any other kind (the "device" rows) a symbolic link to
    // /dev/zero.
    if (kind == QLatin1String("fifo")) {
        if (::mkfifo(encoded.constData(), 0600) != 0)
            qFatal("mkfifo %s", encoded.constData());
    } else if (kind == QLatin1String("folder")) {
        // The folder is given one file inside, so it is a non-empty directory where a file was
        // expected.
        QDir().mkpath(path);
        writeBytes(path + QStringLiteral("/plik"), "x");
    } else if (::symlink("/dev/zero", encoded.constData()) != 0) {
        // A link to a device: followed where the user chose the file,
        // refused as a link where the program made it.
        qFatal("symlink %s", encoded.constData());
    }
}

// What the message calls a thing of `kind`.
QString thingName(const QString &kind)
{
    if (kind == QLatin1String("fifo"))
        return QStringLiteral("potok (FIFO)");
    // Any kind but "fifo" and "folder" is named as a device, because makeThing puts a link to a
    // device for it and the user-chosen paths follow that link.
    return kind == QLatin1String("folder") ? QStringLiteral("katalog") : QStringLiteral("urządzenie");
}

} // namespace

// Each data row builds a fresh environment with a data file and a class list, puts a FIFO, folder
// or device link where one file is read, and checks the refusal message and that the data file is
// left byte for byte.
class NonRegularFilesTest : public QObject
{
    Q_OBJECT
private:
    // Created in init and destroyed in cleanup, so every data row starts from an empty root.
    std::unique_ptr<TestEnvironment> env;
    QString dataFile;

    // The lock file sits at a path derived from the data file; the two "lock" rows put the
    // non-regular thing there.
    QString lockPath() const { return lockFilePathFor(dataFile); }

private slots:
    void init()
    {
        // Prepares the working folder, stores one student in a session and copies that session's
        // working copy in as klasa.kbrp, then writes a two-line semicolon CSV with CRLF endings
        // and UTF-8 bytes for the import rows.
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        Session session;
        storeStudent(session, QStringLiteral("Lis"), QStringLiteral("Ewa"));
        dataFile = env->root() + QStringLiteral("/klasa.kbrp");
        // QFile::copy does not overwrite an existing file; the fresh environment guarantees the
        // target is absent.
        QVERIFY(QFile::copy(session.workingCopyPath(), dataFile));
        writeBytes(env->root() + QStringLiteral("/lista.csv"), "Nazwisko;Imi\xc4\x99\r\nKos;Piotr\r\n");
    }
    void cleanup() { env.reset(); }

    void eachIsRefusedAtOnceByName_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        // Seven places times three kinds gives 21 rows, each tagged "place, kind", for example
        // "scan, fifo".
        for (const char *where : {"lock: opening", "lock: import", "data file", "class list", "dlm file", "import source",
                                  "scan"})
            for (const char *kind : {"fifo", "folder", "device"})
                QTest::addRow("%s, %s", where, kind) << QString::fromLatin1(where) << QString::fromLatin1(kind);
    }

    void eachIsRefusedAtOnceByName()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        // The guard is named by the data tag, so a row that blocks on its thing is reported by
        // name.
        const HangGuard guard(20, QTest::currentDataTag());
        // Snapshot compared at the end: no row may change the data file.
        const QByteArray dataBytes = readBytes(dataFile);
        QString path;
        QString message;
        if (where == QLatin1String("lock: opening")) {
            path = lockPath();
            makeThing(kind, path);
            DataFileLock lock;
            // Whoever may hold the file, it opens read-only.
            QCOMPARE(lockForOpening(lock, dataFile), OpenMode::ReadOnly);
            QCOMPARE(env->prompter.calls().size(), 1);
            QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Plik w użyciu"));
            message = env->prompter.messageTexts().first();
            QVERIFY(message.endsWith(QStringLiteral("\nPlik zostanie otwarty tylko do odczytu.")));
            // No data file is recorded in the lock, so nothing was locked.
            QCOMPARE(lock.dataFile(), QString());
            // The thing is still there afterwards: a link stays a link, a folder a folder; the
            // FIFO case is accepted without a check.
            QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).isDir() || kind == QLatin1String("fifo"));
        } else if (where == QLatin1String("lock: import")) {
            path = lockPath();
            makeThing(kind, path);
            // The import runs through the installed command-line tool with 15000 as the timeout;
            // the refusal must reach its error output and end with exit code 1.
            const CliRun run = runCli(*env, {"import", dataFile, env->root() + "/lista.csv"}, installedCliPath(), 15000);
            QCOMPARE(run.exitCode, 1);
            message = run.err;
            QVERIFY2(message.contains(QStringLiteral("Uczniowie nie zostali zaimportowani.")), qPrintable(message));
        } else if (where == QLatin1String("data file")) {
            path = env->root() + QStringLiteral("/inna.kbrp");
            makeThing(kind, path);
            Session session;
            // Opening a data file the user chose fails and shows one "Błąd" prompt whose text ends
            // with the not-loaded notice.
            QVERIFY(!bFunOtworzPlikSwiadectw(session, path));
            QCOMPARE(env->prompter.calls().size(), 1);
            QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Błąd"));
            message = env->prompter.messageTexts().first();
            QVERIFY(message.endsWith(QStringLiteral("\nDane świadectw nie zostały wczytane.")));
        } else if (where == QLatin1String("class list") || where == QLatin1String("dlm file")) {
            // Both the CSV class list and the dlm file go through the same StudentImportFile
            // loader, which must fail, keep no keys and hold the message in problem().
            path = env->root() + (where == QLatin1String("class list") ? QStringLiteral("/obca.csv") : QStringLiteral("/obca.dlm"));
            makeThing(kind, path);
            StudentImportFile file;
            QVERIFY(!file.load(path));
            QVERIFY(file.keys().isEmpty());
            message = file.problem();
        } else if (where == QLatin1String("import source")) {
            path = env->root() + QStringLiteral("/obca.csv");
            makeThing(kind, path);
            const CliRun run = runCli(*env, {"import", dataFile, path}, installedCliPath(), 15000);
            QCOMPARE(run.exitCode, 1);
            message = run.err;
        } else {
            path = env->root() + QStringLiteral("/skan.png");
            makeThing(kind, path);
            // readScanImage reports through its out-parameter and gives a null image on refusal.
            QVERIFY(readScanImage(path, message).isNull());
        }
        // The device kind is a link: at the lock, a file the program makes itself, it is refused
        // as a symbolic link; at every other place the user chose the path, so the link is
        // followed and the device is named.
        const QString what = where.startsWith(QLatin1String("lock")) && kind == QLatin1String("device")
            ? QStringLiteral("dowiązanie symboliczne") // the program's own file is never followed
            : thingName(kind);
        // For example a FIFO as the scan must give kRefused + "potok (FIFO)" + ":\n" + the path of
        // skan.png.
        QVERIFY2(message.contains(kRefused + what + QStringLiteral(":\n") + path), qPrintable(message));
        QCOMPARE(readBytes(dataFile), dataBytes);
    }

    // The lock path is a link to a regular file holding a lock line; opening still falls back to
    // read-only, the message names a symbolic link, the target's bytes stay the same and the link
    // itself is not removed.
    void aLinkInPlaceOfTheLockIsNeverFollowed()
    {
        // A link to a lock naming no one else: what it points to is left alone.
        const QString elsewhere = env->root() + QStringLiteral("/gdzie indziej");
        writeBytes(elsewhere, "anna,pc,7,2015-06-21 08:05:09\r\n");
        QVERIFY(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(lockPath()).constData()) == 0);
        DataFileLock lock;
        QCOMPARE(lockForOpening(lock, dataFile), OpenMode::ReadOnly);
        QVERIFY(env->prompter.messageTexts().first().contains(kRefused + "dowiązanie symboliczne:\n" + lockPath()));
        QCOMPARE(readBytes(elsewhere), QByteArray("anna,pc,7,2015-06-21 08:05:09\r\n"));
        QVERIFY(QFileInfo(lockPath()).isSymLink());
    }

    // A link the user chose to a regular data file is followed: it opens with the one stored
    // student and no prompt at all.
    void aLinkToARegularFileTheUserChoseIsRead()
    {
        const QString link = env->root() + QStringLiteral("/skrót.kbrp");
        QVERIFY(QFile::link(dataFile, link));
        Session session;
        QVERIFY(bFunOtworzPlikSwiadectw(session, link));
        QCOMPARE(session.studentKeys(), QStringList{"Lis Ewa"});
        QVERIFY(env->prompter.calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(NonRegularFilesTest)
#include "tst_non_regular_files.moc"
