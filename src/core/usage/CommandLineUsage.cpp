/*
 * Holds the help texts of the two programs as static ProgramUsage tables, and the lookups over
 * them. Each table gives a program name, a one-line summary, paragraphs of description, a list of
 * commands (name, alias, argument patterns, description), a list of options (option, value
 * placeholder, ValueKind, description) and the exit codes. command and option search those lists
 * by name, and optionsOf pulls the long option names out of a command's argument patterns, so
 * which options a command takes follows from its syntax strings and is not listed a second time.
 */
#include "CommandLineUsage.h"

#include <QRegularExpression>

namespace krevol {

// Linear search in table order, so the first matching entry wins: "-h" finds the --help entry
// through its alias. An empty alias is skipped, so an empty name never matches through an alias;
// it still matches an entry whose own name is empty, as the bare invocation of the window program.
const CommandUsage *ProgramUsage::command(const QString &name) const
{
    // The pointer returned points into commands and stays valid as long as the table does; both
    // tables here live until the program ends.
    for (const CommandUsage &entry : commands)
        if (entry.name == name || (!entry.alias.isEmpty() && entry.alias == name))
            return &entry;
    // An unknown name gives nullptr, which every caller has to test before use.
    return nullptr;
}

// Only the long option text is compared, exactly and with case; options have no alias, so "-h" or
// "--help" are not found here.
const OptionUsage *ProgramUsage::option(const QString &name) const
{
    for (const OptionUsage &entry : options)
        if (entry.option == name)
            return &entry;
    // nullptr for an unknown option, and for every name when options is empty, as in the window
    // program's table.
    return nullptr;
}

// Collects each distinct long option named in the command's argument patterns, in the order it
// first appears.
QStringList ProgramUsage::optionsOf(const CommandUsage &entry) const
{
    // A match is "--", then a lowercase letter or digit, then lowercase letters, digits or
    // hyphens; the lookbehind refuses one preceded by a word character or hyphen, so "---x" gives
    // nothing and a "--" inside a word is not taken. Uppercase placeholders never match. Being
    // static, the pattern is compiled once and shared by every call.
    static const QRegularExpression optionName(QStringLiteral("(?<![\\w-])--[a-z0-9][a-z0-9-]*"));
    // Kept in first-seen order; contains is a linear scan, which the short argument lists allow.
    QStringList names;
    for (const QString &argument : entry.arguments) {
        // Every match in a pattern counts: "(--out KLASA.pdf | --printer DRUKARKA)" gives --out
        // and then --printer, and "[--all|--student UCZEŃ]" gives --all and --student, since "|"
        // is no word character.
        QRegularExpressionMatchIterator it = optionName.globalMatch(argument);
        while (it.hasNext()) {
            // captured() without an argument is the whole match, "--" included, so the names
            // compare equal to the option field of the options list.
            const QString name = it.next().captured();
            // A name written in two patterns is listed once, at its first place.
            if (!names.contains(name))
                names << name;
        }
    }
    // Empty for a command with no argument patterns, such as printers, --help or --version.
    return names;
}

// The command-line tool's table, built on the first call; the language makes the initialisation of
// a function-local static run once even when several threads call at once.
const ProgramUsage &commandLineToolUsage()
{
    // Argument patterns mark optional parts with square brackets and alternatives with "|",
    // grouped in parentheses; to the code they are only text, and optionsOf reads no more from
    // them than the "--" names. Subcommands come first, then --help with alias -h and --version as
    // entries with no arguments; these two are not in the options list, so option() does not find
    // them. Every "--" name in a pattern has its entry among the options. ValueKind is None for
    // flags such as --cross-out and --duplex, and Text, Document, File, Choice or Printer for
    // options that take a value. The last list holds the three exit codes, 0, 1 and 2.
    static const ProgramUsage usage{
        QStringLiteral("krevol-przys-cli"),
        QStringLiteral("świadectwa i arkusze ocen klasy z wiersza poleceń"),
        {QStringLiteral("Polecenia robią to samo co okno programu Krevol - Szkoła Zawodowa, bez otwierania okna: "
                        "rysują i drukują dokumenty uczniów z pliku klasy (.kbrp), sprawdzają, czy teksty mieszczą się "
                        "na formularzu, drukują arkusz wyrównania drukarki, importują uczniów i wypisują kopie "
                        "zapasowe."),
         QStringLiteral("Korzystają z tego samego folderu roboczego co okno programu "
                        "(~/.local/share/Krevol-Kolbernia_przys): ustawień marginesów, kalibracji i skanów "
                        "formularzy. Plik klasy czytają tam, gdzie leży, i nie ruszają kopii roboczej okna; "
                        "zapisuje go tylko polecenie import.")},
        {
            {QStringLiteral("list"), {}, {QStringLiteral("PLIK.kbrp")},
             QStringLiteral("Wypisuje uczniów pliku klasy, po jednym w wierszu, w kolejności z drzewa programu.")},
            {QStringLiteral("render"), {},
             {QStringLiteral("(PLIK.kbrp --student UCZEŃ | --samples)"), QStringLiteral("--document N"),
              QStringLiteral("--out WYJŚCIE.png|WYJŚCIE.pdf"), QStringLiteral("[--page 1|2]"),
              QStringLiteral("[--cross-out]"), QStringLiteral("[--preset NAZWA]"), QStringLiteral("[--on-scan]")},
             QStringLiteral("Rysuje dokument do pliku PNG, tak jak pokazuje go podgląd, albo do pliku PDF, tak jak "
                            "zostanie wydrukowany z wybranymi ustawieniami marginesów.")},
            {QStringLiteral("print"), {},
             {QStringLiteral("PLIK.kbrp"), QStringLiteral("--student UCZEŃ"), QStringLiteral("--document N"),
              QStringLiteral("--printer DRUKARKA"), QStringLiteral("[--preset NAZWA]"),
              QStringLiteral("[--duplex | --side 1|2]"), QStringLiteral("[--cross-out]"), QStringLiteral("[--data-only]")},
             QStringLiteral("Drukuje dokument ucznia na drukarce dokładnie tak, jak okno drukowania; kończy się "
                            "kodem 0 tylko wtedy, gdy drukarka przyjęła każde zadanie.")},
            {QStringLiteral("printers"), {}, {},
             QStringLiteral("Wypisuje zainstalowane drukarki, po jednej nazwie w wierszu.")},
            {QStringLiteral("batch"), {},
             {QStringLiteral("PLIK.kbrp"), QStringLiteral("--document N"),
              QStringLiteral("(--out KLASA.pdf | --printer DRUKARKA)"), QStringLiteral("[--students UCZEŃ,UCZEŃ…]"),
              QStringLiteral("[--preset NAZWA]"), QStringLiteral("[--duplex | --side 1|2]"),
              QStringLiteral("[--reverse-second-pages]"), QStringLiteral("[--cross-out]"), QStringLiteral("[--data-only]")},
             QStringLiteral("Drukuje jeden dokument wszystkich uczniów klasy (albo tylko wymienionych) w jednym "
                            "zadaniu, w kolejności z drzewa programu.")},
            {QStringLiteral("check"), {},
             {QStringLiteral("PLIK.kbrp"), QStringLiteral("[--student UCZEŃ]"), QStringLiteral("[--document N]")},
             QStringLiteral("Wypisuje każdy tekst, który na papierze zostałby ucięty (uczeń, dokument, pole, "
                            "miejsce, tekst); kończy się kodem 1, gdy jest choć jeden, a 0, gdy wszystko się mieści.")},
            {QStringLiteral("alignment-sheet"), {},
             {QStringLiteral("(--out ARKUSZ.pdf | --printer DRUKARKA)"), QStringLiteral("[--preset NAZWA]"),
              QStringLiteral("[--duplex | --side 1|2]")},
             QStringLiteral("Drukuje arkusz wyrównania z czterema krzyżykami (A do D) na obu stronach i wypisuje, "
                            "gdzie powinien wypaść środek każdego z nich (STRONA ZNAK X Y, w mm).")},
            {QStringLiteral("preset-from-marks"), {},
             {QStringLiteral("--preset NAZWA"), QStringLiteral("--name NOWA_NAZWA"),
              QStringLiteral("--side1 Ax,Ay,Bx,By,Cx,Cy,Dx,Dy"), QStringLiteral("[--side2 Ax,Ay,Bx,By,Cx,Cy,Dx,Dy]")},
             QStringLiteral("Z pomiarów krzyżyków arkusza wyrównania oblicza ustawienia marginesów, które kładą "
                            "wydruk tam, gdzie chciały go położyć zmierzone ustawienia, wypisuje je i zapisuje pod "
                            "nową nazwą.")},
            {QStringLiteral("import"), {},
             {QStringLiteral("PLIK.kbrp"), QStringLiteral("ŹRÓDŁO.dlm|ŹRÓDŁO.csv"), QStringLiteral("[--all|--student UCZEŃ]")},
             QStringLiteral("Dodaje do pliku klasy uczniów z pliku gimnazjum (.dlm) albo z listy klasy zapisanej "
                            "w arkuszu kalkulacyjnym (.csv); wcześniej odkłada kopię zapasową pliku.")},
            {QStringLiteral("backups"), {}, {QStringLiteral("PLIK.kbrp")},
             QStringLiteral("Wypisuje kopie zapasowe pliku klasy, od najnowszej: ścieżkę, datę i liczbę uczniów.")},
            {QStringLiteral("help"), {}, {QStringLiteral("[POLECENIE]")},
             QStringLiteral("Wypisuje pomoc wszystkich poleceń albo, z nazwą polecenia, jego pomoc i opis jego "
                            "opcji.")},
            {QStringLiteral("--help"), QStringLiteral("-h"), {},
             QStringLiteral("Wypisuje pomoc wszystkich poleceń.")},
            {QStringLiteral("--version"), {}, {}, QStringLiteral("Wypisuje nazwę i wersję programu.")},
        },
        {
            {QStringLiteral("--student"), QStringLiteral("UCZEŃ"), ValueKind::Text,
             QStringLiteral("Uczeń: nazwisko i imię, tak jak w drzewie programu (wielkość liter a–z nie ma "
                            "znaczenia). W poleceniu import wybiera ucznia z pliku źródłowego; można ją podać "
                            "kilka razy.")},
            {QStringLiteral("--samples"), {}, ValueKind::None,
             QStringLiteral("Zamiast danych ucznia przykładowe teksty, takie jak przy formatowaniu dokumentu.")},
            {QStringLiteral("--document"), QStringLiteral("N"), ValueKind::Document,
             QStringLiteral("Numer dokumentu (lista poniżej): 0 do 2 to świadectwa (dwie strony), 3 do 9 strony "
                            "arkusza ocen (jedna strona; 9 poziomo, drukowana z poziomymi ustawieniami marginesów, "
                            "na przykład „A4 poziomo”).")},
            {QStringLiteral("--out"), QStringLiteral("PLIK"), ValueKind::File,
             QStringLiteral("Plik wynikowy: PNG (podgląd) albo PDF (wydruk, obie strony w jednym pliku).")},
            {QStringLiteral("--page"), QStringLiteral("1|2"), ValueKind::Choice,
             QStringLiteral("Strona dokumentu rysowana do pliku PNG (domyślnie 1).")},
            {QStringLiteral("--cross-out"), {}, ValueKind::None,
             QStringLiteral("Wykreśla puste pola, jak pole „Wykreskuj puste pola” w oknie programu.")},
            {QStringLiteral("--preset"), QStringLiteral("NAZWA"), ValueKind::Text,
             QStringLiteral("Ustawienia marginesów z pliku marginesy.set (domyślnie te, które pokazałoby okno "
                            "drukowania: ostatnio wybrane dla stron pionowych albo, dla strony poziomej, jej własne); "
                            "w poleceniu preset-from-marks te, z którymi wydrukowano arkusz wyrównania.")},
            {QStringLiteral("--on-scan"), {}, ValueKind::None,
             QStringLiteral("Plik PNG pokazuje stronę na skanie czystego formularza (kartka A4, 100 dpi), w miejscu, "
                            "w którym położy ją drukarka z wybranymi ustawieniami marginesów.")},
            {QStringLiteral("--printer"), QStringLiteral("DRUKARKA"), ValueKind::Printer,
             QStringLiteral("Nazwa drukarki, tak jak wypisuje ją polecenie printers.")},
            {QStringLiteral("--duplex"), {}, ValueKind::None,
             QStringLiteral("Obie strony na jednym arkuszu (druk dwustronny drukarki). Bez tej opcji (albo na "
                            "drukarce jednostronnej) najpierw idą pierwsze strony, a drugie dopiero po odwróceniu "
                            "kartek i naciśnięciu Enter; polecenie bez terminala odmawia takiego druku.")},
            {QStringLiteral("--side"), QStringLiteral("1|2"), ValueKind::Choice,
             QStringLiteral("Tylko pierwsze (1) albo tylko drugie (2) strony kartek: dwustronny druk dwoma "
                            "poleceniami, drugim po odwróceniu kartek.")},
            {QStringLiteral("--reverse-second-pages"), {}, ValueKind::None,
             QStringLiteral("Drugie strony w odwrotnej kolejności, jak „Drugie strony: Odwrotna kolejność” w oknie "
                            "drukowania.")},
            {QStringLiteral("--data-only"), {}, ValueKind::None,
             QStringLiteral("Drukuje tylko dane, bez stałych tekstów, linii, godła i miejsca na pieczęć: na "
                            "formularze, które mają je już wydrukowane.")},
            {QStringLiteral("--students"), QStringLiteral("UCZEŃ,UCZEŃ…"), ValueKind::Text,
             QStringLiteral("Tylko ci uczniowie, rozdzieleni przecinkami.")},
            {QStringLiteral("--name"), QStringLiteral("NOWA_NAZWA"), ValueKind::Text,
             QStringLiteral("Nazwa, pod którą zostaną zapisane poprawione ustawienia marginesów.")},
            {QStringLiteral("--side1"), QStringLiteral("Ax,Ay,Bx,By,Cx,Cy,Dx,Dy"), ValueKind::Text,
             QStringLiteral("Pomiary strony 1 arkusza wyrównania: środek każdego krzyżyka w mm od lewej i od górnej "
                            "krawędzi kartki.")},
            {QStringLiteral("--side2"), QStringLiteral("Ax,Ay,Bx,By,Cx,Cy,Dx,Dy"), ValueKind::Text,
             QStringLiteral("Pomiary strony 2; bez tej opcji strona 2 zostaje poprawiona tak jak strona 1.")},
            {QStringLiteral("--all"), {}, ValueKind::None,
             QStringLiteral("Importuje wszystkich uczniów pliku źródłowego (tak jest też bez opcji --student); "
                            "uczniowie, którzy już są w pliku klasy, zostają pominięci.")},
        },
        {QStringLiteral("0 – polecenie się udało."), QStringLiteral("1 – polecenie się nie udało (przyczyna jest na "
                                                                         "standardowym wyjściu błędów)."),
         QStringLiteral("2 – błędne wywołanie; składnia polecenia jest na standardowym wyjściu błędów.")},
    };
    // A reference to the function-local static, valid after the return and shared by every caller.
    return usage;
}

// The window program's table, built once on the first call as the other one is.
const ProgramUsage &windowProgramUsage()
{
    // Its first command has an empty name, standing for a bare invocation with an optional class
    // file, so command(QString()) finds it. The options list is empty, so option() returns nullptr
    // for every name, and optionsOf gives nothing here, since no pattern holds a "--" name. The
    // last list again gives the exit codes 0, 1 and 2.
    static const ProgramUsage usage{
        QStringLiteral("krevol-przys"),
        QStringLiteral("świadectwa i arkusze ocen szkoły przysposabiającej do pracy"),
        {QStringLiteral("Krevol - Szkoła Zawodowa prowadzi plik każdej klasy (.kbrp): uczniów oraz treść ich "
                        "świadectw i arkuszy ocen, i drukuje je na urzędowych formularzach. Instrukcja obsługi "
                        "otwiera się klawiszem F1 albo z menu „Pomoc”."),
         QStringLiteral("Przy pierwszym uruchomieniu program zakłada folder roboczy "
                        "~/.local/share/Krevol-Kolbernia_przys (ustawienia, marginesy, kalibracja, kopie zapasowe, "
                        "dziennik logi.txt). Z wiersza poleceń, bez okna, dokumenty rysuje i drukuje krevol-przys-cli.")},
        {
            {QString(), {}, {QStringLiteral("[PLIK.kbrp]")},
             QStringLiteral("Otwiera okno programu, a w nim plik klasy, jeśli go podano.")},
            {QStringLiteral("--help"), QStringLiteral("-h"), {},
             QStringLiteral("Wypisuje tę pomoc i kończy pracę bez otwierania okna.")},
            {QStringLiteral("--version"), {}, {},
             QStringLiteral("Wypisuje nazwę i wersję programu i kończy pracę bez otwierania okna.")},
        },
        {},
        {QStringLiteral("0 – program zakończył pracę zwyczajnie."),
         QStringLiteral("1 – program nie mógł się uruchomić (przyczyna jest w komunikacie)."),
         QStringLiteral("2 – błędne wywołanie; składnia jest na standardowym wyjściu błędów.")},
    };
    // Returned by reference, like the tool's table, so no copy is made per call.
    return usage;
}

} // namespace krevol
