// A memo wraps at its width in the editor and prints each displayed line on
// a line of its own: a line of ordinary prose that the editor filled to its
// edge must print whole in the shipped calibration, for every memo of every
// document. (Texts of unusually wide letters may still be too wide: the
// overflow check tells the user before printing.)
#include "Session.h"
#include "SpyPages.h"
#include "TestEnvironment.h"
#include "editors/LineLimitedMemo.h"
#include "render/DocumentRenderer.h"
#include "render/MemoSample.h"
#include "system/Fonts.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

class MemoLinesPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void aFullWrappedLinePrintsWhole_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        for (const DocumentDefinition &definition : documentCatalogue())
            for (const ItemDefinition &item : definition.items)
                if (item.isMemo()) {
                    QTest::addRow("%s %s, prose", qPrintable(definition.formName), qPrintable(item.name))
                        << definition.index << item.name << memoSampleProse();
                    QTest::addRow("%s %s, small letters", qPrintable(definition.formName), qPrintable(item.name))
                        << definition.index << item.name << QString(1000, QLatin1Char('m'));
                }
    }

    void aFullWrappedLinePrintsWhole()
    {
        QFETCH(int, document);
        QFETCH(QString, memo);
        QFETCH(QString, text);
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        DocumentModel &model = session.document(document);
        const ItemDefinition *item = model.definition().item(memo);
        QVERIFY(item);

        // The memo as its editor shows it: its place, the forms' font, wrapping on.
        LineLimitedMemo field(item->lineLimit, nullptr);
        field.setFont(formFont());
        field.resize(item->editorRect.size());
        field.setWordWrap(true);
        field.setPlainText(text);
        const QStringList lines = field.memoLines();
        QCOMPARE(lines.size(), item->lineLimit);
        QVERIFY(model.setLines(memo, lines));

        const SpyPages printed = renderOntoSpies({.document = &model, .mode = RenderMode::Print});
        QVERIFY(printed.result.drawn);
        for (const TextOverflow &overflow : printed.result.overflows)
            QVERIFY2(!overflow.recordName.startsWith(memo),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4").arg(overflow.recordName, overflow.text)
                                    .arg(overflow.widthNeeded).arg(overflow.widthAvailable)));
        // And on the page: every line drawn whole inside its box.
        const int page = memo.contains(QLatin1String("_STR2_")) && model.definition().pageCount == 2 ? 1 : 0;
        double widest = 0;
        double box = 0;
        for (const QString &line : lines) {
            QList<PaintEvent> drawn; // equal lines print once each
            for (const PaintEvent &e : printed.events(page))
                if (e.kind == PaintEvent::Kind::Text && e.text == line)
                    drawn << e;
            QCOMPARE(drawn.size(), lines.count(line));
            for (const PaintEvent &e : drawn) {
                QVERIFY2(e.clipped && e.textRight() <= e.clip.right() + 0.5,
                         qPrintable(QStringLiteral("%1: %2 wide in %3").arg(line).arg(e.advance).arg(e.clip.width())));
                widest = std::max(widest, e.advance);
                box = e.clip.width();
            }
        }
        qInfo("widest line %.0f of %.0f units (%.1f%% to spare)", widest, box, 100 * (box - widest) / box);
    }
};

QTEST_MAIN(MemoLinesPrintTest)
#include "tst_memo_lines_print.moc"
