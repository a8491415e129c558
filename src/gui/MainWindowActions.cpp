// The main window's tool bar, main menu and the tree's pop-up menu.
#include "MainWindow.h"
#include "ToolbarIcons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace krevol {

namespace {

using Handler = void (TFGlowna::*)();

// Each tool bar button is described by its object name, its tooltip, its picture and the TFGlowna
// slot its click calls. buildToolBar walks an array of these in order, so the array's order is the
// order of the buttons on the bar.
struct ToolButtonSpec
{
    const char *name;
    const char *hint;
    ToolbarPicture picture;
    Handler handler;
};

// Each menu line for addMenu is described here. A caption of "-" makes a separator and the other
// fields are ignored, which is why separator entries pass a null handler. An entry without a name
// gets no object name, so findChild cannot reach its action.
struct MenuEntry
{
    const char *caption; // "-" is a separator
    Handler handler;
    const char *name = nullptr;
    const char *shortcut = nullptr; // shown beside the caption
};

// The keys of the commands, the same in the main menu and the tree's menu.
const char *const kNewFileKey = "Ctrl+N";
const char *const kOpenFileKey = "Ctrl+O";
const char *const kSaveKey = "Ctrl+S";
const char *const kSaveAsKey = "Ctrl+Shift+S";
const char *const kQuitKey = "Ctrl+Q";
const char *const kAddStudentKey = "Ins";
const char *const kEditStudentKey = "F2";
const char *const kDeleteStudentKey = "Del";
const char *const kPrintKey = "Ctrl+P";
const char *const kPrintClassKey = "Ctrl+Shift+P";
const char *const kManualKey = "F1";

// A menu bar's menu works its keys in the whole window; the tree's pop-up
// menu only shows them (and takes them while it is open), so no key has two
// commands at once.
enum class KeyScope { Window, MenuOnly };

// Adds the entries in their given order and connects each action's triggered signal to the entry's
// handler on window. With KeyScope::MenuOnly a shortcut gets Qt::WidgetShortcut and fires only
// while the menu itself has the focus. The menu bar's copies of the same keys stay the window-wide
// ones.
void addMenu(QMenu *menu, std::initializer_list<MenuEntry> entries, TFGlowna *window,
             KeyScope scope = KeyScope::Window)
{
    for (const MenuEntry &entry : entries) {
        // A separator skips the rest of the loop body, so its null handler is never connected.
        if (QLatin1String(entry.caption) == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(entry.caption));
        // buildMenus later looks up four of the pop-up's actions by these names.
        if (entry.name)
            action->setObjectName(QLatin1String(entry.name));
        if (entry.shortcut) {
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
            action->setShortcutContext(scope == KeyScope::Window ? Qt::WindowShortcut : Qt::WidgetShortcut);
        }
        // The connection's context is window, so it is dropped when the window is destroyed.
        QObject::connect(action, &QAction::triggered, window, entry.handler);
    }
}

} // namespace

// Builds two bars, "ToolBar1" with twelve command buttons and "ToolBar2" with the preview's two
// check boxes. arrangeToolBars finds the bars by these exact names.
void TFGlowna::buildToolBar()
{
    // The Help button shares its slot with "Instrukcja obsługi" in the menu. ToolButton14 is given
    // an empty tooltip.
    static const ToolButtonSpec buttons[] = {
        {"NowyPlikToolButton", "Nowy plik świadectw", ToolbarPicture::NewFile, &TFGlowna::NowyPlikToolButtonClick},
        {"OtworzPlikToolButton", "Otwórz plik z świadectwami", ToolbarPicture::OpenFile, &TFGlowna::OtworzPlikToolButtonClick},
        {"SaveButton", "Zapisz", ToolbarPicture::Save, &TFGlowna::Zapisz1Click},
        {"ToolButton11", "Szablon danych szkoły", ToolbarPicture::SchoolTemplate, &TFGlowna::Szablondanychszkoy1Click},
        {"DodajUczniaToolButton", "Dodaj nowego ucznia", ToolbarPicture::AddStudent, &TFGlowna::DodajUczniaToolButtonClick},
        {"EdytujDaneUczniaToolButton", "Edytuj dane wybranego ucznia", ToolbarPicture::EditStudent,
         &TFGlowna::EdytujDaneUczniaToolButtonClick},
        {"UsunUczniaToolButton", "Usuń dane wybranego ucznia", ToolbarPicture::DeleteStudent, &TFGlowna::UsunUczniaToolButtonClick},
        {"EdytujSwiadectwoToolButton", "Edytuj wybrane świadectwo / dokument", ToolbarPicture::EditDocument,
         &TFGlowna::EdytujSwiadectwoToolButtonClick},
        {"DrukujToolButton", "Drukuj świadectwo / dokument", ToolbarPicture::Print, &TFGlowna::DrukujToolButtonClick},
        {"PomocToolButton", "Pomoc", ToolbarPicture::Help, &TFGlowna::Instrukcjaobsugi1Click},
        {"KontaktButton", "Wyślij wiadomość", ToolbarPicture::Contact, &TFGlowna::KontaktButtonClick},
        {"ToolButton14", "", ToolbarPicture::Import, &TFGlowna::ToolButton14Click},
    };
    QToolBar *toolBar = fixedToolBar(QStringLiteral("ToolBar1"));
    for (const ToolButtonSpec &spec : buttons) {
        auto *button = new QToolButton(toolBar);
        button->setObjectName(QLatin1String(spec.name));
        button->setIcon(toolbarIcon(spec.picture));
        button->setToolTip(QString::fromUtf8(spec.hint));
        // Each button is 41×39 around a 32×32 icon, the same 39-pixel height the check boxes get
        // as a minimum.
        button->setFixedSize(41, 39);
        button->setIconSize(QSize(32, 32));
        connect(button, &QToolButton::clicked, this, spec.handler);
        toolBar->addWidget(button);
        // A separator follows every button, the last one included.
        toolBar->addSeparator();
    }
    // The preview's two options have a bar of their own: on a narrow window it
    // goes to a second row instead of hiding behind the bar's "››".
    toolBar = fixedToolBar(QStringLiteral("ToolBar2"));
    WykreskujPusteCheckBox = new QCheckBox(QStringLiteral("Wykreskuj puste pola"), toolBar);
    WykreskujPusteCheckBox->setObjectName(QStringLiteral("WykreskujPusteCheckBox"));
    // The box starts ticked. Its slot hangs on clicked, which a programmatic setChecked does not
    // emit, so no slot runs during construction.
    WykreskujPusteCheckBox->setChecked(true);
    WykreskujPusteCheckBox->setMinimumSize(141, 39);
    connect(WykreskujPusteCheckBox, &QCheckBox::clicked, this, &TFGlowna::WykreskujPusteCheckBoxClick);
    toolBar->addWidget(WykreskujPusteCheckBox);
    PodgladNaSkanieCheckBox = new QCheckBox(QStringLiteral("Podgląd na skanie"), toolBar);
    PodgladNaSkanieCheckBox->setObjectName(QStringLiteral("PodgladNaSkanieCheckBox"));
    PodgladNaSkanieCheckBox->setToolTip(
        QStringLiteral("Podgląd na skanie czystego formularza, w miejscu, w którym drukarka położy wydruk"));
    PodgladNaSkanieCheckBox->setMinimumHeight(39);
    connect(PodgladNaSkanieCheckBox, &QCheckBox::clicked, this, &TFGlowna::PodgladNaSkanieCheckBoxClick);
    toolBar->addWidget(PodgladNaSkanieCheckBox);
}

// Adds a bar to the window that cannot be moved or floated. Its show/hide action is made
// invisible.
QToolBar *TFGlowna::fixedToolBar(const QString &name)
{
    auto *toolBar = addToolBar(name);
    toolBar->setObjectName(name);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->toggleViewAction()->setVisible(false);
    return toolBar;
}

// Puts both bars on one row when their size hints fit the window width. For example, 600 + 250 =
// 850 fits a 900-pixel window, but an 800-pixel window gets a break before ToolBar2. If either bar
// is not built yet, it does nothing.
void TFGlowna::arrangeToolBars()
{
    auto *commands = findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    auto *options = findChild<QToolBar *>(QStringLiteral("ToolBar2"));
    if (!commands || !options)
        return;
    const bool oneRow = commands->sizeHint().width() + options->sizeHint().width() <= width();
    // A break is present exactly when the bars should be on one row or absent when they should
    // not. Only in that mismatched case is the break removed or inserted, so a repeated call with
    // the same width changes nothing.
    if (oneRow == toolBarBreak(options))
        oneRow ? removeToolBarBreak(options) : insertToolBarBreak(options);
}

// Menus call the same slots as the tool buttons, so a command acts alike from the bar, the menu
// bar and the pop-up. The keys come from the shared constants above.
void TFGlowna::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // The menu titles take Alt + their underlined letter.
    addMenu(menuBar()->addMenu(QStringLiteral("&Plik")),
            {{"Nowy plik", &TFGlowna::NowyPlikToolButtonClick, nullptr, kNewFileKey},
             {"Otwórz plik", &TFGlowna::OtworzPlikToolButtonClick, nullptr, kOpenFileKey},
             {"-", nullptr},
             {"Zapisz", &TFGlowna::Zapisz1Click, "Zapisz1", kSaveKey},
             {"Zapisz jako", &TFGlowna::Zapiszjako1Click, "Zapiszjako1", kSaveAsKey},
             {"Przywróć kopię zapasową…", &TFGlowna::Przywrockopie1Click, "Przywrockopie1"},
             {"-", nullptr},
             {"Szablon danych szkoły", &TFGlowna::Szablondanychszkoy1Click, "Szablondanychszkoy1"},
             {"-", nullptr},
             {"Koniec", &TFGlowna::Koniec1Click, "Koniec1", kQuitKey}},
            this);
    addMenu(menuBar()->addMenu(QStringLiteral("&Uczniowie")),
            {{"Dodaj nowego ucznia", &TFGlowna::DodajUczniaToolButtonClick, nullptr, kAddStudentKey},
             {"Edytuj dane wybranego ucznia", &TFGlowna::EdytujDaneUczniaToolButtonClick, nullptr, kEditStudentKey},
             {"Usuń wybranego ucznia", &TFGlowna::UsunUczniaToolButtonClick, nullptr, kDeleteStudentKey}},
            this);
    addMenu(menuBar()->addMenu(QStringLiteral("Ś&wiadectwa")),
            {{"Edytuj wybrane świadectwo / dokument", &TFGlowna::EdytujSwiadectwoToolButtonClick},
             {"Drukuj wybrane świadectwo", &TFGlowna::DrukujToolButtonClick, nullptr, kPrintKey},
             {"Drukuj dla całej klasy…", &TFGlowna::DrukujKlaseClick, "Drukujdlacaejklasy1", kPrintClassKey}},
            this);
    addMenu(menuBar()->addMenu(QStringLiteral("U&stawienia")),
            {{"Formatowanie podstawowe ( tylko zmienne )", &TFGlowna::Formatowaniewiadectwapodstawowe1Click,
              "Formatowaniewiadectwapodstawowe1"},
             {"Formatowanie zaawansowane ( wszystkie obiekty )", &TFGlowna::Ustawieniaczcionki1Click, "Ustawieniaczcionki1"},
             {"-", nullptr},
             {"Wyrównanie drukarki…", &TFGlowna::Wyrownaniedrukarki1Click, "Wyrownaniedrukarki1"},
             {"Skany formularzy…", &TFGlowna::Skanyformularzy1Click, "Skanyformularzy1"}},
            this);
    addMenu(menuBar()->addMenu(QStringLiteral("P&omoc")),
            {{"O programie", &TFGlowna::Oprogramie1Click, "Oprogramie1"},
             {"Sprawdź czy jest nowa wersja", &TFGlowna::Sprawdczyjestnowawersja1Click, "Sprawdczyjestnowawersja1"},
             {"-", nullptr},
             {"Instrukcja obsługi", &TFGlowna::Instrukcjaobsugi1Click, "Instrukcjaobsugi1", kManualKey},
             {"-", nullptr},
             {"Wyślij wiadomość", &TFGlowna::KontaktButtonClick},
             {"-", nullptr},
             {"Logi programu", &TFGlowna::Logiprogramu1Click, "Logiprogramu1"},
             {"-", nullptr},
             {"Kronika Webowa", &TFGlowna::KronikaWebowa1Click, "KronikaWebowa1"}},
            this);

    // The pop-up is owned by the window. Its keys are MenuOnly, so Ins, F2, Del, Ctrl+P and
    // Ctrl+Shift+P keep a single window-wide command each, from the menu bar.
    TreeViewPopupMenu = new QMenu(this);
    TreeViewPopupMenu->setObjectName(QStringLiteral("TreeViewPopupMenu"));
    addMenu(TreeViewPopupMenu,
            {{"Dodaj ucznia", &TFGlowna::DodajUczniaToolButtonClick, nullptr, kAddStudentKey},
             {"Edytuj dane ucznia", &TFGlowna::EdytujDaneUczniaToolButtonClick, "Edytujdaneucznia1", kEditStudentKey},
             {"Usuń dane ucznia", &TFGlowna::UsunUczniaToolButtonClick, "Usudaneucznia1", kDeleteStudentKey},
             {"-", nullptr},
             {"Edytuj wybrane świadectwo", &TFGlowna::EdytujSwiadectwoToolButtonClick, "Edytujdokument1"},
             {"-", nullptr},
             {"Drukuj wybrane świadectwo", &TFGlowna::DrukujToolButtonClick, "Drukujwybranewiadectwo2", kPrintKey},
             {"Drukuj dla całej klasy…", &TFGlowna::DrukujKlaseClick, "Drukujdlacaejklasy2", kPrintClassKey}},
            this, KeyScope::MenuOnly);
    // QMenu::addAction parents each action to the menu, so findChild on it finds them. These
    // lookups depend on the names given in the entries above, and renaming one leaves its member
    // null.
    Edytujdaneucznia1 = TreeViewPopupMenu->findChild<QAction *>(QStringLiteral("Edytujdaneucznia1"));
    Usudaneucznia1 = TreeViewPopupMenu->findChild<QAction *>(QStringLiteral("Usudaneucznia1"));
    Edytujdokument1 = TreeViewPopupMenu->findChild<QAction *>(QStringLiteral("Edytujdokument1"));
    Drukujwybranewiadectwo2 = TreeViewPopupMenu->findChild<QAction *>(QStringLiteral("Drukujwybranewiadectwo2"));
}

void TFGlowna::installTreeKeys()
{
    // From here on the tree's events pass through eventFilter before the tree sees them.
    TreeView->installEventFilter(this);
}

bool TFGlowna::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a student edits the student's data, on a document opens its
    // editor; the blank line between them takes no key.
    if (watched == TreeView && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries KeypadModifier, which is masked off so both Enter keys
        // match. Enter with Shift, Ctrl or Alt falls through to the tree. With no current item
        // nothing is intercepted.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && TreeView->currentItem()) {
            // A selected document opens its editor. A top-level item, a student, opens the
            // student's data. Any other item gets no command, but the key is still consumed by the
            // return true below, so the tree never handles it.
            if (!strFunWybranyElement(Selected::Document).isEmpty())
                EdytujSwiadectwoToolButtonClick();
            else if (!TreeView->currentItem()->parent())
                EdytujDaneUczniaToolButtonClick();
            return true;
        }
    }
    // Other objects and other event types get the base class's handling.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace krevol
