// Help on the command line: both programs' --help, help COMMAND, --version
// and usage errors, the manual pages and the bash completion, all made from
// one usage table.
#include "CliRunner.h"
#include "PrivateCupsServer.h"
#include "TestEnvironment.h"
#include "documents/DocumentDefinition.h"
#include "system/Version.h"
#include "usage/CommandLineUsage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// Path of the window program, joined at compile time from a directory macro; the tests start this
// binary themselves with QProcess instead of going through runCli.
const QString kWindowProgram = QStringLiteral(KREVOL_PROGRAM_DIR "/krevol-przys");
// Folder of the generated usage files: the manual pages as PROGRAM.1.gz and the bash completion
// scripts under completion/, both read by the helpers and tests below.
const QString kUsageFolder = QStringLiteral(KREVOL_USAGE_DIR);

// Keeps only the entries a user types as a command word: an entry with an empty name or a name
// starting with '-' is dropped, so "render" would be expected among the full help's commands but
// "--version" would not.
QStringList commandNames(const ProgramUsage &usage)
{
    QStringList names;
    for (const CommandUsage &command : usage.commands)
        if (!command.name.isEmpty() && !command.name.startsWith(QLatin1Char('-')))
            names << command.name;
    return names;
}

// A program run with no display and no session at all: what needs a window
// or the platform fails, or says so on stderr.
CliRun runBare(const TestEnvironment &env, const QString &program, const QStringList &arguments)
{
    // The process inherits the test's own environment minus the display and session variables, so
    // a program that reached for a window or the platform would fail or warn on stderr, which the
    // test requires empty.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    // Points the user data folder into the test environment, so the run neither reads nor writes
    // the real user's data.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), env.userDataFolder());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // After 30 seconds the process is killed and reaped before a default CliRun is returned, so a
    // hung program neither outlives the test nor hands back partial output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Both streams are read only after the process has finished and are decoded as UTF-8, matching
    // the non-ASCII text the tests look for.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Decompresses with gzip -dc to stdout; if gzip fails or the file is missing the result is empty,
// which the manual page test then rejects at its first check.
QString gunzipped(const QString &path)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    gzip.waitForFinished();
    return QString::fromUtf8(gzip.readAllStandardOutput());
}

// What the bash completion offers for the words typed so far (the last one
// being completed), run by a real bash on the generated script.
QStringList completions(const QString &program, const QStringList &words)
{
    // The script does by hand what bash does when Tab is pressed: it sources the generated
    // completion file, fills COMP_WORDS and COMP_CWORD, calls the completion function and prints
    // COMPREPLY.
    QString script = QStringLiteral("source '%1/completion/%2'\nCOMP_WORDS=(").arg(kUsageFolder, program);
    // Each word goes in single quotes, so an empty word becomes '' and still counts as an array
    // element; that is how a row asks for completions of a word not yet begun, as after
    // "--document".
    for (const QString &word : words)
        script += QLatin1Char('\'') + word + QStringLiteral("' ");
    // COMP_CWORD is the index of the last word, e.g. 1 for {program, "pr"}; the function called is
    // the program name with each '-' turned into '_' and a '_' in front, so a-b-c is completed by
    // _a_b_c.
    script += QStringLiteral(")\nCOMP_CWORD=%1\n_%2\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n")
                  .arg(words.size() - 1)
                  .arg(QString(program).replace(QLatin1Char('-'), QLatin1Char('_')));
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    bash.waitForFinished(60000);
    // When COMPREPLY is empty printf still prints one newline, and a full reply ends in a newline;
    // SkipEmptyParts drops both empty parts, so no completion gives an empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each test reads its expectations from commandLineToolUsage or windowProgramUsage, so a change to
// a usage table is checked at once against the help output, the argument parsing, the manual pages
// and the completion.
class CommandLineHelpTest : public QObject
{
    Q_OBJECT
private slots:
    void helpAndVersionGoToStdoutWithExitZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shown");
        // The three ways of asking for the full help must each list every command word of the
        // tool's table.
        const QStringList everyCommand = commandNames(commandLineToolUsage());
        QTest::newRow("--help") << QStringList{"--help"} << everyCommand;
        QTest::newRow("-h") << QStringList{"-h"} << everyCommand;
        QTest::newRow("help") << QStringList{"help"} << everyCommand;
        // Help on one command shows its usage line, its options and its list of documents, of
        // which the line numbered 9 is checked.
        QTest::newRow("help render") << QStringList{"help", "render"}
                                     << QStringList{"użycie: krevol-przys-cli render", "--on-scan", "Dokumenty:",
                                                    "9  MEN-I/41b/2 arkusz ocen str. 5"};
        QTest::newRow("batch --help") << QStringList{"batch", "--help"}
                                      << QStringList{"użycie: krevol-przys-cli batch", "--students UCZEŃ,UCZEŃ…"};
        QTest::newRow("printers -h") << QStringList{"printers", "-h"}
                                     << QStringList{"Wypisuje zainstalowane drukarki"};
        // The version line is compared exactly in the test below, trailing newline included, so
        // nothing else may be printed with it.
        QTest::newRow("--version") << QStringList{"--version"}
                                   << QStringList{"krevol-przys-cli " + ProgramVersion().text() + "\n"};
    }

    void helpAndVersionGoToStdoutWithExitZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shown);
        TestEnvironment env;
        const CliRun run = runCli(env, arguments);
        // Help and version are no errors: exit 0 and an empty stderr, whatever the arguments of
        // the row.
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        for (const QString &text : shown)
            QVERIFY2(run.out.contains(text), qPrintable(text + " not in:\n" + run.out));
        // Only for --version is the whole output pinned down; the other rows just require their
        // texts to appear somewhere in stdout.
        if (arguments == QStringList{"--version"})
            QCOMPARE(run.out, shown.first());
        // The help fits a terminal.
        for (const QString &line : run.out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }

    void theFullHelpGivesEveryCommandOneSentence()
    {
        TestEnvironment env;
        // Only stdout is used here; the exit code and stderr of --help are covered by the test
        // above.
        const QString help = runCli(env, {"--help"}).out;
        for (const CommandUsage &command : commandLineToolUsage().commands) {
            // A summary must end with a period and hold no ". ", so it is exactly one sentence;
            // "Prints. Lists." would fail the second check.
            QVERIFY2(command.summary.endsWith(QLatin1Char('.')), qPrintable(command.name));
            QVERIFY2(command.summary.count(QStringLiteral(". ")) == 0, qPrintable(command.summary));
            // The help is simplified first, turning every run of spaces and line breaks into one
            // space, so a summary wrapped over two help lines still matches the unwrapped table
            // text.
            QVERIFY2(help.simplified().contains(command.summary), qPrintable(command.name));
        }
    }

    void wrongCallsShowTheUsageOnStderrWithExitTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("said");
        // An unknown word at the top level is reported, then the commands' usage lines follow and
        // a pointer to --help, all on stderr.
        QTest::newRow("unknown option") << QStringList{"--frob"}
                                        << QStringList{"nieznane polecenie --frob", "użycie: krevol-przys-cli list",
                                                       "krevol-przys-cli render", "Więcej: krevol-przys-cli --help"};
        QTest::newRow("help on an unknown command") << QStringList{"help", "frob"}
                                                    << QStringList{"nieznane polecenie frob", "krevol-przys-cli backups"};
        // An unknown option after a command shows only that command's usage line and points to
        // help on that command rather than to the full help.
        QTest::newRow("a command's unknown option")
            << QStringList{"check", "klasa.kbrp", "--frob"}
            << QStringList{"nieznany argument --frob", "użycie: krevol-przys-cli check PLIK.kbrp [--student UCZEŃ]",
                           "Więcej: krevol-przys-cli help check"};
        // The file and --samples are alternatives, but either way --document is required; the
        // usage line shows the alternatives in parentheses.
        QTest::newRow("render without a document")
            << QStringList{"render", "--samples", "--out", "x.png"}
            << QStringList{"--document", "użycie: krevol-przys-cli render (PLIK.kbrp --student UCZEŃ | --samples)"};
        // printers takes no argument at all and list needs its file, so an extra or a missing
        // argument is a usage error in both.
        QTest::newRow("printers with an argument") << QStringList{"printers", "x"}
                                                   << QStringList{"użycie: krevol-przys-cli printers"};
        QTest::newRow("list without a file") << QStringList{"list"} << QStringList{"użycie: krevol-przys-cli list"};
    }

    void wrongCallsShowTheUsageOnStderrWithExitTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, said);
        TestEnvironment env;
        const CliRun run = runCli(env, arguments);
        // Exit 2 marks a usage error, which the option test below tells apart from exit 0 or 1.
        QCOMPARE(run.exitCode, 2);
        // Nothing goes to stdout on a usage error, so output piped to another program stays empty.
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        for (const QString &text : said)
            QVERIFY2(run.err.contains(text), qPrintable(text + " not in:\n" + run.err));
    }

    void helpAndVersionNeedNoDisplayNorSession_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        const QString version = ProgramVersion().text();
        // The window program must answer --version and --help without opening a window, with its
        // own name in the text.
        QTest::newRow("window --version") << kWindowProgram << QStringList{"--version"} << "krevol-przys " + version + "\n";
        QTest::newRow("window --help") << kWindowProgram << QStringList{"--help"} << "krevol-przys [PLIK.kbrp]";
        QTest::newRow("window -h") << kWindowProgram << QStringList{"-h"} << "krevol-przys --version";
        // The tool is run here as the binary at installedCliPath, not through runCli, because
        // runBare starts a program by its path.
        QTest::newRow("tool --version") << installedCliPath() << QStringList{"--version"}
                                        << "krevol-przys-cli " + version + "\n";
        QTest::newRow("tool help check") << installedCliPath() << QStringList{"help", "check"}
                                         << "użycie: krevol-przys-cli check";
    }

    void helpAndVersionNeedNoDisplayNorSession()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        TestEnvironment env;
        const CliRun run = runBare(env, program, arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(out), qPrintable(run.out + run.err));
        // For --version the whole stdout must equal the one expected line, not merely contain it.
        if (arguments == QStringList{"--version"})
            QCOMPARE(run.out, out);
        // Stderr must be exactly empty: a warning about the missing display or session would show
        // up here.
        QCOMPARE(run.err, QString());
        // Nothing was prepared: the program never started.
        QVERIFY(!QFile::exists(env.workingFolder()));
    }

    void theWindowProgramRefusesAnUnknownOption()
    {
        TestEnvironment env;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window program start without a display, so the run
        // reaches its option parsing.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.userDataFolder());
        process.setProcessEnvironment(environment);
        process.start(kWindowProgram, {QStringLiteral("--frob")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The error line must be followed directly by the usage line, with a single newline
        // between them.
        QVERIFY2(err.contains(QStringLiteral("nieznana opcja --frob\nużycie: krevol-przys [PLIK.kbrp]")), qPrintable(err));
        // The option is refused before the working folder is made.
        QVERIFY(!QFile::exists(env.workingFolder()));
    }

    void everyOptionOfACommandIsDescribedAndEveryDescriptionUsed()
    {
        // The tool's table and the window program's table are checked the same way.
        for (const ProgramUsage *usage : {&commandLineToolUsage(), &windowProgramUsage()}) {
            QStringList used;
            for (const CommandUsage &command : usage->commands)
                for (const QString &option : usage->optionsOf(command)) {
                    // Every option a command lists must have an entry in the option table;
                    // option() yields something that tests false when there is none.
                    QVERIFY2(usage->option(option), qPrintable(command.name + ": " + option + " has no description"));
                    used << option;
                }
            for (const OptionUsage &option : usage->options) {
                // The reverse direction: an option entry that no command lists would be described
                // in the help but never accepted.
                QVERIFY2(used.contains(option.option), qPrintable(option.option + " belongs to no command"));
                QVERIFY2(option.description.endsWith(QLatin1Char('.')), qPrintable(option.option));
                // An option that takes a value must name that value and one of kind None must not,
                // so the value name is empty exactly when the kind is None.
                QCOMPARE(option.value.isEmpty(), option.kind == ValueKind::None);
            }
        }
    }

    // Each command is run with a call it takes (ending in exit 1 or 0, never
    // in a usage error) plus one option of the table at a time: the options
    // its usage names must not turn the call into a usage error, every other
    // option must. So the help lists what the commands accept, no more.
    void everyCommandTakesTheOptionsItsHelpNamesAndNoOther_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("call");
        QTest::addColumn<QStringList>("notAddable"); // named in the usage, but they exclude the call's own
        // A file this test never writes; the call must still get past argument checking and end in
        // 0 or 1 rather than 2.
        const QString file = QStringLiteral("brak.kbrp");
        QTest::newRow("list") << "list" << QStringList{file} << QStringList{};
        // Reading from a file and --samples exclude each other, so --samples is named in render's
        // usage yet cannot be added to this call.
        QTest::newRow("render from a file")
            << "render" << QStringList{file, "--student", "A", "--document", "0", "--out", "x.png"}
            << QStringList{"--samples"};
        QTest::newRow("render samples") << "render"
                                        << QStringList{"--samples", "--document", "0", "--out", "brak/x.png"}
                                        << QStringList{};
        QTest::newRow("print") << "print"
                               << QStringList{file, "--student", "A", "--document", "0", "--printer", "brak"}
                               << QStringList{};
        QTest::newRow("printers") << "printers" << QStringList{} << QStringList{};
        // A batch goes either to a printer or to a file: --out cannot join a printer call, and
        // --printer, --side and --reverse-second-pages cannot join a file call.
        QTest::newRow("batch to a printer") << "batch" << QStringList{file, "--document", "0", "--printer", "brak"}
                                            << QStringList{"--out"};
        QTest::newRow("batch to a file") << "batch" << QStringList{file, "--document", "0", "--out", "x.pdf"}
                                         << QStringList{"--printer", "--side", "--reverse-second-pages"};
        QTest::newRow("check") << "check" << QStringList{file} << QStringList{};
        // The alignment sheet has the same split between printer and file.
        QTest::newRow("alignment-sheet to a printer") << "alignment-sheet" << QStringList{"--printer", "brak"}
                                                      << QStringList{"--out"};
        QTest::newRow("alignment-sheet to a file") << "alignment-sheet" << QStringList{"--out", "brak/x.pdf"}
                                                   << QStringList{"--printer", "--side"};
        // --side1 takes the same eight comma-separated numbers that the test below gives any
        // option with a list value.
        QTest::newRow("preset-from-marks")
            << "preset-from-marks"
            << QStringList{"--preset", "brak", "--name", "N", "--side1", "1,1,9,1,1,9,9,9"} << QStringList{};
        QTest::newRow("import") << "import" << QStringList{file, "brak.csv"} << QStringList{};
        QTest::newRow("backups") << "backups" << QStringList{file} << QStringList{};
    }

    void everyCommandTakesTheOptionsItsHelpNamesAndNoOther()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, call);
        QFETCH(QStringList, notAddable);
        TestEnvironment env;
        const ProgramUsage &usage = commandLineToolUsage();
        // The options this command's usage names; usage.command is dereferenced, so every row's
        // command must be in the table.
        const QStringList named = usage.optionsOf(*usage.command(command));
        // The call on its own must not be a usage error, otherwise every added option would read
        // as refused.
        const CliRun plain = runCli(env, QStringList{command} + call);
        QVERIFY2(plain.exitCode == 0 || plain.exitCode == 1, qPrintable(plain.err));
        for (const OptionUsage &option : usage.options) {
            // Options already in the call are skipped, since adding them twice tests nothing, and
            // so are those the call rules out.
            if (call.contains(option.option) || notAddable.contains(option.option))
                continue;
            QStringList arguments = QStringList{command} + call << option.option;
            // A value is appended by kind: "1" for a document number or a choice,
            // "1,1,9,1,1,9,9,9" for any other kind with a value, nothing for kind None; e.g. list
            // brak.kbrp --document 1.
            if (option.kind == ValueKind::Document || option.kind == ValueKind::Choice)
                arguments << QStringLiteral("1");
            else if (option.kind != ValueKind::None)
                arguments << QStringLiteral("1,1,9,1,1,9,9,9");
            const CliRun run = runCli(env, arguments);
            // Only exit 2 counts as a refusal: exit 0 or 1 means the option was parsed and the
            // command ran.
            const bool taken = run.exitCode != 2;
            // Taken and named must agree: an option taken but not named is missing from the help,
            // one named but refused should not be in it.
            QVERIFY2(taken == named.contains(option.option),
                     qPrintable(arguments.join(' ') + (taken ? " is taken" : " is refused") + ":\n" + run.err));
        }
    }

    void theManualPagesSayWhatTheHelpSays_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("krevol-przys") << "krevol-przys";
        QTest::newRow("krevol-przys-cli") << "krevol-przys-cli";
    }

    void theManualPagesSayWhatTheHelpSays()
    {
        QFETCH(QString, program);
        // The window program's page is checked against its own table, every other name against the
        // tool's.
        const ProgramUsage &usage =
            program == QLatin1String("krevol-przys") ? windowProgramUsage() : commandLineToolUsage();
        const QString page = gunzipped(kUsageFolder + QLatin1Char('/') + program + QStringLiteral(".1.gz"));
        // The page must open with the roff comment line .\" Generated; in the C++ literal the
        // backslash and the quote are both escaped.
        QVERIFY2(page.startsWith(QStringLiteral(".\\\" Generated")), qPrintable(page.left(200)));
        // The .TH header holds the upper-cased name with each '-' written as roff's \-, then
        // section 1; a name a-b needs ".TH A\-B 1".
        QVERIFY(page.contains(QStringLiteral(".TH ") + program.toUpper().replace('-', "\\-") + QStringLiteral(" 1")));
        QVERIFY(page.contains(ProgramVersion().text()));
        // The roff text without its escapes and line breaks, as a reader sees it.
        QString plain = page;
        plain.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\ "), QStringLiteral(" "));
        // The font switches \fB, \fI and \fR are removed, so a bold option name reads as its
        // letters alone.
        plain.remove(QRegularExpression(QStringLiteral("\\\\f[BIR]")));
        // simplified joins the roff lines, so a summary broken over two lines of the page still
        // matches.
        plain = plain.simplified();
        for (const CommandUsage &command : usage.commands) {
            QVERIFY2(plain.contains(command.summary), qPrintable(command.summary));
            for (const QString &argument : command.arguments)
                QVERIFY2(plain.contains(argument), qPrintable(argument));
        }
        for (const OptionUsage &option : usage.options)
            QVERIFY2(plain.contains(option.description), qPrintable(option.description));

        // man renders it without a warning.
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        // Without man the text checks above have already passed; only the rendering is skipped.
        if (man.isEmpty())
            QSKIP("man is not installed");
        QProcess render;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width of 80 columns makes the rendering, and any warning about it, independent
        // of the terminal running the test.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        render.setProcessEnvironment(environment);
        // --warnings makes man pass the formatter's warnings on to stderr, -E UTF-8 sets the
        // output encoding and -l reads the given file instead of looking a page up by name.
        render.start(man, {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                           kUsageFolder + QLatin1Char('/') + program + QStringLiteral(".1.gz")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(render.readAllStandardError()), QString());
        // The NAZWA section heading in the output shows the page rendered rather than coming out
        // empty.
        QVERIFY(QString::fromUtf8(render.readAllStandardOutput()).contains(QStringLiteral("NAZWA")));
    }

    void bashCompletesCommandsOptionsAndDocuments_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        // Three commands begin with "pr", and only those are offered.
        QTest::newRow("commands") << "krevol-przys-cli" << QStringList{"krevol-przys-cli", "pr"}
                                  << QStringList{"print", "printers", "preset-from-marks"};
        QTest::newRow("a command's options") << "krevol-przys-cli" << QStringList{"krevol-przys-cli", "render", "--p"}
                                             << QStringList{"--page", "--preset"};
        // The last word is empty, so every document number, 0 through 9, is offered after
        // --document.
        QTest::newRow("document numbers") << "krevol-przys-cli"
                                          << QStringList{"krevol-przys-cli", "check", "k.kbrp", "--document", ""}
                                          << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        // After --page only pages 1 and 2 are offered.
        QTest::newRow("pages") << "krevol-przys-cli" << QStringList{"krevol-przys-cli", "render", "--page", ""}
                               << QStringList{"1", "2"};
        // After help the words offered are command names, here the one starting with "al".
        QTest::newRow("help on a command") << "krevol-przys-cli" << QStringList{"krevol-przys-cli", "help", "al"}
                                           << QStringList{"alignment-sheet"};
        // The window program's script completes "--" to its two options.
        QTest::newRow("the window program's options") << "krevol-przys" << QStringList{"krevol-przys", "--"}
                                                      << QStringList{"--help", "--version"};
    }

    void bashCompletesCommandsOptionsAndDocuments()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QStringList got = completions(program, words);
        // Both lists are sorted so the order in which the script fills COMPREPLY does not matter.
        got.sort();
        offered.sort();
        QCOMPARE(got, offered);
    }

    void bashCompletesClassFilesAndTheInstalledPrinters()
    {
        TestEnvironment env;
        // A folder among the files checks that directories are offered too, so the user can
        // complete further into them.
        QDir(env.root()).mkpath(QStringLiteral("pliki/klasy"));
        // Both .kbrp and .KBRP must be offered, so the file filter ignores case; the .txt file
        // must not be.
        for (const char *name : {"pliki/3a.kbrp", "pliki/3b.KBRP", "pliki/notatki.txt"})
            writeBytes(env.root() + QLatin1Char('/') + QLatin1String(name), "x");
        QStringList files = completions(QStringLiteral("krevol-przys-cli"),
                                        {QStringLiteral("krevol-przys-cli"), QStringLiteral("list"), env.root() + "/pliki/"});
        files.sort();
        QCOMPARE(files, QStringList({env.root() + "/pliki/3a.kbrp", env.root() + "/pliki/3b.KBRP",
                                     env.root() + "/pliki/klasy"}));

        PrivateCupsServer server;
        QString problem;
        // Without the private server the printer part cannot run: as root or with CI set the test
        // fails, elsewhere it is skipped with the reason.
        if (!server.start(problem)) {
            if (geteuid() == 0 || qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable("the private CUPS server could not start: " + problem));
            QSKIP(qPrintable("the private CUPS server could not start: " + problem));
        }
        // Two printers, of which only one starts with "Se", so the completion has exactly one
        // answer.
        for (const QString &name : {QStringLiteral("Sekretariat"), QStringLiteral("Pokoj_12")})
            QVERIFY2(server.addPdfPrinter(name, QString(), false, problem), qPrintable(problem));
        // The completion asks the tool the user typed for its printers.
        const QStringList printers = completions(
            QStringLiteral("krevol-przys-cli"), {installedCliPath(), QStringLiteral("print"), QStringLiteral("--printer"),
                                                 QStringLiteral("Se")});
        QCOMPARE(printers, QStringList{QStringLiteral("Sekretariat")});
    }
};

// The test needs no GUI of its own; the window program is only ever run as a separate process.
QTEST_GUILESS_MAIN(CommandLineHelpTest)
#include "tst_command_line_help.moc"
