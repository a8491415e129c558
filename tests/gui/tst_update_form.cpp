// The update as a user meets it: "Sprawdź czy jest nowa wersja" on a
// background thread, the question on the GUI thread, the update form shown by
// AktualizacjaTimer, and the download from a real HTTPS server on 127.0.0.1.
#include "LocalUpdateServer.h"
#include "MainWindowTestBase.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "UpdateForm.h"
#include "update/DetachedTasks.h"
#include "update/UpdateCheck.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QtEndian>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

class UpdateFormTest : public MainWindowTestBase
{
    Q_OBJECT
private:
    std::unique_ptr<LocalUpdateServer> http;

    void serveInstaller(bool goodSignature)
    {
        QByteArray version(12, '\0');
        qToLittleEndian<qint32>(2, version.data());
        http->put(kVersionFilePath, version);
        const QByteArray installer(1050, 'i');
        http->put(kInstallerPath, installer);
        QByteArray signature = http->sign(installer);
        if (!goodSignature)
            signature[0] = char(signature[0] ^ 1);
        http->put(kInstallerPath + ".sig", signature);
    }

    // "Sprawdź czy jest nowa wersja" answered Yes: `look` runs on the update
    // form, from inside its modal loop, once the download has ended.
    void onceTheDownloadEnds(const std::function<void(TFAktualizacja *)> &look)
    {
        env->prompter.answer(MessageAnswer::Yes);
        bool looked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *form = qobject_cast<TFAktualizacja *>(QApplication::activeModalWidget());
            if (!form || !form->ZamknijButton->isEnabled())
                return;
            poll.stop();
            looked = true;
            look(form);
        });
        poll.start(50);
        window->Sprawdczyjestnowawersja1Click();
        QTRY_VERIFY_WITH_TIMEOUT(looked, 20000);
        QTRY_VERIFY(!window->updateForm()->isVisible());
    }

    QString updateStatus() const
    {
        return window->findChild<QLabel *>(QStringLiteral("AktualizacjaStatusLabel"))->text();
    }

private slots:
    void initTestCase()
    {
        http = std::make_unique<LocalUpdateServer>();
        QVERIFY(http->start());
    }
    void cleanupTestCase() { http.reset(); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        window = std::make_unique<TFGlowna>();
        window->setUpdateServer(http->server());
        QVERIFY(window->vFunInicjalizujProgram());
        releaseUpdateForm();
    }
    void cleanup()
    {
        closeMainWindow();
    }

    void theMenuCheckOpensTheFormAndTheDownloadFillsTheGauge_data()
    {
        QTest::addColumn<bool>("goodSignature");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("button");
        QTest::newRow("signed") << true << "Pobieranie nowej wersji programu" << "Uruchom";
        QTest::newRow("bad signature") << false << "Błąd weryfikacji pobranego pliku" << "Zamknij";
    }
    void theMenuCheckOpensTheFormAndTheDownloadFillsTheGauge()
    {
        QFETCH(bool, goodSignature);
        QFETCH(QString, status);
        QFETCH(QString, button);
        serveInstaller(goodSignature);
        onceTheDownloadEnds([&](TFAktualizacja *form) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Aktualizacja"));
            QCOMPARE(form->AWersjaLabel->text(), QStringLiteral("1.1.4"));
            QCOMPARE(form->NWersjaLabel->text(), QStringLiteral("2.0.0"));
            QCOMPARE(form->StatusLabel->text(), status);
            QCOMPARE(form->ZamknijButton->text(), button);
            if (qEnvironmentVariableIsSet("KREVOL_SHOTS")) // a picture to look at
                form->grab().save(qEnvironmentVariable("KREVOL_SHOTS") + "/update-" + button + ".png");
            if (goodSignature) {
                QCOMPARE(form->Postep->maximum(), 1050);
                QCOMPARE(form->Postep->value(), 1050);
                form->reject(); // looked at; the installer is not started here
            } else {
                form->ZamknijButton->click();
            }
        });
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Nowa wersja"));
        QCOMPARE(QFile::exists(env->workingPath("aktualizacja/nowy.exe")), goodSignature);
        QVERIFY(!window->session().closeWithoutAsking);
    }

    // The program may close while the download runs: the form goes, and
    // what the download still has to show is dropped, not posted to it.
    void theFormMayGoBeforeItsDownloadEnds()
    {
        QByteArray version(12, '\0');
        qToLittleEndian<qint32>(2, version.data());
        http->put(kVersionFilePath, version);
        const QByteArray installer(8, 'i');
        http->put(kInstallerPath, installer);
        http->put(kInstallerPath + ".trickle", "0.1");
        http->put(kInstallerPath + ".sig", http->sign(installer));
        auto *form = new TFAktualizacja([] {});
        form->setServer(http->server());
        form->show(); // starts the download
        QTRY_VERIFY(form->Postep->maximum() == 8); // the download is under way
        delete form;
        QVERIFY(waitForDetachedTasks(20000));
        QCoreApplication::processEvents(); // what the download posted at its end
        QFile::remove(http->served(kInstallerPath + ".trickle"));
    }

    // Minimised and restored after the download, the form is as it was:
    // no second download, "Uruchom" still offered.
    void minimisingAndRestoringTheFormDoesNotDownloadAgain()
    {
        serveInstaller(true);
        onceTheDownloadEnds([&](TFAktualizacja *form) {
            form->showMinimized();
            form->showNormal();
            QVERIFY(form->ZamknijButton->isEnabled());
            QCOMPARE(form->ZamknijButton->text(), QStringLiteral("Uruchom"));
            QCOMPARE(form->Postep->value(), 1050);
            QTest::qWait(300); // a download started again would reset the gauge meanwhile
            QCOMPARE(form->Postep->value(), 1050);
            QVERIFY(form->downloadSucceeded());
            form->reject();
        });
    }

    void noNewerVersionIsReportedFromTheBackgroundThread()
    {
        QByteArray version(12, '\0');
        qToLittleEndian<qint32>(1, version.data());
        qToLittleEndian<qint32>(1, version.data() + 4);
        qToLittleEndian<qint32>(4, version.data() + 8);
        http->put(kVersionFilePath, version);
        window->Sprawdczyjestnowawersja1Click();
        QCOMPARE(updateStatus(), QStringLiteral("Sprawdzanie…")); // at once
        QTRY_COMPARE_WITH_TIMEOUT(env->prompter.calls().size(), 1, 20000);
        QVERIFY(env->prompter.calls().first().text.endsWith("Brak nowej wersji do pobrania."));
        QTRY_COMPARE(updateStatus(), QStringLiteral("Brak nowej wersji do pobrania"));
    }

    // A server that takes the connection and never answers: the status bar
    // says so long before the check gives up, then gives the failure.
    void aSilentServerIsSaidToBeWaitedFor()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        UpdateServer server = http->server();
        server.base = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        server.timeoutMs = 3000;
        window->setUpdateServer(server);
        QElapsedTimer waited;
        waited.start();
        window->Sprawdczyjestnowawersja1Click();
        QCOMPARE(updateStatus(), QStringLiteral("Sprawdzanie…"));
        QTRY_COMPARE(updateStatus(), QStringLiteral("Sprawdzanie… serwer aktualizacji nie odpowiada"));
        QVERIFY(waited.elapsed() < server.timeoutMs);
        QVERIFY(env->prompter.calls().isEmpty()); // the check still waits
        QTRY_COMPARE_WITH_TIMEOUT(updateStatus(), QStringLiteral("Brak połączenia z serwerem aktualizacji"), 20000);
        QTRY_COMPARE(env->prompter.messageTexts(), QStringList{"Błąd podczas próby połączenia z internetem"});
    }
};

QTEST_MAIN(UpdateFormTest)
#include "tst_update_form.moc"
