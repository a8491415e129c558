// The update check and the installer download against a real HTTPS server
// on 127.0.0.1 that the test starts, with a certificate and a signing key
// the test makes.
#include "LocalUpdateServer.h"
#include "TestEnvironment.h"
#include "update/UpdateCheck.h"
#include "update/UpdateDownload.h"
#include "update/VersionFile.h"

#include <QtEndian>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

QByteArray versionBytes(qint32 major, qint32 minor, qint32 build)
{
    QByteArray bytes(12, '\0');
    qToLittleEndian(major, bytes.data());
    qToLittleEndian(minor, bytes.data() + 4);
    qToLittleEndian(build, bytes.data() + 8);
    return bytes;
}

ProgramVersion version(int major, int minor, int build)
{
    ProgramVersion v;
    v.major = major;
    v.minor = minor;
    v.build = build;
    return v;
}

const ProgramVersion kProgram = version(1, 1, 4);

} // namespace

class UpdateTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalUpdateServer> http;
    int handedOver = 0;
    bool changed = false;
    UpdateHandOver handOver()
    {
        return {[this] { return changed; }, [this](const ProgramVersion &, const ProgramVersion &) { ++handedOver; }};
    }
    void check(CheckMode mode, const UpdateServer &server)
    {
        vFunSprawdzAktualizacje(mode, server, env->prompter, handOver(), kProgram);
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
        handedOver = 0;
        changed = false;
        releaseUpdateForm();
    }
    void cleanup() { env.reset(); }

    void versionsCompareFieldByField_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << versionBytes(1, 1, 4) << "1.1.4" << false;
        QTest::newRow("minor greater") << versionBytes(1, 2, 0) << "1.2.0" << true;
        QTest::newRow("major greater") << versionBytes(2, 0, 0) << "2.0.0" << true;
        QTest::newRow("build smaller") << versionBytes(1, 1, 3) << "1.1.3" << false;
        QTest::newRow("minor smaller") << versionBytes(1, 0, 9) << "1.0.9" << false;
        QTest::newRow("build greater") << versionBytes(1, 1, 5) << "1.1.5" << true;
        QTest::newRow("negative major") << versionBytes(-1, 9, 9) << "-1.9.9" << false;
        QTest::newRow("8 bytes") << versionBytes(1, 2, 7).left(8) << "1.2.0" << true;
        QTest::newRow("3 bytes") << QByteArray("\x05\x00\x00", 3) << "0.0.0" << false;
        QTest::newRow("longer body") << versionBytes(1, 1, 4) + "<html>" << "1.1.4" << false;
    }
    void versionsCompareFieldByField()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, read);
        QFETCH(bool, newer);
        QCOMPARE(parseVersionFile(file).text(), read);
        QCOMPARE(isNewerVersion(parseVersionFile(file), kProgram), newer);
    }

    void onlyHttpsOrLoopbackIsAllowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://aktualizacje.krevol.example.org/x" << true;
        QTest::newRow("http") << "http://aktualizacje.krevol.example.org/x" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    }
    void onlyHttpsOrLoopbackIsAllowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(UpdateServer().allows(QUrl(url)), allowed);
    }

    void manualCheckReportsEveryOutcome()
    {
        http->put(kVersionFilePath, versionBytes(1, 1, 4));
        check(CheckMode::Manual, http->server());
        QCOMPARE(env->prompter.calls().size(), 1);
        QCOMPARE(env->prompter.calls()[0].text, QStringLiteral("Aktualna wersja programu to: 1.1.4\n"
                                                               "Wersja dostępna na serwerze to: 1.1.4\n\n"
                                                               "Brak nowej wersji do pobrania."));
        QCOMPARE(env->prompter.calls()[0].caption, QString());
        check(CheckMode::Automatic, http->server());
        QCOMPARE(env->prompter.calls().size(), 1);
    }

    // A server whose certificate is not trusted, or no version file, is a
    // failed connection: reported in manual mode only.
    void connectionFailuresAreQuietAutomatically()
    {
        http->put(kVersionFilePath, versionBytes(9, 0, 0));
        UpdateServer untrusted = http->server();
        untrusted.trustedCertificates.clear();
        check(CheckMode::Automatic, untrusted);
        QCOMPARE(env->prompter.calls().size(), 0);
        check(CheckMode::Manual, untrusted);
        UpdateServer closedPort = http->server();
        closedPort.base.setPort(1);
        check(CheckMode::Manual, closedPort);
        QCOMPARE(env->prompter.messageTexts(), QStringList(2, "Błąd podczas próby połączenia z internetem"));
        QCOMPARE(env->prompter.calls()[0].caption, QStringLiteral("Aktualizacja"));
        QCOMPARE(env->prompter.calls()[0].icon, MessageIcon::Warning);
        QCOMPARE(handedOver, 0);
    }

    void aNewerVersionIsOfferedAndHandedOverOnce()
    {
        http->put(kVersionFilePath, versionBytes(1, 2, 0));
        env->prompter.answer(MessageAnswer::Yes);
        check(CheckMode::Automatic, http->server());
        const PromptCall &asked = env->prompter.calls().at(0);
        QCOMPARE(asked.text, QStringLiteral("Aktualna wersja programu to: 1.1.4\nWersja dostępna na serwerze to: 1.2.0\n\n"
                                            "Czy chcesz pobrać nową wersje programu ?"));
        QCOMPARE(asked.caption, QStringLiteral("Nowa wersja"));
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(handedOver, 1);
        // A second check while the form is claimed opens nothing more.
        env->prompter.answer(MessageAnswer::Yes);
        check(CheckMode::Manual, http->server());
        QCOMPARE(handedOver, 1);
        releaseUpdateForm();
        env->prompter.answer(MessageAnswer::No);
        check(CheckMode::Manual, http->server());
        QCOMPARE(handedOver, 1);
    }

    void unsavedDataStopsTheDownload()
    {
        http->put(kVersionFilePath, versionBytes(2, 0, 0));
        changed = true;
        env->prompter.answer(MessageAnswer::Yes);
        check(CheckMode::Manual, http->server());
        QCOMPARE(env->prompter.calls().last().text,
                 QStringLiteral("Przed aktualizacją programu zapisz dane\a a następnie uruchom aktualizację.\n"
                                "Pomoc->Sprawdź czy jest nowa wersja"));
        QCOMPARE(env->prompter.calls().last().caption, QStringLiteral("Zapisz dane"));
        QCOMPARE(handedOver, 0);
    }

    void download_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("status");
        QTest::newRow("whole and signed") << "" << "Pobieranie nowej wersji programu";
        QTest::newRow("cut short") << "truncate" << "Błąd weryfikacji pobranego pliku";
        QTest::newRow("bad signature") << "signature" << "Błąd weryfikacji pobranego pliku";
        QTest::newRow("no signature") << "nosignature" << "Błąd weryfikacji pobranego pliku";
        QTest::newRow("no aktualizacja folder") << "nofolder" << "Błąd zapisu do pliku";
    }
    void download()
    {
        QFETCH(QString, fault);
        QFETCH(QString, status);
        QByteArray installer(1050, '\0');
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = char(i * 7);
        http->put(kInstallerPath, installer);
        http->put(kInstallerPath + ".announce", fault == "truncate" ? "2000" : QByteArray::number(installer.size()));
        QByteArray signature = http->sign(installer);
        QCOMPARE(signature.size(), 64);
        if (fault == "signature")
            signature[10] = char(signature[10] ^ 1);
        http->put(kInstallerPath + ".sig", fault == "nosignature" ? QByteArray() : signature);
        const QString target = env->root() + "/work/aktualizacja/nowy.exe";
        if (fault != "nofolder") {
            QDir().mkpath(env->root() + "/work/aktualizacja");
            writeBytes(target, "stary instalator");
        }
        qint64 range = -1;
        qint64 progress = -1;
        QString shown;
        const bool ok = vFunPobierzAktualizacje(http->server(), target,
                                                {[&](qint64 m) { range = m; }, [&](qint64 p) { progress = p; },
                                                 [&](const QString &s) { shown = s; }});
        QCOMPARE(shown, status);
        QCOMPARE(ok, fault.isEmpty());
        if (ok) {
            QCOMPARE(readBytes(target), installer);
            QCOMPARE(range, 1050);
            QCOMPARE(progress, 1050);
        } else {
            QVERIFY(!QFile::exists(target));
        }
    }
};

QTEST_GUILESS_MAIN(UpdateTest)
#include "tst_update.moc"
