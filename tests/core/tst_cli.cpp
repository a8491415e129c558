// The command-line tool, run as a user would run it.
#include "CliRunner.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;


// Each test runs the tool as a separate process through runCli inside a fresh TestEnvironment,
// then judges it only by exit code, standard output, standard error and the bytes left in the
// files it was given.
class CliTest : public QObject
{
    Q_OBJECT
private slots:
    void listPrintsTheStudentsInTreeOrderWithoutTouchingTheWorkingCopy()
    {
        TestEnvironment env;
        const QString file = env.root() + QStringLiteral("/klasa.kbrp");
        // The file lists Łukasz first, but the expected output begins with Lis, so list does not
        // echo file order; "Zając Ala" and "Zajac Ala" both come out, so keys that differ only by
        // a diacritic are neither merged nor dropped.
        writeLines(file, {block::headerLine("Łukasz Jan"), block::kEndLine, block::headerLine("Lis Ewa"), block::kEndLine,
                          block::headerLine("Zając Ala"), block::kEndLine, block::headerLine("Zajac Ala"), block::kEndLine});
        // The byte snapshot lets the later comparison prove that list rewrote nothing, not even
        // line endings.
        const QByteArray before = readBytes(file);
        const CliRun run = runCli(env, {"list", file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Lis Ewa\nŁukasz Jan\nZając Ala\nZajac Ala\n"));
        QCOMPARE(readBytes(file), before);
        // Listing must not leave the temporary data_temp.tmp in the working folder.
        QVERIFY(!QFile::exists(env.workingPath("data_temp.tmp")));
    }

    void listPrintsOddKeysWholeAndEscaped_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("printed");
        // The explicit length of 10 is needed: built from a plain char pointer, the QByteArray
        // would stop at the NUL and hold only "Nowak".
        QTest::newRow("NUL") << QByteArray("Nowak\0Anna", 10) << "Nowak\\x00Anna\n";
        // Control bytes print as a backslash, x and two hex digits, and a backslash itself is
        // doubled, so a printed key maps back to exactly one stored key.
        QTest::newRow("tab") << QByteArray("Nowak\tAnna") << "Nowak\\x09Anna\n";
        QTest::newRow("backslash") << QByteArray("Nowak\\Anna") << "Nowak\\\\Anna\n";
    }

    void listPrintsOddKeysWholeAndEscaped()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, printed);
        TestEnvironment env;
        const QString file = env.root() + QStringLiteral("/klasa.kbrp");
        // The header is written as raw bytes with CRLF endings rather than through
        // block::headerLine, so the odd byte reaches the file unchanged.
        writeBytes(file, "<DANE SWIADECTW DLA: " + key + ">\r\n</KONIEC DANYCH SWIADECTW>\r\n");
        const CliRun run = runCli(env, {"list", file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, printed);
    }

    // A data file whose line is longer than the store reads (a 16 MB name)
    // is refused by every command that reads it, at once and in little
    // memory, and is left as it was.
    void aLineOverTheLimitIsRefusedByEveryCommand_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the command; FILE stands for the data file
        QTest::newRow("list") << QStringList{"list", "FILE"};
        QTest::newRow("check") << QStringList{"check", "FILE"};
        QTest::newRow("render") << QStringList{"render", "FILE", "--student", "Lis Jan", "--document", "0", "--out", "OUT.png"};
        QTest::newRow("batch") << QStringList{"batch", "FILE", "--document", "0", "--out", "OUT.pdf"};
        QTest::newRow("import") << QStringList{"import", "FILE", "LIST", "--all"};
    }

    void aLineOverTheLimitIsRefusedByEveryCommand()
    {
        QFETCH(QStringList, arguments);
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QString file = env.root() + QStringLiteral("/klasa.kbrp");
        writeBytes(file, "<DANE SWIADECTW DLA: Lis Jan>\r\n</KONIEC DANYCH SWIADECTW>\r\n<DANE SWIADECTW DLA: "
                             + QByteArray(16 * 1024 * 1024, 'x') + ">\r\n</KONIEC DANYCH SWIADECTW>\r\n");
        const QString list = env.root() + QStringLiteral("/lista.csv");
        // Only the import row reads this list; the other commands never see it.
        writeBytes(list, "Nazwisko;Imię\nNowak;Ewa\n");
        const QByteArray before = readBytes(file);
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        arguments.replaceInStrings(QStringLiteral("LIST"), list);
        // replaceInStrings replaces substrings, so "OUT.png" becomes the root path plus
        // "/wynik.png".
        arguments.replaceInStrings(QStringLiteral("OUT"), env.root() + QStringLiteral("/wynik"));
        const CliRun run = runCli(env, arguments);
        QCOMPARE(run.exitCode, 1);
        // Both layouts of the message are accepted: on one line, or with the file path on a line
        // of its own.
        QVERIFY2(run.err.contains("Wiersz 3 pliku " + file + " jest dłuższy niż 65536 znaków")
                     || run.err.contains("Wiersz 3 pliku\n" + file + "\njest dłuższy niż 65536 znaków"),
                 qPrintable(run.err.left(500)));
        QCOMPARE(readBytes(file), before);
    }

    void failuresSayWhatWentWrong_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // A failure while running gives exit code 1 and names the path, while the usage errors
        // below give 2.
        QTest::newRow("missing file") << QStringList{"list", "/nonexistent/klasa.kbrp"} << 1 << "/nonexistent/klasa.kbrp";
        QTest::newRow("no command") << QStringList{} << 2 << "list";
        QTest::newRow("unknown command") << QStringList{"frob"} << 2 << "list";
        // klasa.kbrp does not exist here, yet the print rows expect usage errors with code 2, so
        // these option checks come before any file is opened.
        const QStringList print{"print", "klasa.kbrp", "--student", "Lis Ewa", "--printer", "Sekretariat"};
        QTest::newRow("print: a third side") << print + QStringList{"--document", "0", "--side", "3"} << 2
                                             << "--side przyjmuje 1 albo 2";
        QTest::newRow("print: one side with duplex") << print + QStringList{"--document", "0", "--side", "1", "--duplex"}
                                                     << 2 << "--side drukuje jedną stronę kartek: nie łączy się z --duplex";
        QTest::newRow("print: the second side of a one-page sheet")
            << print + QStringList{"--document", "3", "--side", "2"} << 2 << "--side 2: dokument 3 ma jedną stronę";
        const QStringList batch{"batch", "klasa.kbrp", "--document", "0", "--out", "klasa.pdf"};
        // --side and --reverse-second-pages are refused for batch output into a PDF.
        QTest::newRow("batch: one side into a PDF") << batch + QStringList{"--side", "1"} << 2
                                                    << "--side i --reverse-second-pages dotyczą drukarki";
        QTest::newRow("batch: reversed second pages into a PDF") << batch + QStringList{"--reverse-second-pages"} << 2
                                                                 << "--side i --reverse-second-pages dotyczą drukarki";
    }

    void failuresSayWhatWentWrong()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment env;
        const CliRun run = runCli(env, arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A failing run prints nothing on standard output: its message goes only to standard
        // error.
        QVERIFY(run.out.isEmpty());
    }
};

// The test needs no GUI application object, since all rendering happens inside the tool's own
// process.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
