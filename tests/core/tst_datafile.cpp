// Opening and saving data files, and the lock that keeps a second program
// away from the working copy.
#include "ModelFixtures.h"
#include "OrdinaryUser.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/DataFile.h"
#include "datafile/StudentBlock.h"
#include "system/InstanceLock.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

// Each test slot runs against a fresh TestEnvironment and Session made by init and dropped by
// cleanup. It calls the open and save functions on that session, then checks file bytes, modes,
// owners and the dialogs the environment's prompter recorded.
class DataFileTest : public QObject
{
    Q_OBJECT
private:
    // Holds the test's root folder, its working folder and the prompter, whose scripted answers
    // the tests set and whose recorded calls they read; rebuilt for each test slot.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    // Joins a name onto the environment root with a forward slash, so expected paths match
    // session->dataFilePath as the save functions leave it.
    QString userFile(const QString &name) const { return env->root() + QLatin1Char('/') + name; }
    // Only the working-copy path in the missing-file message is expected in native form; the
    // source path there is compared as given.
    QString native(const QString &path) const { return QDir::toNativeSeparators(path); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        session = std::make_unique<Session>();
    }
    void cleanup()
    {
        session.reset();
        env.reset();
    }

    // A read-only source must open with no dialog and give a writable working copy. A save must
    // still replace it, and the result must equal the working copy byte for byte.
    void aReadOnlyFileOpensQuietlyAndCanBeSavedOver()
    {
        const QString file = userFile("klasa.kbrp");
        writeLines(file, {block::headerLine("Lis Ewa"), block::kEndLine});
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(bFunOtworzPlikSwiadectw(*session, file));
        QVERIFY(env->prompter.calls().isEmpty());
        QCOMPARE(session->studentKeys(), QStringList{"Lis Ewa"});
        QVERIFY(QFileInfo(session->workingCopyPath()).isWritable());
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        // The file is made read-only again just before the save, so the save meets a read-only
        // target whatever the open did to it.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        session->dataFilePath = file;
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(*session));
        QCOMPARE(readBytes(file), readBytes(session->workingCopyPath()));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    // Each row sets the folder and file modes and says whether the file belongs to the ordinary
    // user, then gives the expected outcome. For example, the user's own 0444 file is saved and
    // left as 0644 with its owner, while another owner's 0644 file is refused with warnings and
    // keeps its bytes and mode.
    void fileRightsDecideWarningsAndSaving_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("usersOwnFile");
        QTest::addColumn<bool>("warned");  // at open and at save
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<bool>("ownerKept"); // only root may give a file back to another owner
        // The save succeeds on another owner's file that everyone may write, and afterwards the
        // file belongs to the ordinary user, so the saved file is a new file rather than the old
        // one written over.
        QTest::newRow("shared file of another owner, 666") << 0777 << 0666 << false << false << true << 0666 << false;
        QTest::newRow("own read-only file") << 0777 << 0444 << true << false << true << 0644 << true;
        QTest::newRow("another owner's file, 644") << 0777 << 0644 << false << true << false << 0644 << true;
        // With a folder the user cannot write to, both rows still expect a save that keeps mode
        // and owner, and the final listing finds no extra entry there.
        QTest::newRow("folder without the write right, writable file") << 0555 << 0666 << false << false << true << 0666 << true;
        QTest::newRow("folder without the write right, own file") << 0555 << 0640 << true << false << true << 0640 << true;
    }

    void fileRightsDecideWarningsAndSaving()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(bool, usersOwnFile);
        QFETCH(bool, warned);
        QFETCH(bool, saved);
        QFETCH(int, modeAfter);
        QFETCH(bool, ownerKept);
        // Rows with another owner's file need a process that can act as another owner and then run
        // as the ordinary user; otherwise the row is skipped.
        if (!usersOwnFile && !OrdinaryUser::canActAsAnotherOwner())
            QSKIP("a file of another owner needs the tests to run as root");
        // The user's folders: the test's root and the working folder belong to the user.
        for (const QString &folder : {env->root(), env->workingFolder()}) {
            // Hands the root and the working folder to the ordinary user, with full owner rights
            // and read and search rights for others, so the user can reach the shared folder and
            // keep a working copy.
            QVERIFY(::chown(QFile::encodeName(folder).constData(), OrdinaryUser::userId(), OrdinaryUser::groupId()) == 0);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        }
        const QString folder = userFile("wspolny");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/klasa.kbrp");
        writeLines(file, {block::headerLine("Lis Ewa"), block::kEndLine});
        const QByteArray before = readBytes(file);
        const QByteArray encoded = QFile::encodeName(file);
        if (usersOwnFile)
            QVERIFY(::chown(encoded.constData(), OrdinaryUser::userId(), OrdinaryUser::groupId()) == 0);
        QVERIFY(::chmod(encoded.constData(), mode_t(fileMode)) == 0);
        // The folder mode is applied last, after the file is written and has its own mode, since a
        // mode such as 0555 removes the right to add entries.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        struct stat ownerBefore {};
        ::stat(encoded.constData(), &ownerBefore);

        bool opened = false, wrote = false;
        QStringList captions;
        {
            // The open, the edit and the save run only while this OrdinaryUser object exists;
            // every check comes after the block ends.
            OrdinaryUser user;
            opened = bFunOtworzPlikSwiadectw(*session, file);
            storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
            session->dataFilePath = file;
            wrote = bFunZapiszIstniejacyPlikSwiadectw(*session);
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        for (const auto &call : env->prompter.calls())
            captions << call.caption;
        QVERIFY(opened);
        QCOMPARE(wrote, saved);
        // A warned row expects exactly these three captions, in this order and with no other
        // dialog; an unwarned row expects no dialog at all.
        QCOMPARE(captions, warned ? (QStringList{"Uwaga", "Atrybuty", "Błąd"}) : QStringList());
        if (warned)
            QVERIFY(env->prompter.messageTexts().first().endsWith("Kod: 13"));
        // A successful save copies the working copy exactly, and a refused one leaves the original
        // bytes.
        QCOMPARE(readBytes(file), saved ? readBytes(session->workingCopyPath()) : before);
        struct stat after {};
        QVERIFY(::stat(encoded.constData(), &after) == 0);
        // Only the permission bits are compared; the file-type bits are masked off.
        QCOMPARE(int(after.st_mode & 0777), modeAfter);
        QCOMPARE(after.st_uid, ownerKept ? ownerBefore.st_uid : OrdinaryUser::userId());
        const QStringList left = QDir(folder).entryList(QDir::Files);
        QCOMPARE(left, QStringList{"klasa.kbrp"}); // no side file stays behind
    }

    // A missing source fails the open with one message that names the source as given, the working
    // copy in native form and the error code.
    void openingAMissingFileSaysNothingWasLoaded()
    {
        const QString file = userFile("brak.kbrp");
        QVERIFY(!bFunOtworzPlikSwiadectw(*session, file));
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Błąd kopiowania pliku\nz :" + file + "\ndo :" + native(session->workingCopyPath())
                             + "\nKod błędu: 2\nDane świadectw nie zostały wczytane."});
    }

    // A file with a line longer than the store reads is not opened (its list
    // would end at that line, and a save could keep only what was read).
    void aFileWithALineOverTheLimitIsNotOpened()
    {
        const QString file = userFile("klasa.kbrp");
        writeBytes(file, "<DANE SWIADECTW DLA: Nowak Anna>\r\n\t\t<Nazwisko_DATA_EDIT>" + QByteArray(70000, 'x')
                             + "\r\n</KONIEC DANYCH SWIADECTW>\r\n<DANE SWIADECTW DLA: Lis Jan>\r\n"
                               "</KONIEC DANYCH SWIADECTW>\r\n");
        QVERIFY(!bFunOtworzPlikSwiadectw(*session, file));
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Wiersz 2 pliku\n" + file
                             + "\njest dłuższy niż 65536 znaków. Plik jest uszkodzony albo nie jest plikiem danych "
                               "świadectw.\nDane świadectw nie zostały wczytane."});
        QVERIFY(session->studentKeys().isEmpty());
    }

    void saveAsAsksBeforeReplacingAFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("No keeps the file") << int(MessageAnswer::No) << false;
        QTest::newRow("Yes replaces it") << int(MessageAnswer::Yes) << true;
    }

    void saveAsAsksBeforeReplacingAFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        const QString file = userFile("istniejacy.kbrp");
        writeBytes(file, "stary");
        session->dataFilePath = QStringLiteral("poprzedni.kbrp");
        // Scripts the file dialog to return the existing file and the replace question to return
        // the row's answer.
        env->prompter.answerText(file);
        env->prompter.answer(MessageAnswer(answer));
        QCOMPARE(vFunZapiszNowyPlikSwiadectw(*session), saved);
        // The file dialog is the first recorded call and the replace question the second.
        const PromptCall dialog = env->prompter.calls().at(0);
        QCOMPARE(dialog.filter, QStringLiteral("Kolbernia przys.|*.kbrp"));
        QCOMPARE(dialog.initialName, QStringLiteral("nowy"));
        const PromptCall question = env->prompter.calls().at(1);
        QCOMPARE(question.text, QStringLiteral("Wybrany plik już istnieje.\nCzy chcesz zastąpić istniejący plik ?"));
        QCOMPARE(question.caption, QStringLiteral("Zapisz"));
        QCOMPARE(question.icon, MessageIcon::Question);
        // The old contents survive exactly when the answer was No.
        QCOMPARE(readBytes(file) == "stary", !saved);
        QCOMPARE(session->dataFilePath, saved ? file : QStringLiteral("poprzedni.kbrp"));
    }

    void saveAsCancelledOrBareNamed()
    {
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        // No text from the file dialog counts as a cancel: the save returns false and the path
        // stays empty.
        env->prompter.answerText(std::nullopt);
        QVERIFY(!vFunZapiszNowyPlikSwiadectw(*session));
        QVERIFY(session->dataFilePath.isEmpty());
        // A name without the extension gets ".kbrp" added, both in the stored path and in the file
        // written.
        env->prompter.answerText(userFile("klasa3"));
        QVERIFY(vFunZapiszNowyPlikSwiadectw(*session));
        QCOMPARE(session->dataFilePath, userFile("klasa3.kbrp"));
        QVERIFY(QFile::exists(userFile("klasa3.kbrp")));
    }

    // With no student stored, the save makes no file and its last dialog is the error naming the
    // save-as function.
    void savingBeforeAnyStudentWritesNoFile()
    {
        env->prompter.answerText(userFile("pusta.kbrp"));
        QVERIFY(!vFunZapiszNowyPlikSwiadectw(*session));
        QVERIFY(!QFile::exists(userFile("pusta.kbrp")));
        QCOMPARE(env->prompter.calls().last().caption, QStringLiteral("Atrybuty"));
        QVERIFY(env->prompter.calls().last().text.startsWith(
            "Funkcja: vFunZapiszNowyPlikSwiadectw()\n\nBłąd podczas próby kopiowania pliku\nz\n"));
        QVERIFY(env->prompter.calls().last().text.endsWith("\n\nDane nie zostały zapisane."));
    }

    // Without an open there is no working copy, so the save fails; the old file keeps its bytes
    // and no other file appears in the root.
    void aFailedSaveLeavesTheOldFileWhole()
    {
        const QString file = userFile("klasa.kbrp");
        writeBytes(file, "dane klasy");
        session->dataFilePath = file; // there is no working copy to save
        QVERIFY(!bFunZapiszIstniejacyPlikSwiadectw(*session));
        QCOMPARE(readBytes(file), QByteArray("dane klasy"));
        QVERIFY(env->prompter.calls().last().text.startsWith(
            "Funkcja: vFunZapiszIstniejacyPlikSwiadectw()\n\nBłąd kopiowania pliku z\n"));
        QCOMPARE(QDir(env->root()).entryList(QDir::Files), QStringList{"klasa.kbrp"}); // no scratch left behind
    }

    // Only the first row expects removal: a regular file named klasa.kbrp plus ".~zapis." and six
    // characters, an hour old and not locked. Each other row changes one of these and must
    // survive: five seconds old, locked, a link, a folder, another file's prefix, a different
    // suffix, or three characters after the dot.
    void aSaveRemovesWhatAKilledSaveLeft_data()
    {
        QTest::addColumn<QString>("name");  // beside klasa.kbrp
        QTest::addColumn<QString>("kind");  // file, link, folder
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("beingWritten"); // another program holds it as its side file
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed save's side file") << "klasa.kbrp.~zapis.AbC123" << "file" << 3600 << false << true;
        QTest::newRow("one written a moment ago") << "klasa.kbrp.~zapis.AbC123" << "file" << 5 << false << false;
        QTest::newRow("one another program is writing") << "klasa.kbrp.~zapis.AbC123" << "file" << 3600 << true << false;
        QTest::newRow("a link by that name") << "klasa.kbrp.~zapis.AbC123" << "link" << 3600 << false << false;
        QTest::newRow("a folder by that name") << "klasa.kbrp.~zapis.AbC123" << "folder" << 3600 << false << false;
        QTest::newRow("another file's side file") << "inna.kbrp.~zapis.AbC123" << "file" << 3600 << false << false;
        QTest::newRow("the user's own file") << "klasa.kbrp.stare1" << "file" << 3600 << false << false;
        QTest::newRow("a name the program does not make") << "klasa.kbrp.~zapis.AbC" << "file" << 3600 << false << false;
    }

    void aSaveRemovesWhatAKilledSaveLeft()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, ageSeconds);
        QFETCH(bool, beingWritten);
        QFETCH(bool, removed);
        const QString file = userFile("klasa.kbrp");
        writeLines(file, {block::headerLine("Lis Ewa"), block::kEndLine});
        QVERIFY(bFunOtworzPlikSwiadectw(*session, file));
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        session->dataFilePath = file;
        const QString path = userFile(name);
        // The link row's target; its bytes are checked unchanged in every row.
        const QString elsewhere = env->root() + QStringLiteral("/gdzie indziej");
        writeBytes(elsewhere, "cudze");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            writeBytes(path, "pół zapisu");
        // Its time as the file system gives it, set back (a link's own time).
        const struct timespec times[2] = {{time(nullptr) - ageSeconds, 0}, {time(nullptr) - ageSeconds, 0}};
        // Sets both the access and the modification time back by ageSeconds; with
        // AT_SYMLINK_NOFOLLOW a link gets its own times set, not its target's.
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
        QFile held(path);
        if (beingWritten) {
            // The exclusive lock is taken without waiting and is held through the save, since held
            // stays open until the slot returns.
            QVERIFY(held.open(QIODevice::ReadWrite));
            QVERIFY(::flock(held.handle(), LOCK_EX | LOCK_NB) == 0);
        }
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(*session));
        QCOMPARE(headers(file), (QStringList{"Lis Ewa", "Nowak Anna"}));
        // isSymLink counts a link itself, because exists follows the link to its target.
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(readBytes(elsewhere), QByteArray("cudze"));
        // Nothing of the save itself is left behind.
        const QStringList left = QDir(env->root()).entryList({QStringLiteral("*.~zapis.*")}, QDir::AllEntries | QDir::System);
        // Nothing is expected when the row's entry is removed. Otherwise the row's name is
        // expected only if it carries ".~zapis.", so the "klasa.kbrp.stare1" row expects an empty
        // list.
        QCOMPARE(left, removed ? QStringList() : QStringList{name}.filter(QStringLiteral(".~zapis.")));
    }

    void aSecondProgramCannotTakeTheWorkingFolder()
    {
        // Holds one lock through InstanceLock. A QLockFile on the same path then fails tryLock
        // with a zero timeout, which returns at once instead of waiting.
        InstanceLock first;
        QVERIFY(first.acquire());
        // A second program is another process; a second lock file object stands in for it.
        QLockFile second(InstanceLock::lockFilePath());
        QVERIFY(!second.tryLock(0));
    }
};

QTEST_GUILESS_MAIN(DataFileTest)
#include "tst_datafile.moc"
