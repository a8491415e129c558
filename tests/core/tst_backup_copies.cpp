// Backup copies: every write over a data file first keeps the version it
// replaces in the working folder's "kopie" folder, the newest twenty per file.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/BackupCopies.h"
#include "datafile/BackupOrder.h"
#include "datafile/DataFile.h"
#include "datafile/StudentBlock.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

class BackupCopiesTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    // Path of the data file the session saves to, in the test root rather than the working folder.
    QString dataFile;

    QString copyNamed(const QString &name) const { return env->workingPath("kopie/" + name); }
    // File names of one data file's recognised copies, in the order backupCopiesOf gives them,
    // which the tests expect to be newest first.
    QStringList copyNames(const QString &file) const
    {
        QStringList names;
        for (const BackupCopy &copy : backupCopiesOf(file))
            names << QFileInfo(copy.path).fileName();
        return names;
    }
    // A save of the open file one second after the last one.
    bool saveLater()
    {
        // Moving the test clock on one second per save gives each copy its own stamp; saving
        // without this, as in the same-second test, yields numbered suffixes.
        env->clock.set(env->clock.nowUtc().addSecs(1));
        return bFunZapiszIstniejacyPlikSwiadectw(*session);
    }
    void addStudent(const QString &surname) { storeStudent(*session, surname, QStringLiteral("Jan")); }
    // Stamp of the copy made that many seconds after the fixed start time, converted to local time
    // as copy names are; the n-th saveLater makes stamp(n).
    QString stamp(int secondsAfterStart) const
    {
        return QDateTime(QDate(2015, 6, 21), QTime(14, 38, 52), Qt::UTC)
            .addSecs(secondsAfterStart)
            .toLocalTime()
            .toString("yyyy-MM-dd_HHmmss");
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        session = std::make_unique<Session>();
        dataFile = env->root() + "/klasa 2b.kbrp";
        addStudent("Lis");
        // The prompter supplies the path when the new-file save asks where to write.
        env->prompter.answerText(dataFile);
        QVERIFY(vFunZapiszNowyPlikSwiadectw(*session)); // a new file replaces nothing
        QVERIFY(!QDir(env->workingPath("kopie")).exists());
    }
    void cleanup()
    {
        session.reset();
        env.reset();
    }

    void eachSaveKeepsTheVersionItReplaces()
    {
        const QByteArray first = readBytes(dataFile);
        addStudent("Nowak");
        QVERIFY(saveLater());
        const QByteArray second = readBytes(dataFile);
        addStudent("Zając");
        QVERIFY(saveLater());
        // Newest first: the stamp-2 copy holds the two-student version that save 2 replaced, and
        // the stamp-1 copy holds the one-student original.
        QCOMPARE(copyNames(dataFile), (QStringList{"klasa 2b_" + stamp(2) + ".kbrp", "klasa 2b_" + stamp(1) + ".kbrp"}));
        const QList<BackupCopy> copies = backupCopiesOf(dataFile);
        QCOMPARE(readBytes(copies.at(0).path), second);
        QCOMPARE(readBytes(copies.at(1).path), first);
        QCOMPARE(studentCountIn(copies.at(0).path), 2);
        // The size field equals the byte count of the copied version.
        QCOMPARE(copies.at(1).size, qint64(first.size()));

        // The command line lists them the same way: path, date, students.
        const CliRun run = runCli(*env, {"backups", dataFile});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // Each line gives the path with native separators, the time the copy was made and its
        // student count, separated by tabs; the older copy has one student.
        QCOMPARE(lines.at(0).split('\t'), (QStringList{QDir::toNativeSeparators(copies.at(0).path),
                                                        copies.at(0).made.toString("yyyy-MM-dd HH:mm:ss"), "2"}));
        QVERIFY(lines.at(1).endsWith("\t1"));
    }

    void savesInOneSecondNeverOverwriteACopy()
    {
        addStudent("Nowak");
        // Three saves within the same clock second: the first copy takes the plain stamp, later
        // ones get -2 and -3, and they are listed newest first.
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(*session));
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(*session));
        QVERIFY(bFunZapiszIstniejacyPlikSwiadectw(*session));
        QCOMPARE(copyNames(dataFile), (QStringList{"klasa 2b_" + stamp(0) + "-3.kbrp", "klasa 2b_" + stamp(0) + "-2.kbrp",
                                                    "klasa 2b_" + stamp(0) + ".kbrp"}));
        // The oldest copy is the original one-student file, which the first save replaced.
        QCOMPARE(studentCountIn(backupCopiesOf(dataFile).last().path), 1);
    }

    void theNewestTwentyAreKept()
    {
        QByteArray oldest;
        // kBackupCopiesKept + 1 saves make one copy too many, so pruning drops the stamp-1 copy,
        // which held the original file.
        for (int save = 1; save <= kBackupCopiesKept + 1; ++save) {
            if (save == 1)
                oldest = readBytes(dataFile);
            addStudent(QStringLiteral("Uczeń%1").arg(save));
            QVERIFY(saveLater());
        }
        const QList<BackupCopy> copies = backupCopiesOf(dataFile);
        QCOMPARE(copies.size(), kBackupCopiesKept);
        QCOMPARE(QFileInfo(copies.first().path).fileName(), "klasa 2b_" + stamp(21) + ".kbrp");
        QCOMPARE(QFileInfo(copies.last().path).fileName(), "klasa 2b_" + stamp(2) + ".kbrp");
        QVERIFY(!QFile::exists(copyNamed("klasa 2b_" + stamp(1) + ".kbrp")));
        // No remaining copy holds the original bytes, so the copy that was pruned is that one and
        // no other.
        for (const BackupCopy &copy : copies)
            QVERIFY(readBytes(copy.path) != oldest);
    }

    void copiesBelongToTheirOwnFile()
    {
        // Another file whose name starts like this one's, and a stray file.
        writeBytes(copyNamed("klasa 2b_extra_2015-01-01_101010.kbrp"), "x");
        writeBytes(copyNamed("klasa 2b_2015-01-01_1010.kbrp"), "x");
        writeBytes(copyNamed("notatki.txt"), "x");
        addStudent("Nowak");
        QVERIFY(saveLater());
        QCOMPARE(copyNames(dataFile), QStringList{"klasa 2b_" + stamp(1) + ".kbrp"});
        QCOMPARE(copyNames(env->root() + "/klasa 2b_extra.kbrp"), QStringList{"klasa 2b_extra_2015-01-01_101010.kbrp"});
        // An empty path lists every recognised copy in the folder; the short-stamped name is not
        // one, which leaves two.
        const QList<BackupCopy> all = backupCopiesOf(QString());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(0).dataFileName, QStringLiteral("klasa 2b"));
        QCOMPARE(all.at(1).dataFileName, QStringLiteral("klasa 2b_extra"));
    }

    void aFailedSaveKeepsNoNewCopyAndDeletesNone()
    {
        // Filling up to the limit means one more successful save would prune, so an unchanged list
        // shows that the failed save pruned nothing.
        for (int save = 1; save <= kBackupCopiesKept; ++save) {
            addStudent(QStringLiteral("Uczeń%1").arg(save));
            QVERIFY(saveLater());
        }
        const QStringList before = copyNames(dataFile);
        const QByteArray saved = readBytes(dataFile);
        QFile::remove(session->workingCopyPath()); // nothing to save from
        QVERIFY(!saveLater());
        QCOMPARE(copyNames(dataFile), before);
        QCOMPARE(readBytes(dataFile), saved);
    }

    void aCopyThatCannotBeMadeDoesNotStopTheSave()
    {
        // A plain file at the copies folder's path makes a copy impossible, yet the save must
        // still write the data file and log the failure.
        writeBytes(env->workingPath("kopie"), "a file where the folder should be");
        addStudent("Nowak");
        QVERIFY(saveLater());
        QCOMPARE(headers(dataFile), (QStringList{"Lis Jan", "Nowak Jan"}));
        QVERIFY(readBytes(env->workingPath("logi.txt")).contains("kopii zapasowej"));
    }

    void copiesMadeWhileTheClockWasWrongNeverPushOutNewOnes_data()
    {
        QTest::addColumn<bool>("madeByThisVersion"); // false: copies made before the order was kept
        QTest::newRow("made by saves while the clock was wrong") << true;
        QTest::newRow("made before the order was kept") << false;
    }

    void copiesMadeWhileTheClockWasWrongNeverPushOutNewOnes()
    {
        QFETCH(bool, madeByThisVersion);
        // A dead CMOS battery: the clock says 2099 for a while.
        const QDateTime rightTime = env->clock.nowUtc();
        QStringList wrongDated;
        if (madeByThisVersion) {
            env->clock.set(QDateTime(QDate(2099, 1, 1), QTime(10, 0), Qt::UTC));
            for (int save = 1; save <= kBackupCopiesKept; ++save) {
                addStudent(QStringLiteral("Uczeń%1").arg(save));
                QVERIFY(saveLater());
            }
            wrongDated = copyNames(dataFile);
        } else {
            for (int copy = 0; copy < kBackupCopiesKept; ++copy) {
                // Prepended so the list is newest first, matching copyNames; these files are
                // written directly, not by a save.
                wrongDated.prepend(QStringLiteral("klasa 2b_2099-01-01_1000%1.kbrp").arg(copy, 2, 10, QLatin1Char('0')));
                writeBytes(copyNamed(wrongDated.first()), readBytes(dataFile));
            }
        }
        QCOMPARE(wrongDated.size(), kBackupCopiesKept);
        // Put right again: every new copy is kept, and the oldest made go.
        env->clock.set(rightTime);
        QStringList made;
        for (int save = 1; save <= 3; ++save) {
            addStudent(QStringLiteral("Nowy%1").arg(save));
            QVERIFY(saveLater());
            made.prepend("klasa 2b_" + stamp(save) + ".kbrp");
        }
        // The three new copies lead, followed by the newest kBackupCopiesKept - 3 wrong-dated
        // ones: the three made first are pruned, whatever their stamps say.
        const QStringList expected = made + wrongDated.mid(0, kBackupCopiesKept - 3);
        QCOMPARE(copyNames(dataFile), expected);
        // The folder as a whole stays at the limit, not only this file's list.
        QCOMPARE(QDir(env->workingPath("kopie")).entryList({"*.kbrp"}, QDir::Files).size(), kBackupCopiesKept);

        // The command line lists them in the same order.
        const CliRun run = runCli(*env, {"backups", dataFile});
        QCOMPARE(run.exitCode, 0);
        QStringList listed;
        for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
            listed << QFileInfo(line.section('\t', 0, 0)).fileName();
        QCOMPARE(listed, expected);
    }

    void aCopiesFolderThatIsALinkIsNeitherWrittenNorPruned()
    {
        // "kopie" points at another folder holding files named like copies.
        const QString elsewhere = env->root() + "/cudzy katalog";
        QStringList theirs;
        for (int file = 0; file < kBackupCopiesKept + 5; ++file) {
            theirs << QStringLiteral("klasa 2b_2015-01-01_1000%1.kbrp").arg(file, 2, 10, QLatin1Char('0'));
            writeBytes(elsewhere + '/' + theirs.last(), "cudze");
        }
        QVERIFY(QFile::link(elsewhere, env->workingPath("kopie")));
        addStudent("Nowak");
        QVERIFY(saveLater());
        QCOMPARE(headers(dataFile), (QStringList{"Lis Jan", "Nowak Jan"}));
        // Nothing behind the link is written or removed, while the save itself still succeeds and
        // the refusal is logged.
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), theirs);
        QVERIFY(backupCopiesOf(dataFile).isEmpty());
        const QByteArray log = readBytes(env->workingPath("logi.txt"));
        QVERIFY2(log.contains("nie jest zwyk\xb3ym katalogiem"), log.constData());
        QVERIFY(QFileInfo(env->workingPath("kopie")).isSymLink());
    }

    void linksInTheCopiesFolderAreNeverFollowed()
    {
        // Twenty copies, then a link named like the oldest copy and a link in
        // place of the order list: pruning neither deletes nor writes through them.
        for (int save = 1; save <= kBackupCopiesKept; ++save) {
            addStudent(QStringLiteral("Uczeń%1").arg(save));
            QVERIFY(saveLater());
        }
        // Targets outside the folder with known contents show afterwards that nothing wrote
        // through or deleted them.
        const QString outside = env->root() + "/poza.kbrp";
        writeBytes(outside, "cudze");
        const QString linkName = "klasa 2b_2000-01-01_000000.kbrp";
        QVERIFY(QFile::link(outside, copyNamed(linkName)));
        const QString outsideList = env->root() + "/poza.txt";
        writeBytes(outsideList, "cudza lista\r\n");
        // The order list must be removed before a link can take its name.
        QVERIFY(QFile::remove(copyNamed(kBackupOrderFileName)));
        QVERIFY(QFile::link(outsideList, copyNamed(kBackupOrderFileName)));
        addStudent("Nowak");
        QVERIFY(saveLater());
        QVERIFY(QFileInfo(copyNamed(linkName)).isSymLink());
        QCOMPARE(readBytes(outside), QByteArray("cudze"));
        QCOMPARE(readBytes(outsideList), QByteArray("cudza lista\r\n"));
        // The link, though named with the oldest stamp, is neither listed nor pruned; the real
        // copies stay at the limit, with the new stamp-21 copy first.
        QVERIFY(!copyNames(dataFile).contains(linkName));
        QCOMPARE(copyNames(dataFile).size(), kBackupCopiesKept);
        QCOMPARE(copyNames(dataFile).first(), "klasa 2b_" + stamp(21) + ".kbrp");
    }

    void aCopyOpensAsANewUnnamedFile()
    {
        addStudent("Nowak");
        QVERIFY(saveLater());
        const QString copy = backupCopiesOf(dataFile).first().path;
        const QByteArray copyBytes = readBytes(copy);
        // Opening a copy loads its students into the session with no data file path and marked as
        // changed, so saving must ask for a new name.
        QVERIFY(openBackupCopy(*session, copy));
        QCOMPARE(session->dataFilePath, QString());
        QVERIFY(session->changed);
        QCOMPARE(session->studentKeys(), QStringList{"Lis Jan"});
        addStudent("Zając");
        env->prompter.answerText(env->root() + "/przywrócona.kbrp");
        QVERIFY(vFunZapiszNowyPlikSwiadectw(*session));
        // Saving the opened copy as a new file leaves the copy itself untouched.
        QCOMPARE(readBytes(copy), copyBytes);
        QCOMPARE(headers(env->root() + "/przywrócona.kbrp"), (QStringList{"Lis Jan", "Zając Jan"}));
    }

    void theCommandLineImportKeepsACopy()
    {
        const QByteArray before = readBytes(dataFile);
        writeBytes(env->root() + "/lista.csv", "Nazwisko;Imi\xc4\x99\r\nKos;Piotr\r\n");
        // The command-line import writes over the data file, so it keeps one copy of the bytes
        // from before the import.
        const CliRun run = runCli(*env, {"import", dataFile, env->root() + "/lista.csv"});
        QCOMPARE(run.exitCode, 0);
        const QList<BackupCopy> copies = backupCopiesOf(dataFile);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readBytes(copies.first().path), before);
        QCOMPARE(headers(dataFile), (QStringList{"Lis Jan", "Kos Piotr"}));
    }
};

QTEST_GUILESS_MAIN(BackupCopiesTest)
#include "tst_backup_copies.moc"
