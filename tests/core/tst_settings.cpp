// The settings file, the program log and the error report.
#include "TestEnvironment.h"
#include "system/ErrorReport.h"
#include "system/Folders.h"
#include "system/ProgramLog.h"
#include "system/Runtime.h"
#include "system/Settings.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// Each test gets a new TestEnvironment from init() and loses it in cleanup(). Files written in one
// test's working folder and prompts recorded by its prompter therefore never reach the next test.
class SettingsTest : public QObject
{
    Q_OBJECT
private:
    // Recreated for every test, so prompter.calls() counts only the calls of the test being run.
    std::unique_ptr<TestEnvironment> env;
    // The settings tests read and write this one file. The writer also leaves a sibling scratch
    // file, "ustawienia.tmp", whose content some tests check.
    QString settingsPath() const { return env->workingPath(QStringLiteral("ustawienia.set")); }
    void writeSettings(const QStringList &lines) const { writeLines(settingsPath(), lines); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Only the folder is made, not the settings file. The tests that expect a missing file
        // rely on this, and writeLines and the log need the folder to exist.
        QDir().mkpath(env->workingFolder());
    }
    // Dropping the environment here comes before the next init(), so two environments never exist
    // at once.
    void cleanup() { env.reset(); }

    // A line matches when the key occurs anywhere in it, and case matters. The value is everything
    // after the line's first '>', so "<MARGINESY>a>b" read with "<MARGINESY>" gives "a>b". When
    // several lines match, the first one wins. A missing key, or a tag with nothing after it,
    // gives "".
    void readingTakesTheFirstLineHoldingTheKey_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString update = QStringLiteral("<AKTUALIZACJA>");
        QTest::newRow("missing key") << QStringList{"<WYKRESKUJ PUSTE>TRUE"} << update << "";
        QTest::newRow("nothing after the tag") << QStringList{"<AKTUALIZACJA>"} << update << "";
        QTest::newRow("first of two") << QStringList{"<AKTUALIZACJA>TRUE", "<AKTUALIZACJA>FALSE"} << update << "TRUE";
        QTest::newRow("key anywhere in the line") << QStringList{"xx<AKTUALIZACJA>TRUE"} << update << "TRUE";
        QTest::newRow("value after the first >") << QStringList{"<MARGINESY>a>b"} << QStringLiteral("<MARGINESY>") << "a>b";
        QTest::newRow("case matters") << QStringList{"<aktualizacja>TRUE"} << update << "";
        QTest::newRow("polish value") << QStringList{"<MARGINESY>Drukarka w pokoju nauczycielskim ąę"}
                                      << QStringLiteral("<MARGINESY>") << "Drukarka w pokoju nauczycielskim ąę";
    }

    void readingTakesTheFirstLineHoldingTheKey()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeSettings(lines);
        // Every row, including those with no match, must pass without a message box. A missing
        // value is therefore silent.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(key), value);
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void readingAMissingFileGivesEmptyWithoutAMessage()
    {
        // No file was written, so this reads a file that does not exist: the result is an empty
        // QString and no prompt is shown.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(QStringLiteral("<AKTUALIZACJA>")), QString());
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void readingAcceptsBareLineFeedsAndOddBytes()
    {
        // Mixes bare line feeds, bytes outside ASCII, a 100000-character line and a last line with
        // no line ending. "<C>" must still be found past all of them.
        writeBytes(settingsPath(), QByteArray("<A>1\n<B>\x81\x98x\n") + QByteArray(100000, 'z') + "\n<C>3");
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(QStringLiteral("<C>")), QStringLiteral("3"));
        // Rewriting passes the odd bytes through unchanged but ends every line with CR LF. The
        // last line, which had no line ending, gets one too.
        QVERIFY(bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<A>"), QStringLiteral("2")));
        const QByteArray rewritten = readBytes(settingsPath());
        QVERIFY(rewritten.startsWith("<A>2\r\n<B>\x81\x98x\r\n"));
        QVERIFY(rewritten.endsWith("\r\n<C>3\r\n"));
    }

    // Writing rewrites every line that holds the key anywhere, replacing the whole line with key
    // plus value. When no line holds the key, key plus value is appended as a new last line.
    void writingRewritesOrAppends_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new key goes last")
            << QStringList{"<A>1", "<B>2", "<C>3"} << "<D>" << "4" << QStringList{"<A>1", "<B>2", "<C>3", "<D>4"};
        QTest::newRow("existing key keeps its place")
            << QStringList{"<A>1", "<B>2", "<C>3"} << "<B>" << "X" << QStringList{"<A>1", "<B>X", "<C>3"};
        // Unlike reading, which stops at the first match, writing rewrites every duplicate.
        QTest::newRow("every duplicate is rewritten")
            << QStringList{"<A>1", "<B>2", "<A>3"} << "<A>" << "9" << QStringList{"<A>9", "<B>2", "<A>9"};
        // Text around the key on that line is lost: "old <A> text" becomes "<A>1".
        QTest::newRow("a line holding the key anywhere is replaced")
            << QStringList{"old <A> text"} << "<A>" << "1" << QStringList{"<A>1"};
        QTest::newRow("empty file") << QStringList{} << "<A>" << "1" << QStringList{"<A>1"};
    }

    void writingRewritesOrAppends()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, after);
        writeSettings(before);
        QVERIFY(bFunZapiszDanaDoPlikuUstawien(key, value));
        QCOMPARE(readLines(settingsPath()), after);
        // After a successful write the scratch file is left with the same lines as the settings
        // file.
        QCOMPARE(readLines(env->workingPath(QStringLiteral("ustawienia.tmp"))), after);
    }

    // Reading splits at the first '>', which closes the key. The '>' inside "HP > 2 mm" therefore
    // comes back unchanged.
    void aValueHoldingAnAngleBracketSurvivesWritingAndReading()
    {
        writeSettings({});
        QVERIFY(bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<MARGINESY>"), QStringLiteral("HP > 2 mm")));
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(QStringLiteral("<MARGINESY>")), QStringLiteral("HP > 2 mm"));
    }

    // With no settings file the write fails before anything is created. The single error box has a
    // fixed layout: the function name, a blank line, the description, the path with native
    // separators, then the error code.
    void writingWithoutTheSettingsFileIsRefused()
    {
        QVERIFY(!bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<AKTUALIZACJA>"), QStringLiteral("TRUE")));
        QVERIFY(!QFile::exists(settingsPath()));
        // The scratch file is expected to come back empty when read.
        QCOMPARE(readBytes(env->workingPath(QStringLiteral("ustawienia.tmp"))), QByteArray());
        QCOMPARE(env->prompter.calls().size(), 1);
        const PromptCall call = env->prompter.calls().first();
        QCOMPARE(call.text, QStringLiteral("Funkcja: bFunZapiszDanaDoPlikuUstawien()\n\nBłąd otwarcia pliku do odczytu:\n")
                                + QDir::toNativeSeparators(settingsPath()) + QStringLiteral("\nKod błędu: 2"));
        QCOMPARE(call.caption, QStringLiteral("Błąd"));
        QCOMPARE(call.icon, MessageIcon::Error);
        QCOMPARE(call.buttons, MessageButtons::Ok);
        // The report was logged before the box was shown.
        QVERIFY(readLines(env->workingPath(QStringLiteral("logi.txt"))).contains(QStringLiteral("Błąd otwarcia pliku do odczytu:")));
    }

    // A value whose characters the file's code page cannot hold makes the write fail. The old line
    // stays as it was, and the message includes the value's first character.
    void aValueTheCodePageCannotHoldLeavesTheSettingsAlone()
    {
        writeSettings({"<MARGINESY>stara"});
        QVERIFY(!bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<MARGINESY>"), QStringLiteral("Жуков")));
        QCOMPARE(readLines(settingsPath()), QStringList{"<MARGINESY>stara"});
        QCOMPARE(env->prompter.calls().size(), 1);
        QVERIFY(env->prompter.calls().first().text.contains(QStringLiteral("Жуков").left(1)));
    }

    // The scratch path is linked to /dev/full so that writing it fails. The settings file's bytes
    // are unchanged afterwards, so the settings file is only replaced after the scratch write
    // succeeds. The message names the scratch path as given.
    void aFullDiskUnderTheScratchFileLeavesTheSettingsAlone()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        writeSettings({"<WYKRESKUJ PUSTE>TRUE"});
        const QByteArray before = readBytes(settingsPath());
        const QString scratch = env->workingPath("ustawienia.tmp");
        // The link must exist before the call, so the writer opens the link rather than creating a
        // new file.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), scratch));
        QVERIFY(!bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<WYKRESKUJ PUSTE>"), QStringLiteral("FALSE")));
        QCOMPARE(readBytes(settingsPath()), before);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcja: bFunZapiszDanaDoPlikuUstawien()\n\nBłąd zapisu pliku:\n" + scratch + "\nKod błędu: 28"});
    }

    // One entry is a stamp line, then the message split at its line breaks (blank lines kept),
    // then "-----". A second, one-line message appends 3 more lines: 5 + 3 = 8, so the log grows
    // and is not overwritten.
    void logEntryHasTheUtcStampTheMessageAndTheClosingLine()
    {
        env->clock.set(QDateTime(QDate(2015, 2, 3), QTime(9, 5, 7), Qt::UTC));
        vFunZapiszLog(QStringLiteral("Funkcja: x\n\nopis"));
        QCOMPARE(readLines(env->workingPath(QStringLiteral("logi.txt"))),
                 (QStringList{"Data: 2015.02.03, Czas: 09:05:07", "Funkcja: x", "", "opis", "-----"}));
        vFunZapiszLog(QStringLiteral("drugi"));
        QCOMPARE(readLines(env->workingPath(QStringLiteral("logi.txt"))).size(), 8);
    }

    // 23:30 in Warsaw on 31 December is UTC+1, so the stamp shows 22:30. logTimeStamp formats the
    // time it is given, already converted to UTC.
    void logStampIsUtcWhateverTheClockZone()
    {
        const QDateTime warsaw(QDate(2024, 12, 31), QTime(23, 30, 0), QTimeZone("Europe/Warsaw"));
        QCOMPARE(logTimeStamp(warsaw.toUTC()), QStringLiteral("Data: 2024.12.31, Czas: 22:30:00"));
    }

    void logTakesTextTheCodePageCannotHold()
    {
        vFunZapiszLog(QStringLiteral("plik /home/Жанна/a.kbrp"));
        QCOMPARE(readLines(env->workingPath(QStringLiteral("logi.txt"))).at(1),
                 QStringLiteral("plik /home/\\u{416}\\u{430}\\u{43d}\\u{43d}\\u{430}/a.kbrp"));
    }

    // A folder where the log file should be makes the log impossible to open. The writer must then
    // stay silent and not prompt.
    void logWriterIsSilentWhenItCannotWrite()
    {
        QDir().mkpath(env->workingPath(QStringLiteral("logi.txt"))); // a folder where the file should be
        vFunZapiszLog(QStringLiteral("lost"));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    // reportError must write the log before it shows its message box. The prompter below checks
    // the log at the moment the box is asked for.
    void errorReportLogsFirstThenShowsTheBox()
    {
        struct LogCheckingPrompter : ScriptedPrompter
        {
            QString logPath;
            bool loggedBeforeBox = false;
            MessageAnswer message(const QString &text, const QString &caption, MessageIcon icon,
                                  MessageButtons buttons) override
            {
                // The log is read while the box is being shown, so finding "opis" proves the log
                // was written first.
                loggedBeforeBox = readLines(logPath).contains(QStringLiteral("opis"));
                return ScriptedPrompter::message(text, caption, icon, buttons);
            }
        } prompter;
        prompter.logPath = env->workingPath(QStringLiteral("logi.txt"));
        // reportError uses the global prompter. The environment's own prompter is set back before
        // the local one goes out of scope.
        runtime::setPrompter(&prompter);
        reportError(QStringLiteral("opis"));
        QVERIFY(prompter.loggedBeforeBox);
        QCOMPARE(prompter.calls().first().caption, QStringLiteral("Błąd"));
        runtime::setPrompter(&env->prompter);
    }

    // strFunPoZnaczniku returns the text after the first '>' and returns the whole text when there
    // is none.
    void poZnacznikuTakesTheTextAfterTheFirstTagEnd()
    {
        QCOMPARE(strFunPoZnaczniku(QStringLiteral("<A>b>c")), QStringLiteral("b>c"));
        QCOMPARE(strFunPoZnaczniku(QStringLiteral("no tag")), QStringLiteral("no tag"));
    }
};

// A guiless main is enough here: these tests paint nothing.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
