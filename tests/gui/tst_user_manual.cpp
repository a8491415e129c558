// The user manual keeps up with the program: every menu entry and tool bar
// button of the main window is explained in it, every command of the
// command-line tool too, and every picture and page it links is there.
#include "MainWindowTestBase.h"
#include "usage/CommandLineUsage.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

const QDir kManual(QStringLiteral(KREVOL_MANUAL_DIR));

QString pageSource(const QString &page)
{
    QFile file(kManual.filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a reader sees of a page: the text without tags and entities, one
// blank between words.
QString readableText(const QString &html)
{
    QString text = html;
    // Removes script and style elements together with their contents. The non-greedy match and the
    // \1 back-reference close each block at its own end tag, so text between two blocks is kept,
    // and the dot option lets a block span lines.
    text.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Each tag becomes a blank rather than nothing, so words on either side of a tag stay apart;
    // simplified() below collapses the extra blanks.
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // &amp; is decoded last, so "&amp;lt;" reads as the text "&lt;" and is not decoded a second
    // time into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.simplified();
}

QStringList pages()
{
    // Only .html files directly in the manual folder, sorted by name; pictures in subfolders are
    // not pages.
    return kManual.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString wholeManual()
{
    QString text;
    // A blank goes between pages so the last word of one page never joins the first word of the
    // next.
    for (const QString &page : pages())
        text += readableText(pageSource(page)) + QLatin1Char(' ');
    return text;
}

QStringList attributeValues(const QString &html, const QString &attribute)
{
    QStringList values;
    // Collects every double-quoted value of the attribute, in order of appearance; duplicates are
    // kept.
    QRegularExpressionMatchIterator it =
        QRegularExpression(attribute + QStringLiteral("=\"([^\"]*)\"")).globalMatch(html);
    while (it.hasNext())
        values << it.next().captured(1);
    return values;
}

QStringList menuTexts(const QMenu *menu)
{
    // The menu's own title comes first. Ampersands are removed because mnemonic markers do not
    // appear in the manual's text.
    QStringList texts{menu->title().remove(QLatin1Char('&'))};
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // Submenus are entered recursively, so their titles and entries are collected too.
        if (action->menu())
            texts << menuTexts(action->menu());
        else
            texts << action->text().remove(QLatin1Char('&'));
    }
    return texts;
}

} // namespace

class UserManualTest : public MainWindowTestBase
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(openMainWindow()); }
    void cleanup() { closeMainWindow(); }

    void everyMenuEntryAndToolBarButtonIsExplained()
    {
        // The whole manual is one text, so an entry explained on any page counts.
        const QString manual = wholeManual();
        QStringList texts;
        for (const QAction *title : window->menuBar()->actions())
            texts << menuTexts(title->menu());
        // mid(1) drops the first element, the popup menu's own title, and keeps its entries.
        texts << menuTexts(window->TreeViewPopupMenu).mid(1);
        // Tool buttons are matched by their tooltip; a button without one adds nothing.
        for (const QToolButton *button : window->findChild<QToolBar *>()->findChildren<QToolButton *>())
            if (!button->toolTip().isEmpty())
                texts << button->toolTip();
        for (const QCheckBox *box : window->findChild<QToolBar *>()->findChildren<QCheckBox *>())
            texts << box->text().remove(QLatin1Char('&'));
        // Guards against the check passing because no texts were collected.
        QVERIFY(texts.size() > 40);
        QStringList missing;
        for (const QString &text : texts)
            if (!manual.contains(text))
                missing << text;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }

    void everyCommandOfTheCommandLineIsExplained()
    {
        const QString page = readableText(pageSource(QStringLiteral("wiersz-polecen.html")));
        for (const CommandUsage &command : commandLineToolUsage().commands)
            QVERIFY2(page.contains(command.name), qPrintable(command.name));
    }

    void everyLinkedPictureAndPageIsThere()
    {
        QSet<QString> pictures;
        // index.html is seeded as linked because it is the entry page.
        QSet<QString> linkedPages{QStringLiteral("index.html")};
        for (const QString &page : pages()) {
            const QString html = pageSource(page);
            QVERIFY2(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">")), qPrintable(page));
            QVERIFY2(html.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(page));
            for (const QString &source : attributeValues(html, QStringLiteral("src"))) {
                QVERIFY2(QFileInfo(kManual.filePath(source)).isFile(), qPrintable(page + ": " + source));
                pictures << source;
            }
            for (const QString &link : attributeValues(html, QStringLiteral("href"))) {
                if (link.startsWith(QLatin1String("http")))
                    continue;
                // For "opcje.html#druk", the target is "opcje.html" and the anchor is "druk". The
                // anchor must then appear as id="druk" in the target's source.
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                const QString anchor = link.section(QLatin1Char('#'), 1);
                QVERIFY2(QFileInfo(kManual.filePath(target)).isFile(), qPrintable(page + ": " + link));
                if (!anchor.isEmpty())
                    QVERIFY2(pageSource(target).contains(QStringLiteral("id=\"") + anchor + QLatin1Char('"')),
                             qPrintable(page + ": " + link));
                // Only pages count as linked; links to other files are only checked to exist.
                if (target.endsWith(QLatin1String(".html")))
                    linkedPages << target;
            }
        }
        // Every page is reached from another one, every picture shown somewhere.
        for (const QString &page : pages())
            QVERIFY2(linkedPages.contains(page), qPrintable(page + " is linked from no page"));
        // Each file directly in obrazy must appear among the src values as exactly "obrazy/" plus
        // its name.
        for (const QString &picture : QDir(kManual.filePath(QStringLiteral("obrazy"))).entryList(QDir::Files))
            QVERIFY2(pictures.contains(QStringLiteral("obrazy/") + picture), qPrintable(picture + " is shown nowhere"));
    }
};

QTEST_MAIN(UserManualTest)
#include "tst_user_manual.moc"
