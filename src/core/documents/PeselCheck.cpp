/*
 * Checks an 11-character PESEL in a fixed order and returns the first failure: every character
 * must be a digit and the weighted check digit must match, then the date held in the first six
 * digits must be real and agree with the form's birth year and "day month" text, then the parity
 * of the tenth digit must agree with the gender. peselProblemText words each problem, and
 * peselQuestion turns that wording into the question asked before storing.
 */
#include "PeselCheck.h"

#include "StudentModel.h"

#include <QDate>
#include <QStringList>

namespace krevol {
namespace {

// The month names as the form writes them after the day.
int monthOfName(const QString &name)
{
    static const QStringList months{"stycznia", "lutego",   "marca",    "kwietnia", "maja",        "czerwca",
                                    "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
    // indexOf gives -1 for a name not in the list, so 0 means "no month"; "Września" is
    // lowercased, found at index 8, and gives month 9.
    return int(months.indexOf(name.toLower())) + 1;
}

// The date a number encodes: the month carries the century (+80 for the
// 1800s, +0, +20, +40, +60 for the 1900s to the 2200s).
QDate encodedDate(const QString &pesel)
{
    const int yy = pesel.left(2).toInt();
    int month = pesel.mid(2, 2).toInt();
    const int day = pesel.mid(4, 2).toInt();
    static const int centuries[] = {1900, 2000, 2100, 2200, 1800};
    // Each block of 20 encoded months is one century: encoded month 32 gives (31)/20 = 1, so 2000
    // and month 12; 85 gives index 4, so 1800 and month 5; 00 gives index 0 and month 0, an
    // invalid date.
    const int century = centuries[qBound(0, (month - 1) / 20, 4)];
    month = (month - 1) % 20 + 1;
    return QDate(century + yy, month, day);
}

} // namespace

PeselProblem checkPesel(const QString &pesel, const QString &birthDay, const QString &birthYear,
                        const QString &gender)
{
    static const int weights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    // Other lengths pass as None here.
    if (pesel.size() != 11)
        return PeselProblem::None;
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        // A non-digit is reported as a check digit problem.
        if (pesel.at(i) < QLatin1Char('0') || pesel.at(i) > QLatin1Char('9'))
            return PeselProblem::CheckDigit;
        if (i < 10)
            sum += pesel.at(i).digitValue() * weights[i];
    }
    // With a weighted sum of 123 the check digit must be (10 - 3) % 10 = 7; a sum ending in 0
    // needs 0, not 10.
    if ((10 - sum % 10) % 10 != pesel.at(10).digitValue())
        return PeselProblem::CheckDigit;
    const QDate encoded = encodedDate(pesel);
    // For example day 31 in month 04, or 29 February in a year that is not a leap year.
    if (!encoded.isValid())
        return PeselProblem::BirthDate;
    bool yearGiven = false;
    const int year = birthYear.trimmed().toInt(&yearGiven);
    // An empty or non-numeric year is not compared.
    if (yearGiven && year != encoded.year())
        return PeselProblem::BirthDate;
    // simplified() collapses runs of blanks, so " 1  września" gives "1" and "września"; a missing
    // part reads as empty, which leaves the day unread or the month 0 and skips the comparison.
    const QStringList dayAndMonth = birthDay.simplified().split(QLatin1Char(' '));
    bool dayGiven = false;
    const int day = dayAndMonth.value(0).toInt(&dayGiven);
    const int month = monthOfName(dayAndMonth.value(1));
    if (dayGiven && month > 0 && (day != encoded.day() || month != encoded.month()))
        return PeselProblem::BirthDate;
    // The digit at index 9 is the tenth; odd means male.
    const bool male = pesel.at(9).digitValue() % 2 == 1;
    if (!gender.isEmpty() && (gender == student::kMale) != male)
        return PeselProblem::Gender;
    return PeselProblem::None;
}

QString peselProblemText(PeselProblem problem)
{
    switch (problem) {
    case PeselProblem::CheckDigit:
        return QStringLiteral("numer PESEL jest niepoprawny (cyfra kontrolna)");
    case PeselProblem::BirthDate:
        return QStringLiteral("numer PESEL nie zgadza się z datą urodzenia");
    case PeselProblem::Gender:
        return QStringLiteral("numer PESEL nie zgadza się z płcią ucznia");
    case PeselProblem::None:
        break;
    }
    return QString();
}

QString peselQuestion(PeselProblem problem)
{
    const QString text = peselProblemText(problem);
    if (text.isEmpty())
        return text;
    // None has empty text and yields an empty question.
    return text.at(0).toUpper() + text.mid(1) + QStringLiteral(" – czy mimo to zapisać ?");
}

} // namespace krevol
