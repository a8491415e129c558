// The student data section and the student store on the working copy.
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentBatch.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "documents/FieldLine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// The first line from `from` on that stores the item.
qsizetype lineOfItem(const QStringList &lines, const QString &item, qsizetype from = 0)
{
    // Walks forward from `from` and returns the first index whose line starts with the item's
    // field prefix, which is the item formatted with an empty value; a negative `from` fails the
    // `i >= 0` test at once, so nothing is scanned.
    for (qsizetype i = from; i >= 0 && i < lines.size(); ++i)
        if (lines[i].startsWith(fieldLine(item, QString())))
            return i;
    // -1 means no line from `from` on holds the item; callers reject it, and also index 0, through
    // their `at > 0` checks.
    return -1;
}

} // namespace


// init gives every test a fresh TestEnvironment, working folder and Session. Each test then drives
// StudentStore or the session's models and checks three things: the working copy's bytes or lines,
// the session's student keys, and the prompter's recorded messages.
class StudentStoreTest : public QObject
{
    Q_OBJECT
private:
    // Created before the session in init and destroyed after it in cleanup, so the session never
    // outlives the environment it runs in.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    // Path of the working copy file that every store call in these tests reads and writes.
    QString copy() const { return session->workingCopyPath(); }
    // Each call constructs a new StudentStore over the current session, so successive steps in one
    // test use separate store objects.
    StudentStore store() { return StudentStore(*session); }

private slots:
    void init()
    {
        // The environment comes first and the working folder is made before the Session is
        // constructed.
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        session = std::make_unique<Session>();
    }
    void cleanup()
    {
        // Teardown runs in reverse order of construction: the session goes first, then the
        // environment it was built in.
        session.reset();
        env.reset();
    }

    // vFunWyczyscDaneUcznia empties the surname, PESEL and register number. The birth year, town
    // and voivodeship that setStudent filled are kept, and the gender reads "kobieta" afterwards.
    void clearingKeepsBirthYearTownAndVoivodeship()
    {
        StudentModel &student = session->student();
        setStudent(student, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        student.vFunWyczyscDaneUcznia();
        QCOMPARE(student.text(student::kSurname), QString());
        QCOMPARE(student.text(student::kPesel), QString());
        QCOMPARE(student.text(student::kRegisterNumber), QString());
        QCOMPARE(student.text(student::kBirthYear), QStringLiteral("1999"));
        QCOMPARE(student.text(student::kBirthTown), QStringLiteral("Łódź"));
        QCOMPARE(student.text(student::kBirthVoivodeship), QStringLiteral("łódzkie"));
        QCOMPARE(student.text(student::kGender), QStringLiteral("kobieta"));
    }

    // Only the exact stored word "mężczyzna" shows as male. An empty value or the spelling without
    // diacritics, "mezczyzna", both show "kobieta".
    void storedGenderSelectsMaleOnlyForTheExactWord_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("female") << "kobieta" << "kobieta";
        QTest::newRow("male") << "mężczyzna" << "mężczyzna";
        QTest::newRow("empty") << "" << "kobieta";
        QTest::newRow("misspelt") << "mezczyzna" << "kobieta";
    }

    void storedGenderSelectsMaleOnlyForTheExactWord()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The closing section line ends what vFunWczytajDaneUcznia reads. currentKey is the
        // surname and first name joined by one space, so "S" and "F" give "S F".
        ListLineSource source({fieldLine(student::kSurname, "S"), fieldLine(student::kFirstName, "F"),
                               fieldLine(student::kGender, stored), "\t</DANE UCZNIA SZKOLY ZAWODOWEJ PRZYS.>"});
        session->student().vFunWczytajDaneUcznia(source);
        QCOMPARE(session->student().text(student::kGender), shown);
        QCOMPARE(session->student().currentKey, QStringLiteral("S F"));
    }

    void importTakesThePeselOnlyFromItsOwnLine()
    {
        // The section holds an unrelated item whose value mentions PESEL, and a first name follows
        // after the closing line. Only the PESEL item's own line may set the PESEL, and nothing
        // past the section may be read.
        ListLineSource source({"\t<DANE UCZNIA DOLMENTA>", fieldLine(student::kPesel, "98765432109"),
                               fieldLine(student::kSurname, "Wiśniewska"), fieldLine(student::kGender, "kobieta"),
                               fieldLine("Inne_DATA_EDIT", "nie PESEL"), "\t</DANE UCZNIA DOLMENTA>",
                               fieldLine(student::kFirstName, "po sekcji")});
        session->student().vFunImportujDaneUcznia(source);
        QCOMPARE(session->student().text(student::kPesel), QStringLiteral("98765432109"));
        QCOMPARE(session->student().text(student::kSurname), QStringLiteral("Wiśniewska"));
        QCOMPARE(session->student().text(student::kFirstName), QString());
        // The six lines consumed are the opening line, PESEL, surname, gender, the other item and
        // the closing line. The first name line after the section is left unread, which is why the
        // first name stays empty.
        QCOMPARE(source.consumed(), 6);
    }

    // The student is stored and then loaded by a second Session on the same copy, using a key in
    // different ASCII case. The reloaded block must equal the written one, and the copy must hold
    // nothing but that block.
    void aStoredStudentLoadsBackWhole()
    {
        storeStudent(*session, QStringLiteral("Łukasz"), QStringLiteral("Ewa"), QStringLiteral("Ewy"));
        const QStringList written = store().studentBlockLines(QStringLiteral("Łukasz Ewa"));
        Session other;
        other.setWorkingCopyPath(copy());
        QVERIFY(StudentStore(other).bFunWczytajUcznia(QStringLiteral("ŁUKASZ eWA")));
        QCOMPARE(StudentStore(other).studentBlockLines(QStringLiteral("Łukasz Ewa")), written);
        QCOMPARE(readLines(copy()), written);
    }

    void replacingMovesTheStudentToTheEnd()
    {
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        // Kowalski is loaded and his town changed to "Sopot". Replacing him then has to keep the
        // edit, move his block after Nowak's and signal the list change exactly once.
        QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Kowalski Jan")));
        session->document(0).setText(QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QStringLiteral("Sopot"));
        QSignalSpy listed(session.get(), &Session::studentListChanged);
        QVERIFY(store().vFunZastapUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(listed.count(), 1);
        QCOMPARE(headers(copy()), (QStringList{"Nowak Anna", "Kowalski Jan"}));
        // The session's key list follows the new file order, not the order of storing.
        QCOMPARE(session->studentKeys(), (QStringList{"Nowak Anna", "Kowalski Jan"}));
        QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(session->document(0).text(QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT")), QStringLiteral("Sopot"));
        // The scratch file temp.kbr used while replacing is gone once the replace succeeds.
        QVERIFY(!QFile::exists(env->workingPath("temp.kbr")));
    }

    // Matching folds only ASCII case. "ŁASKI jAN" finds "Łaski Jan" because Ł is unchanged, but
    // "łaski Jan" does not, since Ł and ł differ only in Polish case.
    void existenceFoldsOnlyAsciiLetters_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("same") << "Łaski Jan" << true;
        QTest::newRow("ascii case") << "ŁASKI jAN" << true;
        QTest::newRow("polish case differs") << "łaski Jan" << false;
        QTest::newRow("other") << "Łaski Janusz" << false;
    }

    void existenceFoldsOnlyAsciiLetters()
    {
        QFETCH(QString, asked);
        QFETCH(bool, found);
        // A 30000-character first line, still under the 64 KiB limit, makes the search read past a
        // long line before reaching the header.
        writeLines(copy(), {QString(30000, 'x'), block::headerLine("Łaski Jan"), block::kEndLine});
        QCOMPARE(store().bFunSprawdzCzyInstnieje(asked), found);
    }

    // Rows in order: every block of a repeated key is dropped; a last block without an end line
    // runs to the end of the file; an unterminated block stops at the next student's header; a
    // field value quoting a header text is not a header, so nothing is removed.
    void removingDropsEveryBlockOfTheKey_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("left");
        const QString a = block::headerLine("A B"), b = block::headerLine("C D"), end = block::kEndLine;
        QTest::newRow("two blocks of one key") << QStringList{a, "1", end, b, "2", end, a, "3", end} << QStringList{b, "2", end};
        QTest::newRow("last block without its end line") << QStringList{b, "2", end, a, "1", "x"} << QStringList{b, "2", end};
        QTest::newRow("a block without its end line stops at the next student")
            << QStringList{a, "1", b, "2", end} << QStringList{b, "2", end};
        QTest::newRow("a value quoting a header is not a student")
            << QStringList{b, "\t\t<X_DATA_EDIT><DANE SWIADECTW DLA: A B>", end}
            << QStringList{b, "\t\t<X_DATA_EDIT><DANE SWIADECTW DLA: A B>", end};
    }

    void removingDropsEveryBlockOfTheKey()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, left);
        writeLines(copy(), file);
        // The lower-case "a b" matches the header "A B" by ASCII folding. Removal reports success
        // even in the row where no block matched, and it never prompts.
        QVERIFY(store().bFunUsunUcznia(QStringLiteral("a b")));
        QCOMPARE(readLines(copy()), left);
        QVERIFY(env->prompter.calls().isEmpty());
    }

    // The file storeStudent writes ends in CR LF. Each row swaps that ending for nothing, a lone
    // CR, a lone LF or CR LF again.
    void appendingAfterAnUnterminatedLastLineStartsANewLine_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("no line end (hand edited)") << QByteArray();
        QTest::newRow("a bare CR") << QByteArray("\r");
        QTest::newRow("a bare LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }

    void appendingAfterAnUnterminatedLastLineStartsANewLine()
    {
        QFETCH(QByteArray, ending);
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        QByteArray bytes = readBytes(copy());
        // chop(2) drops the trailing CR LF, and the row's ending is then written in its place.
        bytes.chop(2);
        writeBytes(copy(), bytes + ending);
        // The next student's header must land on a line of its own, whatever the copy ended with;
        // otherwise the header check, the load and the removal below would not find both students.
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        QCOMPARE(headers(copy()), (QStringList{"Kowalski Jan", "Nowak Anna"}));
        QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Nowak Anna")));
        QCOMPARE(session->student().currentKey, QStringLiteral("Nowak Anna"));
        QVERIFY(store().bFunUsunUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(headers(copy()), QStringList{"Nowak Anna"});
    }

    void listingAMissingOrEmptyCopyGivesNoStudentsQuietly()
    {
        // A missing copy lists as success with no keys and no prompt. An empty file, written next,
        // must behave the same, and existence checks then answer false.
        QVERIFY(store().bFunWczytajListeUczniow());
        QVERIFY(session->studentKeys().isEmpty());
        writeBytes(copy(), QByteArray());
        QVERIFY(store().bFunWczytajListeUczniow());
        QVERIFY(session->studentKeys().isEmpty());
        QVERIFY(env->prompter.calls().isEmpty());
        QVERIFY(!store().bFunSprawdzCzyInstnieje(QStringLiteral("A B")));
    }

    void loadingADamagedBlockNeverTakesTheNextStudentsData()
    {
        // Kowalski's class I section lacks its closing line and the rest of his block.
        writeLines(copy(), {block::headerLine("Kowalski Jan"), "\t<DANE UCZNIA SZKOLY ZAWODOWEJ PRZYS.>",
                            fieldLine(student::kSurname, "Kowalski"), "\t</DANE UCZNIA SZKOLY ZAWODOWEJ PRZYS.>",
                            "\t<KLASA I SZKOLY ZAWODOWEJ PRZYS.>", fieldLine("ZMIENNA_Klasa_STR1_DATA_EDIT", "I a"),
                            block::kEndLine, block::headerLine("Nowak Anna"), "\t<DANE UCZNIA SZKOLY ZAWODOWEJ PRZYS.>",
                            fieldLine(student::kSurname, "Nowak"), "\t</DANE UCZNIA SZKOLY ZAWODOWEJ PRZYS.>",
                            "\t<KLASA I SZKOLY ZAWODOWEJ PRZYS.>", fieldLine("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT", "Gdynia"),
                            "\t</KLASA I SZKOLY ZAWODOWEJ PRZYS.>", "\t<KLASA II SZKOLY ZAWODOWEJ PRZYS.>",
                            fieldLine("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT", "Gdańsk"), block::kEndLine});
        QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(session->student().text(student::kSurname), QStringLiteral("Kowalski"));
        QCOMPARE(session->document(0).text("ZMIENNA_Klasa_STR1_DATA_EDIT"), QStringLiteral("I a"));
        QCOMPARE(session->document(0).text("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QString());
        QCOMPARE(session->document(1).text("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QString());
    }

    // Loading a key that is not in the file fails, yet the town and surname still read empty
    // afterwards, so the forms are cleared before the search.
    void loadingClearsTheFormsEvenWhenTheStudentIsMissing()
    {
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        QVERIFY(!store().bFunWczytajUcznia(QStringLiteral("Brak Ucznia")));
        QCOMPARE(session->document(0).text("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QString());
        QCOMPARE(session->student().text(student::kSurname), QString());
    }

    // With no working copy, loading fails with one message showing the path in native separators.
    // The message's first line is also appended to logi.txt in the working folder.
    void loadingWithoutAWorkingCopyIsReportedAndLogged()
    {
        QVERIFY(!store().bFunWczytajUcznia(QStringLiteral("A B")));
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Błąd otwarcia pliku do odczytu:\n" + QDir::toNativeSeparators(copy()) + "\nKod błędu: 2"});
        QVERIFY(readLines(env->workingPath("logi.txt")).contains("Błąd otwarcia pliku do odczytu:"));
    }

    // Removal without a copy shows a box captioned "Błąd" with its own wording, and no log file is
    // created.
    void removingWithoutAWorkingCopyShowsABoxWithoutALogEntry()
    {
        QVERIFY(!store().bFunUsunUcznia(QStringLiteral("A B")));
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Błąd podczas otwarcia pliku do odczytu\n" + QDir::toNativeSeparators(copy()) + "\nKod błędu: 2"});
        QCOMPARE(env->prompter.calls().first().caption, QStringLiteral("Błąd"));
        QVERIFY(!QFile::exists(env->workingPath("logi.txt")));
    }

    // The scratch file cannot be written, so replacing fails. The copy's bytes and the session's
    // key list must both stay as they were.
    void aFailedRemovalNeverCostsTheOtherStudents()
    {
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        const QByteArray before = readBytes(copy());
        QDir().mkpath(env->workingPath("temp.kbr/zajęte")); // the scratch file cannot be written
        QVERIFY(!store().vFunZastapUcznia(QStringLiteral("Nowak Anna")));
        QCOMPARE(readBytes(copy()), before);
        QCOMPARE(session->studentKeys(), (QStringList{"Kowalski Jan", "Nowak Anna"}));
    }

    void aFullDiskUnderTheScratchFileLeavesTheWorkingCopyWhole()
    {
        // The test needs a device whose every write fails, so it is skipped on systems without
        // /dev/full.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        storeStudent(*session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
        const QByteArray before = readBytes(copy());
        // temp.kbr is a link to /dev/full, so writing the scratch file fails during removal. The
        // message names the function and the scratch path as given, not in native separators.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), env->workingPath("temp.kbr")));
        QVERIFY(!store().bFunUsunUcznia(QStringLiteral("Nowak Anna")));
        QCOMPARE(readBytes(copy()), before);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Funkcja: bFunUsunUcznia()\n\nBłąd zapisu pliku:\n" + env->workingPath("temp.kbr")
                             + "\nKod błędu: 28"});
    }

    // "Київ" cannot be held by the code page. Appending fails with exactly one prompt, and the
    // copy is left byte for byte as it was.
    void textTheCodePageCannotHoldIsNeverWritten()
    {
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        const QByteArray before = readBytes(copy());
        session->document(0).setText(QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QStringLiteral("Київ"));
        QVERIFY(!store().bFunDopiszUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(readBytes(copy()), before);
        QCOMPARE(env->prompter.calls().size(), 1);
    }

    // Whatever a form holds, the store writes each value as one line: a
    // break read from an old file or given to the model becomes a blank, a
    // memo line given with a break is two lines.
    void theWriterStoresEveryValueAsOneLine_data()
    {
        // "file" writes a bare CR into a stored value, "edit" sets CR LF through setText, and
        // "memo" passes one memo line containing LF.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("stored"); // the town item's lines as read back
        QTest::newRow("a bare CR read from an old file") << "file" << QStringList{"Nowy Sącz"};
        QTest::newRow("a line break set in an edit") << "edit" << QStringList{"Nowy Sącz"};
        QTest::newRow("a memo line set with a break") << "memo" << QStringList{"Nowy", "Sącz"};
    }
    void theWriterStoresEveryValueAsOneLine()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, stored);
        const QString edit = QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT");
        const QString memo = QStringLiteral("ZMIENNA_Zachowanie_STR2_DATA_MEMO");
        const int document = 0;
        const QString item = how == "memo" ? memo : edit;
        // The item is checked to exist first, so a failure below cannot come from a missing item.
        QVERIFY(session->document(document).hasItem(item));
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        if (how == "file") {
            QStringList lines = readLines(copy());
            const qsizetype at = lineOfItem(lines, edit);
            QVERIFY(at > 0);
            lines[at] = fieldLine(edit, QStringLiteral("Nowy\rSącz"));
            writeLines(copy(), lines);
            QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Kowalski Jan")));
            QCOMPARE(session->document(0).text(edit), QStringLiteral("Nowy\rSącz")); // read as it is
        } else if (how == "edit") {
            session->document(0).setText(edit, QStringLiteral("Nowy\r\nSącz"));
        } else {
            session->document(0).setLines(memo, {QStringLiteral("Nowy\nSącz")});
        }
        QVERIFY(store().vFunZastapUcznia(QStringLiteral("Kowalski Jan")));
        const QByteArray bytes = readBytes(copy());
        // Equal counts of CR and LF, with every LF part of a CR LF pair, mean no lone break
        // survives. A bare CR left inside the value would make the CR count exceed the LF count by
        // one.
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(store().bFunWczytajUcznia(QStringLiteral("Kowalski Jan")));
        // An edit value reads back as one line, "Nowy Sącz", with its break turned into a blank,
        // while the memo reads back as two lines.
        QCOMPARE(session->document(document).lines(item), stored);
    }

    // "<" and ">" frame the key in the header: a key holding one is never
    // written, whoever asks.
    void aKeyWithAngleBracketsIsNeverWritten_data()
    {
        // Rows put ">" or "<" into the surname, then either append under the new key or replace
        // the stored "Kowal Jan".
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("replace");
        QTest::newRow("> appended") << "Ko>wal" << false;
        QTest::newRow("< appended") << "<Kowal" << false;
        QTest::newRow("> replacing") << "Ko>wal" << true;
    }
    void aKeyWithAngleBracketsIsNeverWritten()
    {
        QFETCH(QString, surname);
        QFETCH(bool, replace);
        storeStudent(*session, QStringLiteral("Kowal"), QStringLiteral("Jan"));
        const QByteArray before = readBytes(copy());
        // The prompter is cleared so only messages from the rejected write are compared.
        env->prompter.clear();
        setStudent(session->student(), surname, QStringLiteral("Jan"));
        const QString key = surname + QStringLiteral(" Jan");
        // Replace is asked for under the old key "Kowal Jan", yet the message names the model's
        // new key. The key checked is the one that would be written.
        QVERIFY(!(replace ? store().vFunZastapUcznia(QStringLiteral("Kowal Jan")) : store().bFunDopiszUcznia(key)));
        QCOMPARE(readBytes(copy()), before);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Błąd podczas próby zapisu danych ucznia\n" + copy()
                             + "\nNazwisko i imię ucznia nie mogą zawierać znaków < ani >: " + key});
    }

    // A data file line over 64 KiB is neither read nor cut: every operation
    // that meets it says so and changes nothing; a line of exactly 64 KiB is
    // an ordinary line.
    void aLineOverTheLimitIsNeitherReadNorCut_data()
    {
        // 65536 is an ordinary line; 65537 is one character over block::kMaxLineBytes.
        QTest::addColumn<int>("length");
        QTest::newRow("64 KiB") << 65536;
        QTest::newRow("64 KiB and a byte") << 65537;
    }
    void aLineOverTheLimitIsNeitherReadNorCut()
    {
        QFETCH(int, length);
        const bool tooLong = length > block::kMaxLineBytes;
        storeStudent(*session, QStringLiteral("Adamska"), QStringLiteral("Ala"));
        storeStudent(*session, QStringLiteral("Bury"), QStringLiteral("Jan"));
        storeStudent(*session, QStringLiteral("Cis"), QStringLiteral("Ola"));
        QStringList lines = readLines(copy());
        const QString edit = QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT");
        // The search starts at Bury's header, so the line made long belongs to the middle student,
        // with Adamska before it and Cis after it.
        const qsizetype at = lineOfItem(lines, edit, lines.indexOf(block::headerLine("Bury Jan")));
        QVERIFY(at > 0);
        // The value's length is the target length minus the empty item's prefix. With length
        // 65536, the whole line comes to exactly 65536 characters.
        lines[at] = fieldLine(edit, QString(length - fieldLine(edit, QString()).size(), QLatin1Char('x')));
        QCOMPARE(lines[at].size(), length);
        writeLines(copy(), lines);
        const QByteArray before = readBytes(copy());
        env->prompter.clear();
        // Listing, loading Cis, removing Adamska and opening a batch all fail on an over-long line
        // anywhere in the file, even in another student's block.
        QCOMPARE(store().bFunWczytajListeUczniow(), !tooLong);
        QCOMPARE(store().bFunWczytajUcznia(QStringLiteral("Cis Ola")), !tooLong);
        QCOMPARE(store().bFunUsunUcznia(QStringLiteral("Adamska Ala")), !tooLong);
        StudentBatch batch(*session);
        QCOMPARE(batch.open(), !tooLong);
        // firstLineTooLong gives the 1-based number of the first over-long line, so index `at`
        // reports `at + 1`, and it gives 0 when there is none.
        QCOMPARE(firstLineTooLong(copy()), tooLong ? int(at) + 1 : 0);
        if (!tooLong) {
            QVERIFY(env->prompter.calls().isEmpty());
            return;
        }
        QCOMPARE(readBytes(copy()), before);
        // The message counts lines from 1. Four messages follow in order: listing, which is
        // prefixed with its function name; loading; removal, which adds that the file was not
        // changed; and the batch.
        const QString told = "Wiersz " + QString::number(at + 1) + " pliku\n" + copy()
            + "\njest dłuższy niż 65536 znaków. Plik jest uszkodzony albo nie jest plikiem danych świadectw.";
        QCOMPARE(env->prompter.messageTexts(),
                 (QStringList{"Funkcja: bFunWczytajListeUczniow()\n\n" + told, told, told + "\nPlik nie został zmieniony.",
                              told}));
    }

    // The store never writes a line it would not read back.
    void aValueOverTheLimitIsNeverWritten()
    {
        storeStudent(*session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        const QByteArray before = readBytes(copy());
        env->prompter.clear();
        const QString edit = QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT");
        // 70000 characters exceed the 65536 limit, so the replace is refused before anything is
        // written, and the message names the field.
        session->document(0).setText(edit, QString(70000, QLatin1Char('x')));
        QVERIFY(!store().vFunZastapUcznia(QStringLiteral("Kowalski Jan")));
        QCOMPARE(readBytes(copy()), before);
        QCOMPARE(env->prompter.messageTexts(),
                 QStringList{"Błąd podczas próby zapisu danych ucznia\n" + copy()
                             + "\nTekst pola jest dłuższy niż 65536 znaków: " + edit});
    }

    // "Łukasz" sorts as "Lukasz", after "Lis". "Zając" and "Zajac" fold to the same key and keep
    // file order. "Śliwa" as "Sliwa" precedes "Sowa", and "Żak" as "Zak" precedes "Zawada".
    void treeOrderFoldsPolishLettersAndKeepsFileOrderForEqualKeys_data()
    {
        QTest::addColumn<QStringList>("inFile");
        QTest::addColumn<QStringList>("inTree");
        QTest::newRow("Ł sorts as L") << QStringList{"Łukasz Jan", "Lis Ewa"} << QStringList{"Lis Ewa", "Łukasz Jan"};
        QTest::newRow("equal sort keys keep file order")
            << QStringList{"Zając Ala", "Zajac Ala", "Adam Ola"} << QStringList{"Adam Ola", "Zając Ala", "Zajac Ala"};
        QTest::newRow("lower case folds") << QStringList{"zet A", "Alfa B"} << QStringList{"Alfa B", "zet A"};
        QTest::newRow("Ś and Ż fold to S and Z")
            << QStringList{"Żak A", "Śliwa B", "Sowa C", "Zawada D"} << QStringList{"Śliwa B", "Sowa C", "Żak A", "Zawada D"};
    }

    void treeOrderFoldsPolishLettersAndKeepsFileOrderForEqualKeys()
    {
        QFETCH(QStringList, inFile);
        QFETCH(QStringList, inTree);
        QCOMPARE(sortedForTree(inFile), inTree);
    }
};

// Runs the tests without a GUI application. The class is declared with Q_OBJECT in this .cpp, so
// the moc output is included below.
QTEST_GUILESS_MAIN(StudentStoreTest)
#include "tst_student_store.moc"
