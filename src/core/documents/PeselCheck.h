#pragma once
// The PESEL number against itself and the student data: its check digit, the
// birth date it encodes (with the century in the month) and the gender (odd
// tenth digit for a man). The student data form asks before storing a number
// that fails; the user may store it anyway.
#include <QString>

namespace krevol {

enum class PeselProblem { None, CheckDigit, BirthDate, Gender };

// For an 11-character number; the form's length rule handles the rest.
// `birthDay` is the form's "1 września" text, `birthYear` its year; a date
// or gender the form leaves empty is not compared.
PeselProblem checkPesel(const QString &pesel, const QString &birthDay, const QString &birthYear,
                        const QString &gender);
// What is wrong, as a list names it ("numer PESEL jest niepoprawny (cyfra kontrolna)").
QString peselProblemText(PeselProblem problem);
// The question for a problem ("Numer PESEL … – czy mimo to zapisać ?").
QString peselQuestion(PeselProblem problem);

} // namespace krevol
