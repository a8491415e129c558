// The catalogue of document types: what the main window, the data file, the
// printing and the calibration editor know of each document besides its items.
// Everything is built once, on first use, and never changes afterwards.
#include "CatalogueParts.h"

namespace krevol {

using namespace catalogue;

namespace {

// One document type; build makes its items, and buildCatalogue then sets the other fields from the
// row over the built definition.
struct CatalogueRow
{
    const char *mainCaption;
    const char *formName;
    const char *formCaption;
    const char *sectionTag;
    // A position in calibrationTypes(); the rows for sheet pages 2b and 3b both use 6 and so share
    // one calibration file.
    int calibrationTypeIndex; // also names the calibration file
    // 2 for the certificates, 1 for each sheet page.
    int pageCount;
    bool inTree;
    RenderMode printRenderMode;
    bool portrait;
    // A plain function pointer; the table's lambdas capture nothing, so they convert to it.
    DocumentDefinition (*build)();
};

// In catalogue order, index 0 to 9: the order of the sections in a student block.
const CatalogueRow kCatalogue[] = {
    {"MEN-I/19/2 świadectwo kl. 1", "TFKlasa1",
     "Świadectwo ukończenia klasy I szkoły zawodowej przysposabiającej", "KLASA I SZKOLY ZAWODOWEJ PRZYS.", 0, 2,
     true, RenderMode::Print, true, [] { return certificate(CertificateForm::ClassOne); }},
    {"MEN-I/19/2 świadectwo kl. 2", "TFKlasa2",
     "Świadectwo ukończenia klasy II szkoły zawodowej przysposabiającej", "KLASA II SZKOLY ZAWODOWEJ PRZYS.", 1, 2,
     true, RenderMode::Print, true, [] { return certificate(CertificateForm::ClassTwo); }},
    {"MEN-I/20/2 świadectwo ukończenia", "TFKoniec", "Świadectwo ukończenia szkoły zawodowej przysposabiającej",
     "UKONCZENIE SZKOLY ZAWODOWEJ PRZYS.", 2, 2, true, RenderMode::Print, true,
     [] { return certificate(CertificateForm::Completion); }},
    // The two MEN-I/41/2 pages are stored and calibrated but not offered in the tree.
    {"MEN-I/41/2 arkusz ocen str. 1", "TFArkuszStr1", "Arkusz ocen", "ARKUSZ OCEN STR 1 ZAWODOWEJ PRZYS.", 3, 1,
     false, RenderMode::Print, true, [] { return sheetFirstPage(FirstPageForm::GradeSheet); }},
    {"MEN-I/41/2 arkusz ocen str. 2", "TFArkuszStr2", "Arkusz - wkładka str 2", "ARKUSZ OCEN STR 2 ZAWODOWEJ PRZYS.",
     5, 1, false, RenderMode::Print, true, [] { return sheetResultsPage(ResultsPageForm::GradeSheetPage2); }},
    {"MEN-I/41b/2 arkusz ocen str. 1", "TFArkuszStr1b", "MEN-I/41b/2 arkusz ocen str. 1",
     "ARKUSZ OCEN STR 1b ZAWODOWEJ PRZYS. MEN-I/41b/2", 4, 1, true, RenderMode::Print, true,
     [] { return sheetFirstPage(FirstPageForm::SpecialGradeSheet); }},
    {"MEN-I/41b/2 arkusz ocen str. 2", "TFArkuszStr2b", "MEN-I/41b/2 arkusz ocen str. 2",
     "ARKUSZ OCEN STR 2b ZAWODOWEJ PRZYS. MEN-I/41b/2", 6, 1, true, RenderMode::Print, true,
     [] { return sheetResultsPage(ResultsPageForm::SpecialPage2); }},
    {"MEN-I/41b/2 arkusz ocen str. 3", "TFArkuszStr3b", "MEN-I/41b/2 arkusz ocen str. 3",
     "ARKUSZ OCEN STR 3b ZAWODOWEJ PRZYS. MEN-I/41b/2", 6, 1, true, RenderMode::Print, true,
     [] { return sheetResultsPage(ResultsPageForm::SpecialPage3); }},
    {"MEN-I/41b/2 arkusz ocen str. 4", "TFArkuszStr4b", "MEN-I/41b/2 arkusz ocen str. 4",
     "ARKUSZ OCEN STR 4b ZAWODOWEJ PRZYS. MEN-I/41b/2", 7, 1, true, RenderMode::Print, true,
     [] { return sheetResultsPage(ResultsPageForm::SpecialPage4); }},
    // Landscape, and printed from the preview rendering.
    {"MEN-I/41b/2 arkusz ocen str. 5", "TFArkuszStr5b", "MEN-I/41b/2 arkusz ocen str. 5",
     "ARKUSZ OCEN STR 5b ZAWODOWEJ PRZYS. MEN-I/41b/2", 8, 1, true, RenderMode::Preview, false,
     [] { return sheetPracticalPage(); }},
};

QList<DocumentDefinition> buildCatalogue()
{
    QList<DocumentDefinition> definitions;
    for (const CatalogueRow &row : kCatalogue) {
        DocumentDefinition definition = row.build();
        // The position in the list, so index runs 0 to 9 in row order, the order of the sections
        // in a student block.
        definition.index = int(definitions.size());
        definition.mainCaption = QString::fromUtf8(row.mainCaption);
        definition.formName = QString::fromUtf8(row.formName);
        definition.formCaption = QString::fromUtf8(row.formCaption);
        definition.sectionTag = QString::fromUtf8(row.sectionTag);
        definition.calibrationTypeIndex = row.calibrationTypeIndex;
        // The file name is looked up in calibrationTypes rather than repeated in the row, so each
        // calibration file is named once; calibrationTypeIndex must stay within that list's
        // positions 0 to 8.
        definition.calibrationFile = calibrationTypes().at(row.calibrationTypeIndex).fileName;
        definition.pageCount = row.pageCount;
        definition.inTree = row.inTree;
        definition.printRenderMode = row.printRenderMode;
        definition.portrait = row.portrait;
        // Runs on the finished definition, after the build function has added every item and the
        // row's fields are set.
        definition.indexItems();
        definitions << definition;
    }
    return definitions;
}

} // namespace

const QList<DocumentDefinition> &documentCatalogue()
{
    // Built on the first call; later calls return the same list, so references to its definitions
    // stay valid for the whole run.
    static const QList<DocumentDefinition> definitions = buildCatalogue();
    return definitions;
}

const DocumentDefinition &studentDefinition()
{
    // An immediately called lambda lets the section be built and indexed within the one
    // initialisation of the static.
    static const DocumentDefinition definition = [] {
        DocumentDefinition section = studentSection();
        section.indexItems();
        return section;
    }();
    return definition;
}

const QList<CalibrationType> &calibrationTypes()
{
    // Each entry's first value equals its position, which is how a row's calibrationTypeIndex
    // finds it through at(); reordering or inserting entries would shift every row's calibration
    // file.
    static const QList<CalibrationType> types = {
        {0, QStringLiteral("Świadectwo dla klasy I"), QStringLiteral("kalibracja_kolbernia_przys_klasaI.set")},
        {1, QStringLiteral("Świadectwo dla klasy II"), QStringLiteral("kalibracja_kolbernia_przys_klasaII.set")},
        {2, QStringLiteral("Świadectwo ukończenia"), QStringLiteral("kalibracja_kolbernia_przys_koniec.set")},
        {3, QStringLiteral("Arkusz ocen str. 1"), QStringLiteral("kalibracja_kolbernia_przys_arkusz_str1.set")},
        {4, QStringLiteral("Arkusz ocen str. 1 MEN-I/41b/2"),
         QStringLiteral("kalibracja_kolbernia_przys_arkusz_str1b.set")},
        {5, QStringLiteral("Arkusz ocen str. 2"), QStringLiteral("kalibracja_kolbernia_przys_arkusz_str2.set")},
        {6, QStringLiteral("Arkusz ocen str. 2, 3 MEN-I/41b/2"),
         QStringLiteral("kalibracja_kolbernia_przys_arkusz_str2b-3b.set")},
        {7, QStringLiteral("Arkusz ocen str. 4 MEN-I/41b/2"),
         QStringLiteral("kalibracja_kolbernia_przys_arkusz_str4b.set")},
        {8, QStringLiteral("Arkusz ocen str. 5 MEN-I/41b/2"),
         QStringLiteral("kalibracja_kolbernia_przys_arkusz_str5b.set")},
    };
    return types;
}

} // namespace krevol
