// A memo of the practical classes page wraps at its width in the editor and
// prints each displayed line on a line of its own: a line the editor filled
// to its edge must print whole in the shipped calibration.
#include "FormFont.h"
#include "PaintSpy.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "editors/LineLimitedMemo.h"
#include "render/CalibrationRenderer.h"
#include "render/DocumentRenderer.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

class PracticalMemoPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void aFullWrappedLinePrintsWhole_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("Wąż MWMW żółw Mmmm WWW wwww ĄĘŚĆ mmm WMWM ŻŹŁ Www wwMM mWmW ŁÓDŹ");
        const QString unbroken = QString(120, QLatin1Char('W'));
        for (const char *memo : {"ZMIENNA_NazwaIAdresJednostki3_STR1_DATA_MEMO", "ZMIENNA_RodzajZajec3_STR1_DATA_MEMO",
                                 "ZMIENNA_Ocena3_STR1_DATA_MEMO"}) {
            QTest::addRow("%s, words", memo) << memo << words + QLatin1Char(' ') + words;
            QTest::addRow("%s, one long word", memo) << memo << unbroken;
            QTest::addRow("%s, small letters", memo) << memo << QString(200, QLatin1Char('m'));
        }
    }

    void aFullWrappedLinePrintsWhole()
    {
        QFETCH(QString, memo);
        QFETCH(QString, text);
        TestEnvironment env;
        env.prepareWorkingFolder();
        Session session;
        DocumentModel &page = session.document(9);
        const ItemDefinition *item = page.definition().item(memo);
        QVERIFY(item && item->wrapsAlways);

        // The memo as the page's editor shows it: its place, the forms' font, wrapping on.
        LineLimitedMemo field(item->lineLimit, nullptr);
        field.setFont(formFont());
        field.resize(item->editorRect.size());
        field.setWordWrap(true);
        field.setPlainText(text);
        const QStringList lines = field.memoLines();
        QCOMPARE(lines.size(), item->lineLimit);
        QVERIFY(page.setLines(memo, lines));

        QCOMPARE(renderDocument(session, 9, kRenderPrint), RenderResult::Drawn);
        PaintSpy spy(session.pages.pageSize());
        replay(session.pages.picture(0), spy);
        for (const QString &line : lines) {
            const QList<PaintEvent> drawn = spy.textsEqual(line); // equal lines print once each
            QCOMPARE(drawn.size(), lines.count(line));
            for (const PaintEvent &e : drawn)
                QVERIFY2(e.clipped && e.textRight() <= e.clip.right() + 0.5,
                         qPrintable(QStringLiteral("%1: %2 wide in %3").arg(line).arg(e.advance).arg(e.clip.width())));
        }
    }
};

QTEST_MAIN(PracticalMemoPrintTest)
#include "tst_practical_memo_print.moc"
