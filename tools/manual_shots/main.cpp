// Takes the user manual's pictures from the real program on the example
// class, so they show what the program shows after any change to a window:
//   take_manual_shots OUT_FOLDER         (scripts/manual.sh runs it)
// The program runs on the offscreen platform in a working folder of its own,
// on a 1024 x 768 screen, with the program folder of the build.
#include "ApplicationSetup.h"
#include "DialogPrompter.h"
#include "ImportDialog.h"
#include "MainWindow.h"
#include "ScanFormsDialog.h"
#include "ShotTaker.h"
#include "calibration/CalibrationEditor.h"
#include "datafile/DataFileLock.h"
#include "print/AlignmentDialog.h"
#include "print/ClassListDialog.h"
#include "print/PrintDialog.h"
#include "system/Clock.h"
#include "system/FileAssociation.h"
#include "system/FileOps.h"
#include "system/Runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include <unistd.h>

using namespace krevol;
using namespace krevol::tools;

namespace {

// Real message boxes; the file dialogs answer with the files the script lines up.
class ShotPrompter : public DialogPrompter
{
public:
    std::deque<QString> files;
    MessageAnswer message(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text)); // what a stuck script waits on
        return DialogPrompter::message(text, caption, icon, buttons);
    }
    std::optional<QString> openFileName(const QString &) override { return next(); }
    std::optional<QString> saveFileName(const QString &, const QString &, const QString &) override { return next(); }

private:
    std::optional<QString> next()
    {
        if (files.empty())
            return std::nullopt;
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

QTreeWidgetItem *treeEntry(TFGlowna &window, const QString &student, const QString &document = QString())
{
    for (int i = 0; i < window.TreeView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = window.TreeView->topLevelItem(i);
        if (item->text(0) != student)
            continue;
        if (document.isEmpty())
            return item;
        for (int c = 0; c < item->childCount(); ++c)
            if (item->child(c)->text(0) == document)
                return item->child(c);
    }
    return nullptr;
}

QMenu *menuTitled(TFGlowna &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions())
        if (action->text().remove(QLatin1Char('&')) == title)
            return action->menu();
    return nullptr;
}

// The main window with a dialog that stands beside it (the calibration editor).
QPixmap besideMainWindow(TFGlowna &window, QWidget *dialog)
{
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()), dialog->grab());
    return picture;
}

// A class list as a spreadsheet saves it, for the import pictures.
void writeClassList(const QString &path)
{
    writeFileAtomically(path, QStringLiteral("Nazwisko;Imię;Płeć;Data urodzenia;Rok urodzenia;Miejsce urodzenia;"
                                             "Województwo;PESEL;Nr\r\n"
                                             "Adamczyk;Oliwia;kobieta;3 marca;2009;Kielce;świętokrzyskie;09230312345;1\r\n"
                                             "Baran;Tomasz;mężczyzna;17 lipca;2008;Radom;mazowieckie;08271712345;2\r\n"
                                             "Cieślak;Hanna;kobieta;9 stycznia;2009;Opole;opolskie;09210912345;3\r\n")
                                  .toUtf8());
}

// An empty folder of ours at `path`; a link or another user's folder is left alone.
bool freshFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && (!info.isDir() || info.ownerId() != ::getuid()))) {
        std::fprintf(stderr, "take_manual_shots: %s is not a folder of this user\n", qPrintable(path));
        return false;
    }
    QDir(path).removeRecursively();
    return QDir().mkpath(path + QStringLiteral("/Dokumenty"));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up update check meets a closed port, never the internet.
    qputenv("KREVOL_UPDATE_SERVER", "https://127.0.0.1:1");
    // A fixed folder, so the paths the windows show are the same at every run.
    const QString root = QDir::tempPath() + QStringLiteral("/sekretariat");
    if (!freshFolder(root))
        return 1;
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/.local/share")).toLocal8Bit());
    const QString documents = root + QStringLiteral("/Dokumenty");
    QApplication app(argc, argv);
    prepareApplication(app);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: take_manual_shots OUT_FOLDER\n");
        return 2;
    }
    QDir().mkpath(arguments[0]);
    ShotTaker shots(arguments[0]);
    // A window the script did not expect would wait for a user forever.
    QTimer::singleShot(180000, [] {
        std::fprintf(stderr, "take_manual_shots: a window waits for an answer; stopped\n");
        std::_Exit(3);
    });

    runtime::setProgramFolderOverride(QStringLiteral(KREVOL_PROGRAM_DIR));
    setDesktopCacheRefresh(false);
    FixedClock clock(QDateTime(QDate(2024, 6, 21), QTime(10, 15, 0), Qt::LocalTime).toUTC());
    runtime::setClock(&clock);
    ShotPrompter prompter;
    runtime::setPrompter(&prompter);

    // The example class, copied, as the secretary's own file.
    const QString classFile = documents + QStringLiteral("/Klasa 3a.kbrp");
    QFile::copy(QStringLiteral(KREVOL_EXAMPLES_DIR "/klasa-przyklad.kbrp"), classFile);

    TFGlowna window;
    prompter.setParentWidget(&window);
    if (!window.vFunInicjalizujProgram())
        return 1;
    window.setGeometry(0, 0, 1024, 768);
    window.show();
    QApplication::setActiveWindow(&window);

    // First start: the empty window.
    shots.save(&window, QStringLiteral("okno-puste"));
    shots.menuOver(&window, menuTitled(window, QStringLiteral("Plik")), QStringLiteral("menu-plik"));

    window.openFromCommandLine(classFile);
    const QString student = QStringLiteral("Kowalska Zuzanna");
    const QString certificate = QStringLiteral("MEN-I/19/2 świadectwo kl. 1");
    window.TreeView->expandItem(treeEntry(window, student));
    window.TreeView->setCurrentItem(treeEntry(window, student, certificate));
    shots.save(&window, QStringLiteral("okno-glowne"));
    shots.menuOver(&window, menuTitled(window, QStringLiteral("Uczniowie")), QStringLiteral("menu-uczniowie"));
    shots.menuOver(&window, menuTitled(window, QStringLiteral("Świadectwa")), QStringLiteral("menu-swiadectwa"));
    shots.menuOver(&window, menuTitled(window, QStringLiteral("Ustawienia")), QStringLiteral("menu-ustawienia"));
    shots.menuOver(&window, menuTitled(window, QStringLiteral("Pomoc")), QStringLiteral("menu-pomoc"));

    // The student and the documents.
    window.TreeView->setCurrentItem(treeEntry(window, student));
    shots.modal(QStringLiteral("dane-ucznia"), [&] { window.EdytujDaneUczniaToolButtonClick(); });
    shots.modal(QStringLiteral("szablon-szkoly"), [&] { window.Szablondanychszkoy1Click(); });
    const auto editDocument = [&](const QString &caption, const QString &name) {
        window.TreeView->setCurrentItem(treeEntry(window, student, caption));
        shots.modal(name, [&] { window.EdytujSwiadectwoToolButtonClick(); });
    };
    editDocument(certificate, QStringLiteral("edytor-swiadectwa"));
    editDocument(QStringLiteral("MEN-I/41b/2 arkusz ocen str. 1"), QStringLiteral("edytor-arkusza-str1"));
    editDocument(QStringLiteral("MEN-I/41b/2 arkusz ocen str. 2"), QStringLiteral("edytor-arkusza-str2"));
    window.TreeView->setCurrentItem(treeEntry(window, student, QStringLiteral("MEN-I/41b/2 arkusz ocen str. 2")));
    shots.save(&window, QStringLiteral("podglad-arkusza"));

    // Printing: one document, the class, the alignment sheet.
    window.TreeView->setCurrentItem(treeEntry(window, student, certificate));
    shots.modal(QStringLiteral("drukowanie"), [&] { window.DrukujToolButtonClick(); });
    // "Drukuj…" of the class list leads on to the print dialog with the batch's choices.
    shots.later(QStringLiteral("drukowanie-klasy-druk"), "krevol::TFDrukuj");
    shots.modal(QStringLiteral("drukowanie-klasy"), [&] { window.DrukujKlaseClick(); }, {},
                [](QWidget *list) { static_cast<TFDrukujKlase *>(list)->accept(); });
    shots.modal(QStringLiteral("wyrownanie"), [&] { window.Wyrownaniedrukarki1Click(); }, [](QWidget *dialog) {
        auto *alignment = static_cast<TFWyrownanie *>(dialog);
        // The sheet printed 1.5 mm too far left and 1 mm too high.
        const QStringList measured = {"23.8", "19.3", "183.2", "19.3", "23.8", "275.6", "183.2", "275.6"};
        for (int i = 0; i < 8; ++i)
            alignment->measureEdits[0][i]->setText(measured[i]);
        alignment->ObliczButton->click();
        alignment->NazwaEdit->setText(QStringLiteral("Drukarka w sekretariacie"));
    });

    // Calibration, beside the preview it moves.
    shots.modal(QStringLiteral("kalibracja"), [&] { window.Formatowaniewiadectwapodstawowe1Click(); },
                [&](QWidget *editor) {
                    auto *calibration = static_cast<TFKalibracja *>(editor);
                    calibration->selectItem(calibration->VariableComboBox->itemText(3));
                    settle(300);
                    besideMainWindow(window, editor).save(arguments[0] + QStringLiteral("/kalibracja-podglad.png"));
                },
                [](QWidget *editor) { static_cast<TFKalibracja *>(editor)->CloseButton->click(); });

    // Scans of the blank forms: page 1 of the class I certificate chosen.
    prompter.files.push_back(QStringLiteral(KREVOL_PROGRAM_DIR "/grafika/edytor_klasaI_str1.png"));
    shots.modal(QStringLiteral("skany"), [&] { window.Skanyformularzy1Click(); },
                [](QWidget *dialog) { static_cast<TFSkany *>(dialog)->chooseScan(0); });
    window.TreeView->setCurrentItem(treeEntry(window, student, certificate));
    window.PodgladNaSkanieCheckBox->click();
    shots.save(&window, QStringLiteral("podglad-na-skanie"));
    window.PodgladNaSkanieCheckBox->click();

    // Import from a class list.
    const QString classList = documents + QStringLiteral("/lista klasy.csv");
    writeClassList(classList);
    prompter.files.push_back(classList);
    shots.modal(QStringLiteral("import"), [&] { window.ToolButton14Click(); }, [](QWidget *dialog) {
        auto *import = static_cast<TFImport *>(dialog);
        import->WczytajPlikButtonClick();
        import->ListaUczniowListBox->setCurrentRow(1);
    });

    // Backups: two saves keep two copies; then the file is in use elsewhere.
    window.Zapisz1Click();
    clock.set(clock.nowUtc().addSecs(3600));
    window.Zapisz1Click();
    shots.modal(QStringLiteral("kopie-zapasowe"), [&] { window.Przywrockopie1Click(); });
    LockOwner other{QStringLiteral("nauczyciel"), QStringLiteral("PRACOWNIA-2"), 4242,
                    QDateTime(QDate(2024, 6, 21), QTime(9, 40, 0))};
    const QString shared = documents + QStringLiteral("/Klasa 3b.kbrp");
    QFile::copy(classFile, shared);
    writeFileAtomically(lockFilePathFor(shared), lockLine(other));
    // Another computer's lock may be held: the question is asked.
    shots.modal(QStringLiteral("plik-w-uzyciu"), [&] { window.openFromCommandLine(shared); });

    // Messages.
    window.session().changed = true;
    shots.modal(QStringLiteral("pytanie-zapisz"), [&] { window.NowyPlikToolButtonClick(); });
    window.session().changed = false;
    window.TreeView->setCurrentItem(nullptr);
    shots.modal(QStringLiteral("brak-wyboru"), [&] { window.DrukujToolButtonClick(); });

    std::printf("%d pictures\n", shots.count() + 1);
    window.session().closeWithoutAsking = true;
    window.close();
    QDir(root).removeRecursively();
    runtime::setPrompter(nullptr);
    runtime::setClock(nullptr);
    return 0;
}
