// The update check and the installer download against a real HTTPS server
// on 127.0.0.1 that the test starts, with a certificate and a signing key
// the test makes.
#include "LocalUpdateServer.h"
#include "TestEnvironment.h"
#include "update/UpdateCheck.h"
#include "update/SignatureCheck.h"
#include "update/UpdateDownload.h"
#include "update/UpdateServer.h"
#include "update/VersionFile.h"

#include <QtEndian>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Runs the update check and the installer download against LocalUpdateServer, which initTestCase
// starts once and each test fills with put. init builds a fresh TestEnvironment whose prompter
// records each message and gives the answer set with answer. check passes a hand-over whose
// callbacks read changed and count into handedOver. Version files are three little-endian 32-bit
// integers from versionBytes. The download tests aim vFunPobierzAktualizacje at a folder in the
// environment and check the status text, the progress callbacks and that only a verified installer
// stays. Ed25519 checks compare a one-call verification with byte-by-byte feeding.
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

// Every check runs as version 1.1.4, so a 1.1.4 file is the same version, and a file that reads
// higher, compared field by field, is newer.
const ProgramVersion kProgram = version(1, 1, 4);

// The files in a folder: no side file of a download may stay behind.
QStringList filesIn(const QString &folder)
{
    // Hidden is included so that side files whose names start with a dot are counted too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// This process's peak memory so far (VmHWM), in KiB.
qint64 peakMemoryKiB()
{
    // Reads the VmHWM line, such as "VmHWM:  2048 kB": mid(6) drops the label, and the first
    // space-separated word of the rest is the number. Returns -1 when the file cannot be opened or
    // has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class UpdateTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalUpdateServer> http;
    // Counts calls of the hand-over's second callback, the one that receives two versions.
    int handedOver = 0;
    // This is what the hand-over's first callback returns; a test sets it to true to stand for
    // unsaved data.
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
        // One server is started for all tests, so a test removes the served files it must not
        // leave behind, as the trickle and large-installer tests do.
        QVERIFY(http->start());
    }
    void cleanupTestCase() { http.reset(); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        handedOver = 0;
        changed = false;
        // Releases any update form claimed in an earlier test, so each test starts with the form
        // free.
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
        // A negative major is read as it stands and compares lower.
        QTest::newRow("negative major") << versionBytes(-1, 9, 9) << "-1.9.9" << false;
        // Eight bytes hold only major and minor, so build reads as 0 and 1.2.0 is newer. Three
        // bytes do not even hold major, so all three fields read 0.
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
        // Plain http is allowed only to the loopback address, and ftp is not allowed even there.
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
        // The same version, checked manually, gives one message with an empty caption; the
        // automatic check after it adds no message.
        check(CheckMode::Automatic, http->server());
        QCOMPARE(env->prompter.calls().size(), 1);
    }

    // A server whose certificate is not trusted, or no version file, is a
    // failed connection: reported in manual mode only.
    void connectionFailuresAreQuietAutomatically()
    {
        http->put(kVersionFilePath, versionBytes(9, 0, 0));
        UpdateServer untrusted = http->server();
        // With no trusted certificates, the local server's certificate is not trusted, so the
        // check fails even though the version file offers 9.0.0.
        untrusted.trustedCertificates.clear();
        check(CheckMode::Automatic, untrusted);
        QCOMPARE(env->prompter.calls().size(), 0);
        check(CheckMode::Manual, untrusted);
        UpdateServer closedPort = http->server();
        // Port 1 gives a second failure, this time from the connection rather than the
        // certificate.
        closedPort.base.setPort(1);
        check(CheckMode::Manual, closedPort);
        // The two manual failures give two identical warnings, the automatic failure gave none,
        // and no hand-over happened despite the newer version.
        QCOMPARE(env->prompter.messageTexts(), QStringList(2, "Błąd podczas próby połączenia z internetem"));
        QCOMPARE(env->prompter.calls()[0].caption, QStringLiteral("Aktualizacja"));
        QCOMPARE(env->prompter.calls()[0].icon, MessageIcon::Warning);
        QCOMPARE(handedOver, 0);
    }

    void aNewerVersionIsOfferedAndHandedOverOnce()
    {
        http->put(kVersionFilePath, versionBytes(1, 2, 0));
        // The prompter's answer is set before the check, and Yes to the offer of 1.2.0 leads to
        // one hand-over.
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
        // After the form is released, answering No still leaves handedOver at 1.
        env->prompter.answer(MessageAnswer::No);
        check(CheckMode::Manual, http->server());
        QCOMPARE(handedOver, 1);
    }

    void unsavedDataStopsTheDownload()
    {
        http->put(kVersionFilePath, versionBytes(2, 0, 0));
        // With changed true, the last message asks to save first and no hand-over happens, even
        // with Yes as the answer.
        changed = true;
        env->prompter.answer(MessageAnswer::Yes);
        check(CheckMode::Manual, http->server());
        QCOMPARE(env->prompter.calls().last().text,
                 QStringLiteral("Przed aktualizacją programu zapisz dane\a a następnie uruchom aktualizację.\n"
                                "Pomoc->Sprawdź czy jest nowa wersja"));
        QCOMPARE(env->prompter.calls().last().caption, QStringLiteral("Zapisz dane"));
        QCOMPARE(handedOver, 0);
    }

    // The first 12 bytes are the version: a longer body is no error, and
    // only those bytes are read.
    void aLongerVersionFileGivesItsFirstTwelveBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("told");
        const QString same = QStringLiteral("Aktualna wersja programu to: 1.1.4\nWersja dostępna na serwerze to: 1.1.4\n\n"
                                            "Brak nowej wersji do pobrania.");
        QTest::newRow("12 bytes") << versionBytes(1, 1, 4) << same;
        QTest::newRow("13 bytes") << versionBytes(1, 1, 4) + "x" << same;
        // Four MiB of filler after the twelve version bytes still yields exactly one message, the
        // same as for a bare twelve-byte file.
        QTest::newRow("a page after the numbers") << versionBytes(1, 1, 4) + QByteArray(4 * 1024 * 1024, '<') << same;
    }
    void aLongerVersionFileGivesItsFirstTwelveBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, told);
        http->put(kVersionFilePath, file);
        check(CheckMode::Manual, http->server());
        QCOMPARE(env->prompter.messageTexts(), QStringList{told});
    }

    // A server that sends a byte now and then is never silent long enough
    // for the time-out: the whole transfer's deadline ends it.
    void aTrickleEndsByTheDeadline_data()
    {
        QTest::addColumn<QString>("served");
        QTest::newRow("version file") << kVersionFilePath;
        QTest::newRow("installer") << kInstallerPath;
    }
    void aTrickleEndsByTheDeadline()
    {
        QFETCH(QString, served);
        const QByteArray installer(40, 'i');
        http->put(kVersionFilePath, versionBytes(1, 1, 4));
        http->put(kInstallerPath, installer);
        // The installer is served with a .announce side file holding its size and a .sig side file
        // holding its signature made with the server's key.
        http->put(kInstallerPath + ".announce", QByteArray::number(installer.size()));
        http->put(kInstallerPath + ".sig", http->sign(installer));
        // A .trickle side file beside the served path makes the server send that path slowly, and
        // both deadlines are cut to one second.
        http->put(served + ".trickle", "0.15");
        UpdateServer server = http->server();
        server.checkDeadlineMs = 1000;
        server.downloadDeadlineMs = 1000;
        QElapsedTimer elapsed;
        elapsed.start();
        if (served == kVersionFilePath) {
            check(CheckMode::Manual, server);
            QCOMPARE(env->prompter.messageTexts(), QStringList{"Błąd podczas próby połączenia z internetem"});
        } else {
            const QString folder = env->root() + "/work/aktualizacja";
            QDir().mkpath(folder);
            QString shown;
            // The download callbacks are given as three members, and only the third, which
            // receives status text, is set here.
            QVERIFY(!vFunPobierzAktualizacje(server, folder + "/nowy.exe", {{}, {}, [&](const QString &s) { shown = s; }}));
            QCOMPARE(shown, QStringLiteral("Przekroczono czas pobierania pliku"));
            // A download ended by the deadline leaves nothing in the folder.
            QCOMPARE(filesIn(folder), QStringList());
        }
        // The trickle marker is removed so that later tests on the shared server are served
        // normally.
        QFile::remove(http->served(served + ".trickle"));
        QVERIFY2(elapsed.elapsed() < 30000, "the deadline, not the whole trickle, ended it");
    }

    // An installer announced larger than the bound is refused before a byte is written.
    void anInstallerOverTheBoundIsRefused()
    {
        http->put(kInstallerPath, QByteArray(1050, 'i'));
        http->put(kInstallerPath + ".announce", QByteArray::number(kMaxInstallerBytes + 1));
        http->put(kInstallerPath + ".sig", http->sign(QByteArray(1050, 'i')));
        const QString folder = env->root() + "/work/aktualizacja";
        QDir().mkpath(folder);
        QString shown;
        qint64 progress = 0;
        QVERIFY(!vFunPobierzAktualizacje(http->server(), folder + "/nowy.exe",
                                         {{}, [&](qint64 p) { progress = p; }, [&](const QString &s) { shown = s; }}));
        QCOMPARE(shown, QStringLiteral("Plik instalacyjny jest za duży (ponad 512 MB)"));
        // The announced size is above kMaxInstallerBytes, so progress stays 0 and the folder stays
        // empty.
        QCOMPARE(progress, 0);
        QCOMPARE(filesIn(folder), QStringList());
    }

    // A large installer goes through a side file: this process's peak memory
    // grows by a small part of its size.
    void aLargeInstallerIsNotHeldInMemory()
    {
        const qint64 size = 96LL * 1024 * 1024;
        {
            QFile installer(http->served(kInstallerPath));
            QVERIFY(installer.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray piece(1024 * 1024, '\0');
            // Writes 96 MiB straight into the served file in 1 MiB pieces, and signFile signs it
            // from that file, so the test holds one piece at a time while writing.
            for (qint64 written = 0; written < size; written += piece.size()) {
                for (qsizetype i = 0; i < piece.size(); i += 4096)
                    piece[i] = char(written / 4096 + i);
                installer.write(piece);
            }
        }
        http->put(kInstallerPath + ".announce", QByteArray::number(size));
        http->put(kInstallerPath + ".sig", http->signFile(http->served(kInstallerPath)));
        const QString folder = env->root() + "/work/aktualizacja";
        QDir().mkpath(folder);
        // Peak memory is read before and after the download, and the rise must stay under 16 MiB,
        // a sixth of the installer's 96 MiB.
        const qint64 before = peakMemoryKiB();
        QString shown;
        const bool ok = vFunPobierzAktualizacje(http->server(), folder + "/nowy.exe", {{}, {}, [&](const QString &s) { shown = s; }});
        const qint64 grown = peakMemoryKiB() - before;
        QVERIFY2(ok, qPrintable(shown));
        QCOMPARE(QFileInfo(folder + "/nowy.exe").size(), size);
        qInfo("peak memory %lld KiB before, grew by %lld KiB for an installer of %lld KiB", before, grown, size / 1024);
        QVERIFY2(grown < 16 * 1024, qPrintable(QString::number(grown)));
        // The 96 MiB served file is removed so that it stays out of the later tests.
        QFile::remove(http->served(kInstallerPath));
    }

    // The signature check against known signatures and tampered ones.
    void signaturesVerifyOnlyWhenEveryByteIsRight_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("verified");
        const QByteArray key2 = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
        const QByteArray sig2 = QByteArray::fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
                                                    "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
        const QByteArray key3 = QByteArray::fromHex("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025");
        const QByteArray sig3 = QByteArray::fromHex("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
                                                    "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a");
        const QByteArray message2 = QByteArray::fromHex("72");
        const QByteArray message3 = QByteArray::fromHex("af82");
        // Toggles the lowest bit of one byte, so the altered signature differs from the valid one
        // in a single bit.
        auto flipped = [](QByteArray bytes, int at) {
            bytes[at] = char(bytes[at] ^ 1);
            return bytes;
        };
        // S + L: the same point, a scalar not below the group order.
        QByteArray sPlusL = sig2;
        const QByteArray order = QByteArray::fromHex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
        int carry = 0;
        // Adds order to the second 32-byte half of sig2, treating both as little-endian numbers,
        // byte by byte with carry. The carry out of the last byte is dropped, and the first half
        // is left as it was.
        for (int i = 0; i < 32; ++i) {
            const int sum = quint8(sig2[32 + i]) + quint8(order[i]) + carry;
            sPlusL[32 + i] = char(sum & 0xff);
            carry = sum >> 8;
        }
        QTest::newRow("RFC 8032 test 2") << key2 << message2 << sig2 << true;
        QTest::newRow("RFC 8032 test 3") << key3 << message3 << sig3 << true;
        QTest::newRow("another message") << key2 << message3 << sig2 << false;
        QTest::newRow("another key") << key3 << message2 << sig2 << false;
        QTest::newRow("R changed") << key2 << message2 << flipped(sig2, 3) << false;
        QTest::newRow("S changed") << key2 << message2 << flipped(sig2, 40) << false;
        QTest::newRow("S not below L") << key2 << message2 << sPlusL << false;
        // A signature one byte short must fail.
        QTest::newRow("short signature") << key2 << message2 << sig2.left(63) << false;
        QTest::newRow("key of small order") << QByteArray(32, '\0') << message2 << sig2 << false;
    }
    void signaturesVerifyOnlyWhenEveryByteIsRight()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, signature);
        QFETCH(bool, verified);
        QCOMPARE(verifyEd25519(message, signature, key), verified);
        // Piece by piece, as a download comes.
        Ed25519Verifier pieces(signature, key);
        // The verifier, fed one byte per update, must reach the same verdict as the single call on
        // the whole message.
        for (const char byte : message)
            pieces.update(QByteArray(1, byte));
        QCOMPARE(pieces.verified(), verified);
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
        // Each byte is i * 7 cut to a char, so the body is not one repeated byte.
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = char(i * 7);
        http->put(kInstallerPath, installer);
        // For truncate the announced size is 2000 while 1050 bytes are served, so the transfer
        // ends short of what was promised.
        http->put(kInstallerPath + ".announce", fault == "truncate" ? "2000" : QByteArray::number(installer.size()));
        QByteArray signature = http->sign(installer);
        QCOMPARE(signature.size(), 64);
        // Flipping one bit of the 64-byte signature must fail verification, and so must an empty
        // .sig file.
        if (fault == "signature")
            signature[10] = char(signature[10] ^ 1);
        http->put(kInstallerPath + ".sig", fault == "nosignature" ? QByteArray() : signature);
        const QString target = env->root() + "/work/aktualizacja/nowy.exe";
        if (fault != "nofolder") {
            QDir().mkpath(env->root() + "/work/aktualizacja");
            // Unless the folder is to be missing, an old installer is put at the target first, so
            // the test sees a failed download remove it and a good one replace it.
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
            // With the announced size equal to the body, both the range and the final progress
            // report the 1050 bytes.
            QCOMPARE(range, 1050);
            QCOMPARE(progress, 1050);
        } else {
            QVERIFY(!QFile::exists(target));
        }
        if (fault != "nofolder") // nothing but the verified installer stays behind
            QCOMPARE(filesIn(QFileInfo(target).absolutePath()), ok ? QStringList{"nowy.exe"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(UpdateTest)
#include "tst_update.moc"
