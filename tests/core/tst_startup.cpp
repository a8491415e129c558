// Preparing the working folder from the program folder, the update list, the
// file type registration and the ordered start-up.
#include "TestEnvironment.h"
#include "system/FileAssociation.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/StartupLists.h"
#include "system/StartupSequence.h"

#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

// Each test function gets a fresh TestEnvironment from init and loses it in cleanup, so folders,
// settings and the prompter's record of messages never carry from one test to the next.
class StartupTest : public QObject
{
    Q_OBJECT
private:
    // Owned by the test object and rebuilt before every test; the helpers below dereference it, so
    // they are only usable between init and cleanup.
    std::unique_ptr<TestEnvironment> env;

    // Expected message texts hold paths in the platform's native separator form, so the
    // environment's path is converted the same way before it is compared; where the separator is
    // already "/" the path is unchanged.
    QString nativeWorking(const QString &relative) const { return QDir::toNativeSeparators(env->workingPath(relative)); }
    QString nativeProgram(const QString &relative) const { return QDir::toNativeSeparators(env->programPath(relative)); }

private slots:
    // Qt Test calls init before and cleanup after every test function, including once per data
    // row.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // Only the program folder is filled here. One start-up call must create the three folders and
    // copy the five files byte for byte, and the prompter must have recorded no message at all.
    void firstStartCreatesEveryListedFolderAndFile()
    {
        env->installProgramData();
        // Without this check, a folder left behind could not be told apart from one the start-up
        // created.
        QVERIFY(!QFileInfo::exists(env->workingFolder()));
        QVERIFY(bFunSprawdzPlikiKatalogi());
        for (const char *folder : {"kalibracja", "grafika", "aktualizacja"})
            QVERIFY2(QFileInfo(env->workingPath(folder)).isDir(), folder);
        for (const char *file : {"ustawienia.set", "dane_szkoly.set", "marginesy.set", "lista_miast.txt", "lista_woj.txt"})
            QCOMPARE(readBytes(env->workingPath(file)), readBytes(env->programPath(file)));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void aUsersChangeSurvivesTheNextStart()
    {
        // The working folder already exists here, so rewriting the margins file and calling
        // start-up again shows that a file already present is not copied over.
        env->prepareWorkingFolder();
        writeLines(env->workingPath("marginesy.set"), {"<Moja>1,2,3,4,5,6,7,8"});
        QVERIFY(bFunSprawdzPlikiKatalogi());
        QCOMPARE(readLines(env->workingPath("marginesy.set")), QStringList{"<Moja>1,2,3,4,5,6,7,8"});
    }

    void shippedListsAreWellFormed()
    {
        // Every file the start-up list names is shipped, and every folder is
        // listed before the files that go into it.
        const QStringList lines = readLines(QStringLiteral(KREVOL_DATA_DIR "/pliki_katalogi.set"));
        // Holds the folders named so far, in list order, so a file's parent check only accepts
        // folders listed above it.
        QStringList folders;
        for (const QString &line : lines) {
            if (line.startsWith("<FOLDER>"))
                folders << line.mid(8);
            else if (line.startsWith("<PLIK>")) {
                const QString file = line.mid(6);
                QVERIFY2(QFileInfo::exists(QStringLiteral(KREVOL_DATA_DIR "/") + file), qPrintable(file));
                // section('/', 0, -2) keeps everything before the last slash, e.g.
                // "kalibracja/a.set" gives "kalibracja".
                if (file.contains('/'))
                    QVERIFY2(folders.contains(file.section('/', 0, -2)), qPrintable(file));
            } else {
                QFAIL(qPrintable("unexpected line " + line));
            }
        }
        // The province list must have exactly 16 lines; the town list only needs at least 100.
        QVERIFY(readLines(QStringLiteral(KREVOL_DATA_DIR "/lista_woj.txt")).size() == 16);
        QVERIFY(readLines(QStringLiteral(KREVOL_DATA_DIR "/lista_miast.txt")).size() >= 100);
    }

    void aFileListedBeforeItsFolderFailsTheCopy()
    {
        // The file is listed first, so its folder does not exist yet when it is copied. Start-up
        // returns false and shows one message naming both paths in native form.
        writeLines(env->programPath("pliki_katalogi.set"), {"<PLIK>kalibracja/a.set", "<FOLDER>kalibracja"});
        writeLines(env->programPath("kalibracja/a.set"), {"x"});
        QVERIFY(!bFunSprawdzPlikiKatalogi());
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcje: bFunSprawdzPlikiKatalogi\n\nBłąd kopiowania pliku\nz: " + nativeProgram("kalibracja/a.set")
                             + "\ndo: " + nativeWorking("kalibracja/a.set") + "\nKod błędu: 2"});
    }

    void aMissingStartupListEndsTheStart()
    {
        // The program folder holds no start-up list at all, so reading fails at once and the
        // message names the list's native path.
        QVERIFY(!bFunSprawdzPlikiKatalogi());
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcja: bFunSprawdzPlikiKatalogi()\n\nBłąd otwacia pliku do odczytu:\n"
                             + nativeProgram("pliki_katalogi.set") + "\nKod błędu: 2"});
    }

    void oddListLinesAreHandledByTheirTagLength()
    {
        // A tag that does not open its line still has its length cut off;
        // a line with no tag is passed over.
        writeLines(env->programPath("pliki_katalogi.set"), {"no tag here", "x<FOLDER>ab", "<FOLDER>", "<PLIK>"});
        QVERIFY(!bFunSprawdzPlikiKatalogi());
        QVERIFY(QFileInfo(env->workingPath(">ab")).isDir());
        QCOMPARE(env->prompter.calls().size(), 1);
        QVERIFY(env->prompter.calls().first().text.startsWith("Funkcje: bFunSprawdzPlikiKatalogi"));
    }

    void entriesLeavingTheirFolderAreRefused_data()
    {
        // Runs the same test once for each list, with the function name the message must carry.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("function");
        QTest::newRow("start-up list") << "pliki_katalogi.set" << "bFunSprawdzPlikiKatalogi";
        QTest::newRow("update list") << "inicjalizuj.set" << "vFunSprawdzZmanePlikowKatalogow";
    }

    void entriesLeavingTheirFolderAreRefused()
    {
        QFETCH(QString, list);
        QFETCH(QString, function);
        env->prepareWorkingFolder();
        env->prompter.clear();
        // Gives the backslash entry a real file to reach, so its absence afterwards cannot be put
        // down to a missing source.
        writeLines(env->root() + "/sekret.txt", {"cudzy"});
        // Three entries climb out of the program folder (plain "..", backslashes, and a climb
        // after entering grafika), followed by one valid entry.
        writeLines(env->programPath(list), {"<FOLDER>../obcy", "<PLIK>..\\..\\sekret.txt", "<PLIK>grafika/../../x.txt",
                                            "<PLIK>lista_woj.txt"});
        // The start-up list's function returns a result and must still succeed; the update list's
        // function returns nothing.
        if (list == kStartupListName)
            QVERIFY(bFunSprawdzPlikiKatalogi());
        else
            vFunSprawdzZmanePlikowKatalogow();
        QVERIFY(!QFileInfo::exists(env->userDataFolder() + "/obcy"));
        QVERIFY(!QFileInfo::exists(env->root() + "/program/../userdata/sekret.txt"));
        QVERIFY(!QFileInfo::exists(env->userDataFolder() + "/x.txt"));
        const QString head = "Funkcja: " + function + "()\n\nPominięto wpis wskazujący poza katalog programu:\n";
        // One message per refused entry, in list order, with backslashes shown as "/"; the valid
        // last entry adds none.
        QCOMPARE(env->prompter.messageTexts(),
                 (QStringList{head + "../obcy", head + "../../sekret.txt", head + "grafika/../../x.txt"}));
    }

    void aWorkingFolderThatCannotBeCreatedEndsTheProgram()
    {
        env->installProgramData();
        // A plain file at the working folder's path makes creating the folder fail.
        writeBytes(env->workingFolder(), "a file in the way");
        bool quit = false;
        runtime::setQuitRequestHandler([&quit] { quit = true; });
        StartupHooks hooks;
        bool closed = false;
        // Initialization must end the program two ways: through the runtime's quit request handler
        // and through closeWithoutAsking. Both are replaced by flag setters here.
        hooks.closeWithoutAsking = [&closed] { closed = true; };
        QVERIFY(!vFunInicjalizujProgram(hooks));
        QVERIFY(quit);
        QVERIFY(closed);
        // Only the text up to "Kod błędu: " is compared; what follows it is not checked.
        QVERIFY(env->prompter.calls().first().text.startsWith(
            "Funkcja: bFunUtworzKatalog\n\nBłąd podczas tworzenia katalogu:\n" + QDir::toNativeSeparators(env->workingFolder())
            + "\nKod błędu: "));
    }

    void updateListOverwritesThenIsRenamed()
    {
        env->prepareWorkingFolder();
        // The working copy differs from the program copy, so matching contents afterwards show
        // that the update list overwrites, unlike the start-up list.
        writeLines(env->workingPath("lista_woj.txt"), {"stare"});
        writeLines(env->programPath("inicjalizuj.set"), {"<FOLDER>nowy", "<PLIK>lista_woj.txt", "<PLIK>nowy/plik.txt"});
        writeLines(env->programPath("nowy/plik.txt"), {"nowe"});
        vFunSprawdzZmanePlikowKatalogow();
        QCOMPARE(readLines(env->workingPath("lista_woj.txt")), readLines(env->programPath("lista_woj.txt")));
        QCOMPARE(readLines(env->workingPath("nowy/plik.txt")), QStringList{"nowe"});
        // After a run without errors, the update list is renamed to inicjalizuj.old, so it is not
        // applied again.
        QVERIFY(!QFile::exists(env->programPath("inicjalizuj.set")));
        QVERIFY(QFile::exists(env->programPath("inicjalizuj.old")));
        QVERIFY(env->prompter.calls().isEmpty());
    }

    void updateListIsDeletedWhenAnOldOneIsInTheWay()
    {
        env->prepareWorkingFolder();
        // An existing inicjalizuj.old blocks the rename; the new list is deleted instead and the
        // old one's content is left as it was.
        writeLines(env->programPath("inicjalizuj.old"), {"poprzednia"});
        writeLines(env->programPath("inicjalizuj.set"), {"<PLIK>lista_woj.txt"});
        vFunSprawdzZmanePlikowKatalogow();
        QVERIFY(!QFile::exists(env->programPath("inicjalizuj.set")));
        QCOMPARE(readLines(env->programPath("inicjalizuj.old")), QStringList{"poprzednia"});
    }

    void aFailedUpdateCopyKeepsTheListForTheNextStart()
    {
        env->prepareWorkingFolder();
        // The listed file does not exist in the program folder, so the copy fails and the list
        // must stay for a later start. This message puts "z:" and "do:" on lines of their own,
        // unlike the start-up list's message.
        writeLines(env->programPath("inicjalizuj.set"), {"<PLIK>brak.txt"});
        vFunSprawdzZmanePlikowKatalogow();
        QVERIFY(QFile::exists(env->programPath("inicjalizuj.set")));
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcja: vFunSprawdzZmanePlikowKatalogow()\n\nBłąd kopiowania pliku\nz:\n"
                             + nativeProgram("brak.txt") + "\ndo:\n" + nativeWorking("brak.txt") + "\nKod błędu: 2"});
    }

    void registrationIsDoneOncePerUser()
    {
        env->prepareWorkingFolder();
        // The first call writes the MIME package with the *.kbrp glob, a desktop entry with its
        // MimeType, " %f" argument, icon and category lines, and an SVG icon that QSvgRenderer
        // accepts. It then sets the association setting to kFalse.
        vFunUstawSkojarzeniePlikow();
        QVERIFY(readBytes(mimePackagePath()).contains("<glob pattern=\"*.kbrp\"/>"));
        QVERIFY(readBytes(desktopEntryPath()).contains("MimeType=application/x-krevol-kolbernia-przys;"));
        QVERIFY(readBytes(desktopEntryPath()).contains(" %f\n"));
        QVERIFY(readBytes(desktopEntryPath()).contains("\nIcon=krevol-przys\n"));
        QVERIFY(readBytes(desktopEntryPath()).contains("\nCategories=Office;\n"));
        QVERIFY(readBytes(programIconPath()).contains("<svg"));
        QVERIFY(QSvgRenderer(programIconPath()).isValid());
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kFileAssociation), settings::kFalse);
        // With the desktop entry removed, a second call writes nothing back, showing that the
        // stored setting, not the files' presence, decides whether registration runs.
        QFile::remove(desktopEntryPath());
        vFunUstawSkojarzeniePlikow();
        QVERIFY(!QFile::exists(desktopEntryPath()));
    }

    void anInstalledPackageRegistersForEveryUser_data()
    {
        // %SELF% is replaced by this test binary's path before the desktop entry is written. When
        // Exec names this program (directly or through a link on PATH) and a MIME package is
        // installed, no per-user files are expected; another program or a missing package leaves
        // registration per user.
        QTest::addColumn<QString>("exec");
        QTest::addColumn<bool>("withMimePackage");
        QTest::addColumn<bool>("perUser");
        QTest::newRow("this program") << "\"%SELF%\" %f" << true << false;
        QTest::newRow("this program through a link on the PATH") << "krevol-test-link %f" << true << false;
        QTest::newRow("another program") << "/usr/bin/true %f" << true << true;
        QTest::newRow("no MIME package") << "\"%SELF%\" %f" << false << true;
    }

    void anInstalledPackageRegistersForEveryUser()
    {
        QFETCH(QString, exec);
        QFETCH(bool, withMimePackage);
        QFETCH(bool, perUser);
        env->prepareWorkingFolder();
        // The package's files in a system data folder, a link to this program on the PATH.
        const QString system = env->root() + QStringLiteral("/usr-share");
        const QString self = QCoreApplication::applicationFilePath();
        writeBytes(system + "/applications/krevol-przys.desktop",
                   "[Desktop Entry]\nType=Application\nName=Krevol - Szkoła Zawodowa\nExec="
                       + QString(exec).replace("%SELF%", self).toUtf8() + "\n");
        if (withMimePackage)
            writeBytes(system + "/mime/packages/krevol-przys.xml", "<mime-info/>\n");
        QDir().mkpath(env->root() + "/bin");
        QVERIFY(QFile::link(self, env->root() + "/bin/krevol-test-link"));
        // The two variables are saved and restored right after the call, before any comparison, so
        // a failing check cannot leave them changed for later tests.
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS"), oldPath = qgetenv("PATH");
        qputenv("XDG_DATA_DIRS", system.toLocal8Bit());
        // The test's bin folder goes first on PATH, so the link to this binary is found there.
        qputenv("PATH", (env->root() + "/bin:" + oldPath).toLocal8Bit());
        vFunUstawSkojarzeniePlikow();
        qputenv("XDG_DATA_DIRS", oldDirs);
        qputenv("PATH", oldPath);
        QCOMPARE(QFile::exists(desktopEntryPath()), perUser);
        QCOMPARE(QFile::exists(mimePackagePath()), perUser);
        QCOMPARE(QFile::exists(programIconPath()), perUser);
        // Done once either way.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kFileAssociation), settings::kFalse);
    }

    void desktopEntryQuotesAnyProgramPath_data()
    {
        // Expected lines are C++ literals: "\\\\" in the source is two backslashes in the file.
        // Worked rows: "100%" becomes "100%%"; "$HOME" gets two backslashes before "$"; one
        // backslash in the path becomes four; a single quote is left as it is.
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("execLine");
        QTest::newRow("plain") << "/opt/krevol/krevol-przys" << "Exec=\"/opt/krevol/krevol-przys\" %f";
        QTest::newRow("blank") << "/home/a b/krevol-przys" << "Exec=\"/home/a b/krevol-przys\" %f";
        QTest::newRow("percent") << "/x/100%/krevol-przys" << "Exec=\"/x/100%%/krevol-przys\" %f";
        QTest::newRow("dollar") << "/x/$HOME/krevol-przys" << "Exec=\"/x/\\\\$HOME/krevol-przys\" %f";
        QTest::newRow("backtick") << "/x/`a`/krevol-przys" << "Exec=\"/x/\\\\`a\\\\`/krevol-przys\" %f";
        QTest::newRow("double quotes") << "/x/\"q\"/krevol-przys" << "Exec=\"/x/\\\\\"q\\\\\"/krevol-przys\" %f";
        QTest::newRow("single quote") << "/x/it's/krevol-przys" << "Exec=\"/x/it's/krevol-przys\" %f";
        QTest::newRow("backslash") << "/x/a\\b/krevol-przys" << "Exec=\"/x/a\\\\\\\\b/krevol-przys\" %f";
    }

    void desktopEntryQuotesAnyProgramPath()
    {
        QFETCH(QString, executable);
        QFETCH(QString, execLine);
        const QByteArray entry = desktopEntryText(executable);
        // The exact Exec line must be one of the entry's lines; the whole entry is printed if it
        // is not.
        QVERIFY2(entry.split('\n').contains(execLine.toUtf8()), entry.constData());
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // Without desktop-file-validate on PATH, only the Exec line above is checked.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
        const QString file = env->root() + QStringLiteral("/krevol-przys.desktop");
        writeBytes(file, entry);
        QProcess validate;
        validate.start(validator, {file});
        // The validator gets up to 30 seconds. Passing needs exit code 0 and no "error" in stdout
        // or stderr together.
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !said.contains("error"), said.constData());
    }

    void startUpRunsItsStepsInOrder()
    {
        env->prepareWorkingFolder();
        // The update flag and the cross-out flag are both TRUE, and a leftover data_temp.tmp is
        // present.
        writeLines(env->workingPath("ustawienia.set"), {"<AKTUALIZACJA>TRUE", "<WYKRESKUJ PUSTE>TRUE"});
        writeLines(env->workingPath("data_temp.tmp"), {"<DANE SWIADECTW DLA: Stary Uczeń>"});
        QStringList steps;
        StartupHooks hooks;
        hooks.setCaption = [&] { steps << "caption"; };
        hooks.clearWindowFlags = [&] { steps << "flags"; };
        hooks.setTreeMenuState = [&] { steps << "menu"; };
        // Records whether data_temp.tmp still exists when the update check starts, so a plain
        // "update" in the expected list shows it was already handled by then.
        hooks.startUpdateCheck = [&] {
            steps << (QFile::exists(env->workingPath("data_temp.tmp")) ? "update before discard" : "update");
        };
        hooks.setCrossOutBox = [&](bool checked) { steps << (checked ? "box on" : "box off"); };
        QVERIFY(vFunInicjalizujProgram(hooks));
        // Hooks that are not set are not recorded; the expected list fixes the order of the five
        // that are.
        QCOMPARE(steps, (QStringList{"caption", "flags", "menu", "update", "box on"}));
        // The update check resets its setting, so it runs only once per TRUE.
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kUpdate), settings::kFalse);
        QVERIFY(!QFile::exists(env->workingPath("data_temp.tmp")));
        QVERIFY(QFile::exists(env->workingPath("odzyskane.tmp"))); // kept to be offered back
    }

    void crossOutBoxIsTickedOnlyByTrue_data()
    {
        // Only the exact upper-case value "TRUE" ticks the box; FALSE, a missing line and "true"
        // all leave it off.
        QTest::addColumn<QStringList>("settingsLines");
        QTest::addColumn<bool>("checked");
        QTest::newRow("TRUE") << QStringList{"<WYKRESKUJ PUSTE>TRUE"} << true;
        QTest::newRow("FALSE") << QStringList{"<WYKRESKUJ PUSTE>FALSE"} << false;
        QTest::newRow("missing") << QStringList{} << false;
        QTest::newRow("lower case") << QStringList{"<WYKRESKUJ PUSTE>true"} << false;
    }

    void crossOutBoxIsTickedOnlyByTrue()
    {
        QFETCH(QStringList, settingsLines);
        QFETCH(bool, checked);
        env->prepareWorkingFolder();
        writeLines(env->workingPath("ustawienia.set"), settingsLines);
        // An empty optional tells "hook never called" apart from "called with false"; comparing
        // with an engaged optional also requires that the hook was called.
        std::optional<bool> box;
        StartupHooks hooks;
        hooks.setCrossOutBox = [&](bool value) { box = value; };
        QVERIFY(vFunInicjalizujProgram(hooks));
        QCOMPARE(box, std::optional<bool>(checked));
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
