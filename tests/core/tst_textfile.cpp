// Windows-1250 text files: decoding, line ends, refusal of text the code page
// cannot hold, and the file operations' error codes.
#include "OrdinaryUser.h"
#include "TestEnvironment.h"
#include "system/Cp1250.h"
#include "system/FileOps.h"
#include "system/TextFile.h"

#include <QtTest>

#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

// Checks the Windows-1250 codec in cp1250, the line reader and writer, and the file operations
// that report system error codes. Encoding refuses characters the code page cannot hold and names
// them, while bytes the code page leaves undefined survive decoding and encoding unchanged.
// TextLineReader splits on CR LF or a bare LF and is probed around its 256-byte buffer.
// TextLineWriter ends each line with CR LF and, when appending, first ends a last line left open.
// The file operations are checked for ENOENT and EEXIST, for clearing a read-only bit under an
// ordinary user, and for a whole-file atomic copy.
class TextFileTest : public QObject
{
    Q_OBJECT
private slots:
    void polishLettersEncodeToTheirCodePageBytes()
    {
        QByteArray bytes;
        QVERIFY(cp1250::encode(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"), bytes));
        // The expected hex has one byte per letter, in the string's order, and decoding those
        // bytes gives the same letters back.
        QCOMPARE(bytes.toHex(' '), QByteArray("b9 e6 ea b3 f1 f3 9c 9f bf a5 c6 ca a3 d1 d3 8c 8f af"));
        QCOMPARE(cp1250::decode(bytes), QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"));
    }

    void bytesUndefinedInTheCodePageSurviveARoundTrip()
    {
        const QByteArray undefined("\x81\x83\x88\x90\x98", 5);
        QByteArray again;
        // Decoding and then encoding must return the exact bytes, whatever characters the decoder
        // maps them to.
        QVERIFY(cp1250::encode(cp1250::decode(undefined), again));
        QCOMPARE(again, undefined);
    }

    void textOutsideTheCodePageIsNamedAndRefused()
    {
        QVERIFY(!cp1250::canEncode(QStringLiteral("Ж")));
        // Each refused character is listed once, in first-seen order: the repeated Ж appears once,
        // € is absent because it encodes, and the emoji comes back whole as its two UTF-16 units.
        QCOMPARE(cp1250::unencodableCharacters(QStringLiteral("aЖbЖ€😀")), QStringLiteral("Ж😀"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        TextLineWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.writeLine(QStringLiteral("Łódź")));
        // The refused line adds no bytes, so the file keeps only the first line and its CR LF;
        // close then reports failure with encodingError set.
        QVERIFY(!writer.writeLine(QStringLiteral("Жукоў")));
        QVERIFY(!writer.close());
        QVERIFY(writer.encodingError());
        QCOMPARE(readBytes(path), QByteArray("\xa3\xf3\x64\x9f\r\n"));
    }

    void readerSplitsOnCrLfAndBareLf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("bare lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // A CR that is not followed by LF stays inside the line.
        QTest::newRow("lone cr kept inside a line") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        // An empty file yields no lines at all, not one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The reader fills a kept buffer of 256 bytes first: lines around its edge.
        QTest::newRow("cr lf split by the buffer's edge") << QByteArray(254, 'x') + "\r\ny\r\n"
                                                          << QStringList{QString(254, 'x'), "y"};
        // With 255 bytes of x, the CR is the 256th byte, so its LF comes only with the buffer's
        // next fill.
        QTest::newRow("line filling the buffer") << QByteArray(255, 'x') + "\r\ny" << QStringList{QString(255, 'x'), "y"};
        // A 300-byte line without an end needs more than one fill and still comes out as a single
        // line.
        QTest::newRow("unterminated line longer than the buffer") << QByteArray(300, 'x') << QStringList{QString(300, 'x')};
        // A NUL byte is kept as QChar(0) inside the line instead of ending it.
        QTest::newRow("nul byte inside a line") << QByteArray("a\0b\r\n", 5) << QStringList{QString("a") + QChar(0) + "b"};
    }

    void readerSplitsOnCrLfAndBareLf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        writeBytes(path, bytes);
        TextLineReader reader(path);
        QVERIFY(reader.open());
        QStringList read;
        QString line;
        while (reader.readLine(line))
            read << line;
        QCOMPARE(read, lines);
    }

    void veryLongLinesAreReadWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        const QByteArray longLine(200000, 'x');
        writeBytes(path, longLine + "\r\nend\r\n");
        TextLineReader reader(path);
        QVERIFY(reader.open());
        // The 200000-byte line comes back at full size from one readLine call, and the next call
        // returns the following line.
        QCOMPARE(reader.readLine().size(), longLine.size());
        QCOMPARE(reader.readLine(), QStringLiteral("end"));
    }

    void appendingKeepsWhatIsThere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        for (const QString &text : {QStringLiteral("one"), QStringLiteral("two")}) {
            // A new writer is opened in Append mode for each text, and it keeps the line written
            // before.
            TextLineWriter writer(path);
            QVERIFY(writer.open(TextLineWriter::Mode::Append));
            QVERIFY(writer.writeLine(text));
            QVERIFY(writer.close());
        }
        QCOMPARE(readBytes(path), QByteArray("one\r\ntwo\r\n"));
    }

    void appendingFinishesAnUnterminatedLastLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("missing file") << QByteArray() << QByteArray("new\r\n");
        QTest::newRow("no line end") << QByteArray("old") << QByteArray("old\r\nnew\r\n");
        // A last line ending in a bare CR is completed with LF rather than given another CR LF. A
        // line ending in a bare LF counts as ended and is left as it is.
        QTest::newRow("bare CR") << QByteArray("old\r") << QByteArray("old\r\nnew\r\n");
        QTest::newRow("bare LF") << QByteArray("old\n") << QByteArray("old\nnew\r\n");
        QTest::newRow("CR LF") << QByteArray("old\r\n") << QByteArray("old\r\nnew\r\n");
    }

    void appendingFinishesAnUnterminatedLastLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        // An empty before means no file at all, and Append creates the file without a leading line
        // end.
        if (!before.isEmpty())
            writeBytes(path, before);
        TextLineWriter writer(path);
        QVERIFY(writer.open(TextLineWriter::Mode::Append));
        QVERIFY(writer.writeLine(QStringLiteral("new")));
        QVERIFY(writer.close());
        QCOMPARE(readBytes(path), after);
    }

    void failedOperationsGiveTheSystemErrorCode()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing"));
        QCOMPARE(copyFile(missing, dir.filePath(QStringLiteral("x")), true).code, ENOENT);
        QCOMPARE(removeFile(missing).code, ENOENT);
        // makeDirectory does not create the missing parent a, so it fails with ENOENT just as the
        // missing file does.
        QCOMPARE(makeDirectory(dir.filePath(QStringLiteral("a/b"))).code, ENOENT);
        QCOMPARE(clearReadOnly(missing).code, ENOENT);
        TextLineReader reader(missing);
        QVERIFY(!reader.open());
        QCOMPARE(reader.errorCode(), ENOENT);

        const QString existing = dir.filePath(QStringLiteral("existing"));
        writeBytes(existing, "old");
        writeBytes(missing, "new");
        // Copying onto an existing file without overwrite gives EEXIST; with overwrite the target
        // takes the source's bytes.
        QCOMPARE(copyFile(missing, existing, false).code, EEXIST);
        QVERIFY(copyFile(missing, existing, true).ok);
        QCOMPARE(readBytes(existing), QByteArray("new"));
    }

    void clearingReadOnlyLetsTheFileBeOverwritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ro.kbrp"));
        writeBytes(path, "x");
        // The folder gets owner rights plus execute for others, and the file is handed to the
        // ordinary user with read-only bits. A chown to another user needs privilege, so its
        // result is checked.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        QVERIFY(::chown(QFile::encodeName(path).constData(), OrdinaryUser::userId(), OrdinaryUser::groupId()) == 0);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        OrdinaryUser user; // root may write any file: the owner's rights are what counts
        QVERIFY(!isWritableByUser(path));
        // clearReadOnly must add the owner's write bit, after which isWritableByUser turns true.
        QVERIFY(clearReadOnly(path).ok);
        QVERIFY(QFileInfo(path).permissions() & QFile::WriteOwner);
        QVERIFY(isWritableByUser(path));
    }

    void atomicCopyReplacesTheTargetWhole()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString target = dir.filePath(QStringLiteral("target"));
        writeBytes(source, QByteArray(300000, 'n'));
        writeBytes(target, "old");
        QVERIFY(copyFileAtomically(source, target).ok);
        QCOMPARE(readBytes(target), QByteArray(300000, 'n'));
        // Copying from a missing source fails and leaves the earlier 300000-byte target as it was.
        QVERIFY(!copyFileAtomically(dir.filePath(QStringLiteral("none")), target).ok);
        QCOMPARE(readBytes(target).size(), 300000);
    }
};

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_textfile.moc"
