// Replays every stored fuzz input (the seed corpus and each input that ever
// broke a parser) through the same entry points libFuzzer drives.
#include "FuzzTargets.h"

#include <QDirIterator>
#include <QtTest>

using namespace krevol::fuzz;

class FuzzCorpusTest : public QObject
{
    Q_OBJECT
private slots:
    // prepareFuzzing creates the application object itself, which is why this test uses the
    // appless main.
    void initTestCase() { prepareFuzzing(); }

    void everyStoredInputPasses_data()
    {
        QTest::addColumn<QString>("target");
        for (const FuzzTarget &target : fuzzTargets())
            QTest::newRow(target.name) << QString::fromLatin1(target.name);
    }

    // Each file in corpus/<target> and crashes/<target> is run once. A broken promise aborts the
    // whole test process rather than failing only this row, and a folder that does not exist
    // simply yields no files.
    void everyStoredInputPasses()
    {
        QFETCH(QString, target);
        const FuzzTarget *entry = fuzzTargetNamed(target);
        int inputs = 0;
        for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("crashes")}) {
            QDirIterator it(QStringLiteral(KREVOL_FUZZ_DIR "/") + folder + QLatin1Char('/') + target, QDir::Files);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                entry->run(file.readAll());
                ++inputs;
            }
        }
        // The check passes when either folder holds at least one file.
        QVERIFY2(inputs > 0, "every target has a seed corpus");
    }
};

QTEST_APPLESS_MAIN(FuzzCorpusTest)
#include "tst_fuzz_corpus.moc"
