// The scans of the blank forms as a user handles them: "Skany formularzy…"
// stores, shows and removes a page's scan, and "Podgląd na skanie" turns the
// preview onto the scan and is remembered.
#include "MainWindow.h"
#include "render/DocumentPreview.h"
#include "ModalDriver.h"
#include "ScanFormsDialog.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "render/Preview.h"
#include "render/ScanView.h"
#include "system/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

QString writeScan(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage scan(420, 594, QImage::Format_RGB32);
    scan.fill(QColor(245, 240, 225));
    scan.save(path, "PNG");
    return path;
}

} // namespace

class ScanFormsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TFGlowna> window;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        window = std::make_unique<TFGlowna>();
        QVERIFY(window->vFunInicjalizujProgram());
        env->prompter.clear();
    }
    void cleanup()
    {
        window->session().closeWithoutAsking = true;
        window.reset();
        env.reset();
    }

    void theDialogStoresShowsAndRemovesAScan()
    {
        const QString source = writeScan(env->root() + "/skan formularza.png");
        bool checked = false;
        whenShown<TFSkany>([&](TFSkany *dialog) {
            const TFSkany::Row &first = dialog->rows().first();
            QCOMPARE(first.thumbnail->text(), QStringLiteral("brak skanu"));
            QVERIFY(!first.remove->isEnabled());
            env->prompter.answerText(source);
            first.choose->click();
            QVERIFY(QFile::exists(env->workingPath("grafika/skany/klasa1_str1.png")));
            QVERIFY(!first.thumbnail->pixmap().isNull());
            QVERIFY(first.remove->isEnabled());
            env->prompter.answer(MessageAnswer::Yes);
            first.remove->click();
            QVERIFY(!QFile::exists(env->workingPath("grafika/skany/klasa1_str1.png")));
            QCOMPARE(first.thumbnail->text(), QStringLiteral("brak skanu"));
            checked = true;
        });
        window->Skanyformularzy1Click();
        QVERIFY(checked);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Czy na pewno chcesz usunąć skan formularza:\nMEN-I/19/2 świadectwo kl. 1, strona 1 ?"});
    }

    void thePreviewFollowsTheSwitch_data()
    {
        QTest::addColumn<bool>("withScan");
        QTest::addColumn<bool>("onScan");
        QTest::newRow("switch on, page has a scan") << true << true;
        QTest::newRow("switch on, page without a scan") << false << false;
    }

    void thePreviewFollowsTheSwitch()
    {
        QFETCH(bool, withScan);
        QFETCH(bool, onScan);
        if (withScan)
            writeScan(env->workingPath("grafika/skany/klasa1_str1.png"));
        const QString classFile = env->root() + "/klasa.kbrp";
        writeLines(classFile, {block::headerLine("Lis Ewa"), block::kEndLine});
        window->openFromCommandLine(classFile);
        window->TreeView->setCurrentItem(window->TreeView->topLevelItem(0)->child(0));
        const QRectF ordinary(previewRectangle(PageOrientation::Portrait));
        QCOMPARE(window->preview().pageRect(0), ordinary);

        window->PodgladNaSkanieCheckBox->click();
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kScanPreview), settings::kTrue);
        // On the scan: an A4 sheet at 125 dpi, the page where the remembered preset puts it.
        QCOMPARE(window->preview().image(0).size() == sheetPixelSize(true, kScanPreviewDpi), onScan);
        QCOMPARE(window->preview().pageRect(0) != ordinary, onScan);
        QCOMPARE(window->Image1->pixmap().size(), window->preview().image(0).size());

        window->PodgladNaSkanieCheckBox->click();
        QCOMPARE(strFunWczytajDanaZPlikuUstawien(settings::kScanPreview), settings::kFalse);
        QCOMPARE(window->preview().pageRect(0), ordinary);
        QVERIFY(env->prompter.messageTexts().isEmpty());
    }
};

QTEST_MAIN(ScanFormsTest)
#include "tst_scan_forms.moc"
