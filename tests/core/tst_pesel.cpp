// The PESEL check of the student data form: check digit, the encoded birth
// date with its century, and the gender.
#include "documents/PeselCheck.h"
#include "documents/StudentModel.h"

#include <QtTest>

using namespace krevol;

// checkPesel compares the number with the form's birth day, year and gender and reports the first
// kind of problem as a PeselProblem.
class PeselTest : public QObject
{
    Q_OBJECT
private slots:
    void numbersAgainstTheForm_data()
    {
        QTest::addColumn<QString>("pesel");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<int>("problem");
        const QString m = student::kMale;
        const QString k = student::kFemale;
        // The enum values are carried as ints so they fit a QTest data column.
        const int none = int(PeselProblem::None), digit = int(PeselProblem::CheckDigit),
                  date = int(PeselProblem::BirthDate), gender = int(PeselProblem::Gender);
        QTest::newRow("1900s man") << "99090112357" << "1 września" << "1999" << m << none;
        // The month field of the PESEL standard encodes the century: 23 is March of the 2000s
        // (month plus 20), so this number matches 23 March 2005.
        QTest::newRow("2000s woman") << "05232312343" << "23 marca" << "2005" << k << none;
        // Month 92 is December plus 80, the 1800s offset, giving 31 December 1889.
        QTest::newRow("1800s") << "89923112300" << "31 grudnia" << "1889" << k << none;
        // With empty form fields only the check digit is tested, and a valid one gives no problem.
        QTest::newRow("empty form fields") << "05232312343" << "" << "" << "" << none;
        QTest::newRow("check digit") << "99090112358" << "1 września" << "1999" << m << digit;
        // A letter in place of the final digit counts as a check-digit problem.
        QTest::newRow("letters") << "9909011235x" << "" << "" << "" << digit;
        QTest::newRow("other year") << "99090112357" << "1 września" << "2000" << m << date;
        QTest::newRow("other day") << "05232312343" << "24 marca" << "2005" << k << date;
        QTest::newRow("other month") << "05232312343" << "23 kwietnia" << "2005" << k << date;
        QTest::newRow("gender") << "05232312343" << "23 marca" << "2005" << m << gender;
        // A ten-digit number gives no problem here; as the row name says, the length is left to
        // another rule.
        QTest::newRow("short stays with the length rule") << "0523231234" << "" << "" << "" << none;
    }
    void numbersAgainstTheForm()
    {
        QFETCH(QString, pesel);
        QFETCH(QString, day);
        QFETCH(QString, year);
        QFETCH(QString, gender);
        QFETCH(int, problem);
        QCOMPARE(int(checkPesel(pesel, day, year, gender)), problem);
    }

    void theQuestionNamesTheCheckDigit()
    {
        QCOMPARE(peselQuestion(PeselProblem::CheckDigit),
                 QStringLiteral("Numer PESEL jest niepoprawny (cyfra kontrolna) – czy mimo to zapisać ?"));
        // No problem gives no question to ask.
        QVERIFY(peselQuestion(PeselProblem::None).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PeselTest)
#include "tst_pesel.moc"
