// Every window on the smallest screen a school office still has, 1024 x 768:
// the window lies on the screen, and every button a user needs is on it and
// shown whole, not scrolled away inside the window. The main tool bar keeps
// every command in reach on that screen at 125 % scale too.
#include "DialogPrompter.h"
#include "EveryDialog.h"
#include "MainWindowTestBase.h"
#include "OffscreenScreen.h"
#include "datafile/StudentBlock.h"
#include "update/DetachedTasks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace krevol;
using namespace krevol::test;

namespace {

constexpr QSize kSmallScreen(1024, 768);

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of `widget` a user sees: its rectangle cut by every widget it lies
// in (a scroll area's viewport cuts what is scrolled away), in global pixels.
QRect shownPart(const QWidget *widget)
{
    QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        shown &= QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size());
        if (holder->isWindow())
            break;
    }
    return shown;
}

QString cutCaption(QWidget *window);

// The scroll area `widget` scrolls in, if any, below `window`.
QAbstractScrollArea *scrolledIn(const QWidget *widget, const QWidget *window)
{
    for (QWidget *holder = widget->parentWidget(); holder && holder != window; holder = holder->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(holder); area && holder != widget->parentWidget())
            return area;
    return nullptr;
}

// What keeps `window` from being used on its screen, or a caption of it cut;
// empty when nothing does.
// A button on the rows of a list scrolls with them: the list must be shown
// whole instead, with its scroll bars; with `noScrolling` the window shows all
// its buttons without any scrolling.
QString whatDoesNotFit(QWidget *window, bool noScrolling = false)
{
    const QRect available = window->screen()->availableGeometry();
    if (!available.contains(window->frameGeometry()))
        return QStringLiteral("the window %1 is off the screen %2")
            .arg(describe(window->frameGeometry()), describe(available));
    QList<QWidget *> buttons;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        buttons << button;
    for (QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>())
        buttons << box;
    for (QWidget *button : buttons) {
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        if (QAbstractScrollArea *area = scrolledIn(button, window); area && !noScrolling)
            button = area;
        const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QString name = button->objectName().isEmpty() ? QString::fromLatin1(button->metaObject()->className())
                                                            : button->objectName();
        const auto *captioned = qobject_cast<QAbstractButton *>(button);
        const QString label = name + (captioned ? QStringLiteral(" \"") + captioned->text() + QLatin1Char('"') : QString());
        if (!available.contains(whole))
            return label + QStringLiteral(" is off the screen at ") + describe(whole);
        if (shownPart(button) != whole)
            return label + QStringLiteral(" is cut to ") + describe(shownPart(button)) + QStringLiteral(" of ")
                + describe(whole);
    }
    return cutCaption(window);
}

// The first caption of `window` shown cut: a label, a button's or a group
// box's text narrower or lower than its text needs; empty when none is.
QString cutCaption(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        // What the text takes in the label's font: its lines, wrapped at the label's width when it wraps.
        const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
        QSize needed(label->width(), label->heightForWidth(label->width()));
        if (!label->wordWrap()) {
            const QStringList lines = text.split(QLatin1Char('\n'));
            needed = QSize(0, label->fontMetrics().height() + int(lines.size() - 1) * label->fontMetrics().lineSpacing());
            for (const QString &line : lines)
                needed.setWidth(std::max(needed.width(), label->fontMetrics().horizontalAdvance(line)));
        }
        if (label->width() < needed.width() || label->height() < needed.height())
            return QStringLiteral("label \"%1\" %2x%3 needs %4x%5")
                .arg(text).arg(label->width()).arg(label->height()).arg(needed.width()).arg(needed.height());
    }
    // A caption's text stands clear of the fields and buttons beside it (the
    // captions of a form's page picture are placed by the form's own rules).
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() || !label->parentWidget()
            || label->parentWidget()->objectName().startsWith(QLatin1String("Image")))
            continue;
        const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
        const QRect inked = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                QSize(label->fontMetrics().horizontalAdvance(text), label->height()),
                                                label->geometry());
        for (QWidget *beside : label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (beside == label || qobject_cast<QLabel *>(beside) || !beside->isVisibleTo(window))
                continue;
            if (inked.intersects(beside->geometry()))
                return QStringLiteral("label \"%1\" runs into %2").arg(text, beside->objectName());
        }
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        const int textWidth = button->fontMetrics().horizontalAdvance(shown);
        if (button->width() < textWidth + 4)
            return QStringLiteral("button \"%1\" %2 wide needs %3").arg(shown).arg(button->width()).arg(textWidth + 4);
    }
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window))
            continue;
        const int textWidth = box->fontMetrics().horizontalAdvance(box->title());
        if (box->width() < textWidth + 8)
            return QStringLiteral("group \"%1\" %2 wide needs %3").arg(box->title()).arg(box->width()).arg(textWidth + 8);
    }
    return QString();
}

// With KREVOL_SHOTS set, a picture of each window to look at goes there, named by the row.
void savePicture(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("KREVOL_SHOTS"))
        return;
    QString name = QString::fromUtf8(QTest::currentDataTag());
    name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(':'));
    window->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class SmallScreenTest : public EveryDialogTestBase
{
    Q_OBJECT

    void showOnTheScreen(QWidget *shown)
    {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // A window placed or sized once shown settles after its events.
        QApplication::processEvents();
        savePicture(shown);
    }

private slots:
    void initTestCase()
    {
        // In device pixels: a run under QT_SCALE_FACTOR looks at the same screen at that scale.
        const QScreen *screen = QGuiApplication::primaryScreen();
        QCOMPARE((QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio()).toSize(), kSmallScreen);
    }
    void init() { QVERIFY(openClassOfOne()); }
    void cleanup() { closeClass(); }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("noScrolling");
        QTest::newRow("main window") << "TFGlowna" << false;
        QTest::newRow("question: Nowe ustawienia") << "Nowe ustawienia" << false;
        // The calibration editor's group buttons are in reach without scrolling past its lists.
        for (const DialogMaker &dialog : dialogs())
            QTest::newRow(qPrintable(dialog.first)) << dialog.first << (dialog.first == QLatin1String("TFKalibracja"));
    }

    void everyWindowFitsTheScreen()
    {
        QFETCH(QString, form);
        QFETCH(bool, noScrolling);
        if (form == QLatin1String("TFGlowna")) {
            showOnTheScreen(window.get());
            const QString problem = whatDoesNotFit(window.get());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        if (form == QLatin1String("Nowe ustawienia")) {
            // The name question of a new margin preset, asked as the print dialog asks it.
            QString problem = QStringLiteral("not shown");
            QTimer::singleShot(0, this, [&problem] {
                QWidget *question = QApplication::activeModalWidget();
                if (!question)
                    return;
                savePicture(question);
                problem = whatDoesNotFit(question);
                static_cast<QDialog *>(question)->reject();
            });
            DialogPrompter().inputText(form, QStringLiteral("Nazwa"), QStringLiteral("marginesy"));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        for (const DialogMaker &maker : dialogs()) {
            if (maker.first != form)
                continue;
            std::unique_ptr<QDialog> dialog(maker.second());
            showOnTheScreen(dialog.get());
            const QString problem = whatDoesNotFit(dialog.get(), noScrolling);
            // The update form's download reports to it until it ends.
            QVERIFY(waitForDetachedTasks(30000));
            QApplication::processEvents();
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        QFAIL("no such window");
    }

    void theToolBarShowsEveryCommandAt125Percent()
    {
        // 125 % of a 1024 x 768 screen leaves a window 819 logical pixels wide.
        window->show();
        window->resize(kSmallScreen.width() * 4 / 5, kSmallScreen.height() * 4 / 5);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        const QList<QToolBar *> toolBars = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(!toolBars.isEmpty());
        int commands = 0;
        for (QToolBar *toolBar : toolBars)
            for (QAction *action : toolBar->actions()) {
                QWidget *shown = toolBar->widgetForAction(action);
                if (action->isSeparator() || !shown)
                    continue;
                ++commands;
                QVERIFY2(shown->isVisible(), qPrintable(shown->objectName() + " is behind the extension button"));
                QVERIFY2(shownPart(shown) == QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size()),
                         qPrintable(shown->objectName() + " is cut"));
            }
        // Twelve commands and the preview's two options.
        QCOMPARE(commands, 14);
    }
};

KREVOL_TEST_MAIN_ON_SCREEN(SmallScreenTest, 1024, 768, true)
#include "tst_small_screen.moc"
