// Importing students from a lower-secondary school file (".dlm") and from a
// class list (".csv"): listing, one student into the forms, a whole class at
// once, and the command line.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "datafile/import/ClassList.h"
#include "datafile/import/CsvParser.h"
#include "datafile/import/DlmReader.h"
#include "datafile/import/StudentImport.h"
#include "documents/FieldLine.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

const QString kOpen = QStringLiteral("\t<DANE UCZNIA DOLMENTA>");
const QString kClose = QStringLiteral("\t</DANE UCZNIA DOLMENTA>");

// One block of a lower-secondary school file; `closed` false leaves out the
// student section's closing line.
QStringList dlmBlock(const QString &key, const QString &surname, const QString &firstName, const QString &town,
                     bool closed = true)
{
    QStringList lines{block::headerLine(key), kOpen, fieldLine(student::kSurname, surname),
                      fieldLine(student::kFirstName, firstName), fieldLine(student::kBirthTown, town),
                      fieldLine(student::kPesel, "05231212345")};
    if (closed)
        lines << kClose;
    lines << "\t<SWIADECTWO GIMNAZJUM>" << fieldLine("Ocena_DATA_EDIT", "celujący") << "\t</SWIADECTWO GIMNAZJUM>"
          << block::kEndLine;
    return lines;
}


} // namespace

class StudentImportTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    QString sourcePath(const QString &name) const { return env->root() + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        session = std::make_unique<Session>();
    }
    void cleanup()
    {
        session.reset();
        env.reset();
    }

    void threeBlocksAreListedInFileOrder()
    {
        const QString path = sourcePath("gim.dlm");
        writeLines(path, dlmBlock("Zając Ola", "Zając", "Ola", "Łódź") + dlmBlock("Abacki Jan", "Abacki", "Jan", "Kęty")
                             + dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.keys(), QStringList({"Zając Ola", "Abacki Jan", "Nowak Ewa"}));
        QVERIFY(!file.isClassList());
    }

    void anUnreadableFileListsNothing()
    {
        StudentImportFile file;
        QVERIFY(!file.load(sourcePath("brak.dlm")));
        QVERIFY(file.keys().isEmpty());
        QVERIFY(!file.importInto(0, session->student()));
    }

    void keysDifferingInCaseFindTheFirstMatchingBlock()
    {
        const QString path = sourcePath("gim.dlm");
        writeLines(path, dlmBlock("Kowal Jan", "Kowal", "Pierwszy", "A") + dlmBlock("KOWAL JAN", "KOWAL", "Drugi", "B"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QVERIFY(file.importInto(1, session->student()));
        QCOMPARE(session->student().text(student::kFirstName), QStringLiteral("Pierwszy"));
    }

    // A block without its closing line ends at the next header: the next
    // student's lines never fill this one.
    void aBlockWithoutItsClosingLineTakesNothingFromTheNext()
    {
        const QString path = sourcePath("gim.dlm");
        QStringList damaged{block::headerLine("Pusty Adam"), kOpen, fieldLine(student::kSurname, "Pusty")};
        writeLines(path, damaged + dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.keys(), QStringList({"Pusty Adam", "Nowak Ewa"}));
        QVERIFY(file.importInto(0, session->student()));
        QCOMPARE(session->student().text(student::kSurname), QStringLiteral("Pusty"));
        QCOMPARE(session->student().text(student::kFirstName), QString());
        QCOMPARE(session->student().text(student::kPesel), QString());
    }

    void importingForEditingLeavesNoTraceOfTheShownStudent()
    {
        setStudent(session->student(), "Stary", "Uczeń");
        fillDocuments(*session, "stary");
        session->student().editMode = true;
        const QString path = sourcePath("gim.dlm");
        writeLines(path, dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        importStudentForEditing(*session, file, 0);
        QVERIFY(session->changed);
        QVERIFY(!session->student().editMode);
        QCOMPARE(session->student().composedKey(), QStringLiteral("Nowak Ewa"));
        QCOMPARE(session->student().text(student::kBirthTown), QStringLiteral("Radom"));
        QStringList lines;
        for (int i = 0; i < session->documentCount(); ++i)
            session->document(i).vFunZapiszDaneSwiadectwa(lines);
        QVERIFY2(!lines.join('\n').contains("stary"), qPrintable(lines.join('\n')));
    }

    void csvRecordsKeepQuotedSeparatorsQuotesAndLineBreaks()
    {
        const QString text = QStringLiteral("a;\"b;c\";\"say \"\"hi\"\"\"\r\n\"two\nlines\";x\r\nlast;row");
        QCOMPARE(detectCsvSeparator(text), QLatin1Char(';'));
        const QList<CsvRecord> records = parseCsv(text, QLatin1Char(';'));
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].fields, QStringList({"a", "b;c", "say \"hi\""}));
        QCOMPARE(records[1].fields, QStringList({"two\nlines", "x"}));
        QCOMPARE(records[1].line, 2);
        QCOMPARE(records[2].line, 4);
        QCOMPARE(detectCsvSeparator(QStringLiteral("\"a;b;c\",d")), QLatin1Char(','));
    }

    void classListColumnsAnyOrderCaseAndEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Nr;IMIE;nazwisko;Płeć;Miejsce urodzenia;Uwagi\r\n"
                                            "3;Zofia;\"Łęcka; z d. Nowak\";K;Łódź;x\r\n"
                                            "4;;Bez;M;Kęty;\r\n"
                                            ";;;;;\r\n"
                                            "5;Jan;Żak;;;\r\n");
        QTest::newRow("utf-8") << text.toUtf8();
        QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbf") + text.toUtf8();
        QByteArray cp1250 = QStringEncoder("windows-1250")(text);
        QTest::newRow("windows-1250") << cp1250;
    }

    void classListColumnsAnyOrderCaseAndEncoding()
    {
        QFETCH(QByteArray, bytes);
        const QList<ClassListRow> rows = parseClassList(bytes);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].key(), QStringLiteral("Łęcka; z d. Nowak Zofia"));
        QCOMPARE(rows[0].values.value(student::kGender), student::kFemale);
        QCOMPARE(rows[0].values.value(student::kBirthTown), QStringLiteral("Łódź"));
        QCOMPARE(rows[0].values.value(student::kRegisterNumber), QStringLiteral("3"));
        QVERIFY(rows[0].error.isEmpty());
        QCOMPARE(rows[1].line, 3);
        QCOMPARE(rows[1].error, QStringLiteral("brak imienia"));
        QCOMPARE(rows[2].line, 5);
        QVERIFY(rows[2].error.isEmpty());
    }

    // The whole class in one write: a key already in the data file is
    // skipped and named, a row without a name is an error with its line, and
    // no value of one student carries over to the next.
    void wholeClassImportSkipsExistingKeys()
    {
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        storeStudent(*session, "Abacki", "Jan", "stary");
        const QByteArray before = readBytes(session->workingCopyPath());
        const QString path = sourcePath("klasa.csv");
        writeBytes(path, QStringLiteral("Nazwisko,Imię,PESEL,Miejsce urodzenia\n"
                                        "nowak,ewa,05231212345,Radom\n"
                                        "abacki,jan,05231212355,\n"
                                        ",Bez,,\n"
                                        "Żak,Ola,05231212376,\n")
                             .toUtf8());
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.keys().size(), 4);
        const ImportSummary summary = file.importAll(*session);
        QCOMPARE(summary.imported, 2);
        QCOMPARE(summary.message(), QStringLiteral("Zaimportowano 2 uczniów. Pominięto (już istnieją): Abacki Jan\n"
                                                   "Nie zaimportowano (błędne wiersze):\nwiersz 4: brak nazwiska"));
        QVERIFY(readBytes(session->workingCopyPath()).startsWith(before));
        QCOMPARE(headers(session->workingCopyPath()), QStringList({"Abacki Jan", "Nowak Ewa", "Żak Ola"}));
        Session reread;
        reread.setWorkingCopyPath(session->workingCopyPath());
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Żak Ola"));
        QCOMPARE(reread.student().text(student::kBirthTown), QString());
        QCOMPARE(reread.student().text(student::kPesel), QStringLiteral("05231212376"));
        QCOMPARE(reread.student().text(student::kGender), student::kMale); // from the PESEL number
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Nowak Ewa"));
        QCOMPARE(reread.student().text(student::kBirthTown), QStringLiteral("Radom"));
        QCOMPARE(reread.student().text(student::kGender), student::kFemale);
    }

    void wholeDlmImportInOnePassWithoutCarryOver()
    {
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("gim.dlm");
        QStringList second = dlmBlock("Nowak Ewa", "Nowak", "Ewa", "");
        second.removeAt(4); // no town line
        writeLines(path, dlmBlock("Zając Ola", "Zając", "Ola", "Łódź") + second
                             + QStringList{block::headerLine("Pusty Ktoś"), kOpen});
        StudentImportFile file;
        QVERIFY(file.load(path));
        const ImportSummary summary = file.importAll(*session, {"zając ola", "nowak ewa", "Pusty Ktoś"});
        QCOMPARE(summary.imported, 2);
        QCOMPARE(summary.errors, QStringList({"wiersz 22: brak nazwiska"}));
        Session reread;
        reread.setWorkingCopyPath(session->workingCopyPath());
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Nowak Ewa"));
        QCOMPARE(reread.student().text(student::kBirthTown), QString());
    }

    void commandLineImportsAndTellsRowsItCouldNotRead()
    {
        const QString data = env->root() + QStringLiteral("/klasa.kbrp");
        const QString list = sourcePath("lista.csv");
        writeBytes(list, QStringLiteral("Nazwisko;Imię\nNowak;Ewa\n;Jan\n").toUtf8());
        CliRun run = runCli(*env, {"import", data, list, "--student", "Nowak Ewa"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Zaimportowano 1 uczniów.\n"));
        QCOMPARE(headers(data), QStringList({"Nowak Ewa"}));
        run = runCli(*env, {"import", data, list, "--all"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("wiersz 3: brak nazwiska"), qPrintable(run.err));
        QCOMPARE(headers(data), QStringList({"Nowak Ewa"}));
        QCOMPARE(runCli(*env, {"import", data}).exitCode, 2);
        QCOMPARE(runCli(*env, {"import", data, sourcePath("brak.dlm")}).exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(StudentImportTest)
#include "tst_student_import.moc"
