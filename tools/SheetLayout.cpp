/*
 * Builds the calibration lines for one grade sheet page type: a record for each constant label,
 * each variable entry, and each frame and dotted line the page draws. sheetCalibrationLines finds
 * the definition by calibration type and, by its family, calls firstPage, practicalPage or
 * resultsPage. These write through a SheetLines, which turns editor-pixel boxes into page units
 * with the definition's EditorToPage map and appends one formatted line per record. Each page
 * function must place its form's labels exactly once, and the finished list is checked so that
 * every name finds its own line. On any inconsistency the program prints the problem and exits
 * with status 3.
 */
#include "SheetLayout.h"

#include "render/MemoSample.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "render/CanvasText.h"
#include "render/EditorPictures.h"
#include "system/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace krevol::tools {
namespace {

const QString kTextFont = QStringLiteral("Times New Roman");
const QString kLabelFont = QStringLiteral("Arial");
// The practical classes page wraps its memos in the forms' font; printed in
// the same face a little larger, a line the editor filled still fits its box.
const QString kWrappedMemoFont = QStringLiteral("MS Sans Serif");
// The largest size tried for those memos; memoLinePoints may choose a smaller one.
constexpr int kWrappedMemoPoints = 9;
// Dotted lines end this many editor pixels above the bottom of their item's editor box.
constexpr int kDotsAboveItemBottom = 4;
// Text stands this far (editor pixels) inside a table cell.
constexpr int kCellPadding = 3;

// Prints the problem to stderr and ends the process with status 3; because it never returns,
// callers such as definitionOfType need no value after it.
[[noreturn]] void layoutFault(const QString &what)
{
    std::fprintf(stderr, "grade sheet layout: %s\n", qPrintable(what));
    std::exit(3);
}

const DocumentDefinition &definitionOfType(int typeIndex)
{
    // Returns the first catalogue entry of that calibration type, so catalogue order decides which
    // page's definition is used.
    for (const DocumentDefinition &definition : documentCatalogue())
        if (definition.calibrationTypeIndex == typeIndex)
            return definition; // pages 2 and 3 share a type: page 2 is met first
    layoutFault(QStringLiteral("no document of calibration type %1").arg(typeIndex));
}

// Whether the text fits between the edges at that size.
bool fits(const QString &text, const QString &family, int points, bool bold, bool italic, int width)
{
    QFont font(family);
    // The size is set in page units, so the measured advance is in the same units as `width`,
    // which callers take from the EditorToPage map.
    font.setPixelSize(canvas_text::pointsToPageUnits(points));
    font.setBold(bold);
    font.setItalic(italic);
    // A little room, so that another build of the same faces does not cut it.
    return QFontMetricsF(font).horizontalAdvance(text) <= width * 0.96;
}

class SheetLines
{
public:
    // Holds a reference to the definition, which must outlive this object; definitionOfType
    // returns one from the catalogue.
    SheetLines(const DocumentDefinition &definition)
        : m_definition(definition), m_map(editorToPage(definition))
    {
    }

    // The output, in call order; that order matters to checkNamesFindTheirLines, since no name may
    // appear inside an earlier line.
    QStringList lines;

    // A constant text: its box in editor pixels (the bottom is the line it
    // stands above), printed in its editor font scaled to the page, smaller
    // only when the text would not fit its box.
    // `points` other than 0 sets the size; a title is bold.
    void label(const char *name, int left, int right, int bottom, int alignment, int points = 0, bool title = false)
    {
        const ItemDefinition *item = m_definition.item(QLatin1String(name));
        // The name must exist in the definition and be a label; anything else ends the run.
        if (!item || item->kind != ItemKind::Label)
            layoutFault(QStringLiteral("%1 has no label %2").arg(m_definition.formName, QLatin1String(name)));
        const LabelFont &font = item->font;
        const bool bold = font.bold || title;
        if (points == 0)
            points = qRound(font.pixelHeight * m_map.scale * 72.0 / 96.0);
        const int width = m_map.x(right) - m_map.x(left);
        // Shrinks one point at a time until the caption fits its page width, but never below 5
        // points, even if it still does not fit.
        while (points > 5 && !fits(item->caption, font.family, points, bold, font.italic, width))
            --points;
        // The box's top is the font's pixel height plus 4 above the given bottom: bottom 30 with a
        // 14-pixel font gives top 12.
        CalibrationRecord r = placed(item->name, left, bottom - font.pixelHeight - 4, right, bottom);
        // A label with no family of its own is printed in kLabelFont.
        r.fontName = font.family.isEmpty() ? kLabelFont : font.family;
        r.fontSize = points;
        r.alignment = alignment;
        r.bold = bold ? 1 : 0;
        r.italic = font.italic ? 1 : 0;
        // Every label, on any page, carries the kPage1Constants marker.
        add(r, calibration_group::kPage1Constants);
        // Recorded so that checkLabelsPlaced can find both missing and repeated labels.
        m_labelsPlaced << item->name;
    }

    // A one-line item at its editor place, the text on the place's bottom
    // (`raised` pixels higher).
    void edit(const ItemDefinition &item, int points, int alignment, int padding = 0, int raised = 0)
    {
        const QRect e = item.editorRect;
        // The right and bottom are computed as left + width and top + height, one past QRect's
        // right() and bottom(); `raised` lifts the top and the bottom alike.
        text(item.name, e.left() + padding, e.top() - raised, e.left() + e.width() - padding,
             e.top() + e.height() - raised, kTextFont, points, alignment);
    }

    // One record a printed line, the memo's place divided evenly, in the
    // largest size up to `largestPoints` at which a full editor line fits.
    void memo(const ItemDefinition &item, const QString &font, int largestPoints, int padding)
    {
        const QRect e = item.editorRect;
        const CalibrationRecord box = placed(item.name, e.left() + padding, e.top(), e.left() + e.width() - padding,
                                             e.top() + e.height());
        // The size is chosen from the font, the cap, the memo's editor width and the padded box's
        // width in page units.
        const int points = memoLinePoints(font, largestPoints, e.width(), box.x2 - box.x1);
        // The editor box is split into lineLimit equal bands, one record each, named with a
        // two-digit suffix: top 100, height 60 and lineLimit 3 give bands 100–120, 120–140 and
        // 140–160, named …01 to …03. With lineLimit 0 no record is written.
        for (int line = 0; line < item.lineLimit; ++line) {
            const double top = e.top() + double(e.height()) * line / item.lineLimit;
            const double bottom = e.top() + double(e.height()) * (line + 1) / item.lineLimit;
            text(item.name + QStringLiteral("%1").arg(line + 1, 2, 10, QLatin1Char('0')), e.left() + padding,
                 qRound(top), e.left() + e.width() - padding, qRound(bottom), font, points, AlignLeftText);
        }
    }

    void dots(const QString &stem, int left, int right, int bottom)
    {
        // A dotted line is a box 8 editor pixels tall ending at `bottom`, written without a group
        // marker.
        add(placed(QStringLiteral("KROPKI_") + stem + QStringLiteral("_LINIA_Z_KROPEK"), left, bottom - 8, right, bottom),
            QString());
    }

    void frame(const QString &what, int left, int top, int right, int bottom)
    {
        add(placed(QStringLiteral("GRAFIKA: RAMKA ") + what, left, top, right, bottom), QString());
    }

    // Every label of the form is placed, once.
    void checkLabelsPlaced() const
    {
        // First checks that every label item of the definition was placed, then catches repeats: a
        // list of three names with one repeated makes a set of two, so the sizes differ.
        for (const ItemDefinition &item : m_definition.items)
            if (item.kind == ItemKind::Label && !m_labelsPlaced.contains(item.name))
                layoutFault(QStringLiteral("%1: %2 not placed").arg(m_definition.formName, item.name));
        if (m_labelsPlaced.size() != QSet<QString>(m_labelsPlaced.begin(), m_labelsPlaced.end()).size())
            layoutFault(QStringLiteral("%1: a label placed twice").arg(m_definition.formName));
    }

private:
    void text(const QString &name, int left, int top, int right, int bottom, const QString &font, int points,
              int alignment)
    {
        // Variable entries carry the kPage1Variables marker on every page, like the labels'
        // marker.
        CalibrationRecord r = placed(name, left, top, right, bottom);
        r.fontName = font;
        r.fontSize = points;
        r.alignment = alignment;
        add(r, calibration_group::kPage1Variables);
    }

    // A record with its box on the page; records that print no text still
    // carry the font fields the calibration editor shows.
    CalibrationRecord placed(const QString &name, int left, int top, int right, int bottom) const
    {
        CalibrationRecord r;
        r.name = name;
        // Each edge goes through the map separately, so the box comes out in page units.
        r.x1 = m_map.x(left);
        r.y1 = m_map.y(top);
        r.x2 = m_map.x(right);
        r.y2 = m_map.y(bottom);
        // Times New Roman at 12 points is the default; label() and text() overwrite it, while
        // frames and dotted lines keep it.
        r.fontName = kTextFont;
        r.fontSize = 12;
        return r;
    }

    void add(const CalibrationRecord &r, const QString &marker)
    {
        // A non-empty marker follows the formatted record after one space.
        lines << (marker.isEmpty() ? calibrationLine(r) : calibrationLine(r) + QLatin1Char(' ') + marker);
    }

    const DocumentDefinition &m_definition;
    EditorToPage m_map;
    // Kept as a list rather than a set, so that a label placed twice stays countable.
    QStringList m_labelsPlaced;
};

// ---- Page 1 (MEN-I/41/2 and MEN-I/41b/2), editor pixels of the 798-wide picture.

struct LabelPlace
{
    const char *name;
    int left;
    int right;
    int bottom;
    int alignment;
    // Only the missed-hours labels on the results page set this.
    int points = 0; // 0: the editor's size scaled to the page
};

// Boxes are in editor pixels of the first page: left, right, the bottom the text stands on, and
// the alignment.
const LabelPlace kFirstPageLabels[] = {
    {"STALY_MEN_DATA_LABEL", 21, 200, 30, AlignLeftText},
    {"STALY_Strona_DATA_LABEL", 680, 772, 1220, AlignRightText},
    {"STALY_PieczecPodlSzkoly_DATA_LABEL", 21, 380, 110, AlignCentreText},
    {"STALY_SzkolaJestWpisanaDoEwidencji_DATA_LABEL", 21, 430, 140, AlignLeftText},
    {"STALY_SzkolaNiepPodNr_DATA_LABEL", 21, 79, 184, AlignRightText},
    {"STALY_SzkolaPosiadaUprawnienia_DATA_LABEL", 177, 430, 184, AlignLeftText},
    {"STALY_NadanePrzez_DATA_LABEL", 21, 114, 208, AlignRightText},
    {"STALY_DecyzjaNr_DATA_LABEL", 146, 199, 232, AlignCentreText},
    {"STALY_ZDnia_DATA_LABEL", 273, 303, 232, AlignCentreText},
    {"STALY_WypelniaSzkolaNiepubliczna_DATA_LABEL", 21, 406, 250, AlignCentreText},
    {"STALY_NazwaSzkoly_DATA_LABEL", 456, 772, 240, AlignCentreText},
    {"STALY_ImieNazwisko_DATA_LABEL", 21, 772, 291, AlignCentreText},
    {"STALY_Urodzony_DATA_LABEL", 21, 60, 311, AlignRightText},
    {"STALY_UrDnia_DATA_LABEL", 77, 100, 311, AlignCentreText},
    {"STALY_UrRok_DATA_LABEL", 314, 327, 311, AlignLeftText},
    {"STALY_UrW_DATA_LABEL", 327, 338, 311, AlignCentreText},
    {"STALY_NrPesel_DATA_LABEL", 21, 90, 338, AlignRightText},
    {"STALY_Przyjety_DATA_LABEL", 313, 349, 339, AlignRightText},
    {"STALY_WRokuSzkolnym_DATA_LABEL", 370, 460, 339, AlignRightText},
    {"STALY_RokSzkolnySlash_DATA_LABEL", 601, 624, 339, AlignCentreText},
    {"STALY_DoKlasyNaSemestr_DATA_LABEL", 21, 63, 365, AlignRightText},
    {"STALY_WpisanyA_DATA_LABEL", 296, 340, 365, AlignRightText},
    {"STALY_DoKsiegiUczniow_DATA_LABEL", 361, 524, 366, AlignRightText},
    {"STALY_AdresZamieszkaniaUcznia_DATA_LABEL", 21, 159, 394, AlignLeftText},
    {"STALY_ImionaNazwiskaRodzicowIAdresy_DATA_LABEL", 21, 287, 421, AlignLeftText},
    {"STALY_SkalaOcen1_DATA_LABEL", 21, 420, 500, AlignLeftText},
    {"STALY_SkalaOcen2_DATA_LABEL", 21, 420, 513, AlignLeftText},
    {"STALY_SkalaOcen3_DATA_LABEL", 21, 420, 526, AlignLeftText},
    {"STALY_SkalaOcen4_DATA_LABEL", 33, 420, 539, AlignLeftText},
    {"STALY_PieczecPodpisDyrektora_DATA_LABEL", 480, 772, 585, AlignCentreText},
    {"STALY_InformacjaOIndywidualnymProgramie_DATA_LABEL", 21, 281, 619, AlignLeftText},
    {"STALY_InformacjaOInnowacjach_DATA_LABEL", 21, 249, 771, AlignLeftText},
    {"STALY_DokonanoSprostowaniaSwiadectwa_DATA_LABEL", 21, 330, 821, AlignLeftText},
    {"STALY_DataIPodpisDyrSzkoly_DATA_LABEL", 480, 769, 831, AlignCentreText},
    {"STALY_WydanoSwiadectwoUkonczeniaSzkoly_DATA_LABEL", 21, 219, 853, AlignLeftText},
    {"STALY_DataIPodpisWychowawcyKlasy_DATA_LABEL", 480, 769, 863, AlignCentreText},
    {"STALY_WydanoDuplikatSwiadectwa_DATA_LABEL", 21, 168, 885, AlignLeftText},
    {"STALY_DataTozsamoscOsobyOdbierajacejDuplikat_DATA_LABEL", 21, 769, 921, AlignCentreText},
    {"STALY_SporzadzonoOdpisArkuszaOcen_DATA_LABEL", 21, 186, 942, AlignLeftText},
    {"STALY_DataPodpisDyrSzkoly_DATA_LABEL", 480, 769, 952, AlignCentreText},
    {"STALY_DataPrzyczynaOpuszczeniaSzkoly_DATA_LABEL", 21, 206, 974, AlignLeftText},
    {"STALY_DataPodpisDyrSzkoly1_DATA_LABEL", 480, 769, 1012, AlignCentreText},
};

// The six title lines at the top right, from the first to the last.
const char *const kTitles[] = {"STALY_ArkuszOcenTytul1_DATA_LABEL", "STALY_ArkuszOcenTytul2_DATA_LABEL",
                               "STALY_ArkuszOcenTytul3_DATA_LABEL", "STALY_ArkuszOcenTytul4_DATA_LABEL",
                               "STALY_ArkuszOcenTytul5_DATA_LABEL", "STALY_ArkuszOcenTytul6_DATA_LABEL"};

bool isFirstPageWordEnding(const ItemDefinition &item)
{
    // Entries 22 editor pixels wide or narrower count as word endings: they get no dotted line and
    // print centred.
    return item.editorRect.width() <= 22;
}

// The duplicate's second line prints a little higher, with its dots, so that
// the long caption under it has a line of its own.
int raisedOnFirstPage(const ItemDefinition &item)
{
    // Lifts this one entry and its dotted line by 4 editor pixels.
    return item.name == QLatin1String("ZMIENNA_WydanoDuplikatSwiadectwa2_DATA_EDIT") ? 4 : 0;
}

void firstPage(SheetLines &out, const DocumentDefinition &definition)
{
    // Six centred titles across 400–790, their bottoms 20 pixels apart: 22, 42, …, 122.
    for (int i = 0; i < 6; ++i)
        out.label(kTitles[i], 400, 790, 22 + 20 * i, AlignCentreText);
    for (const LabelPlace &place : kFirstPageLabels)
        out.label(place.name, place.left, place.right, place.bottom, place.alignment, place.points);
    // The stage label ends where its entry starts, which differs between the two forms.
    const ItemDefinition *stage = definition.item(QStringLiteral("ZMIENNA_InformacjaOWydluzeniuEtapu1_DATA_EDIT"));
    // This label's right edge is one pixel left of the stage entry, so it adapts to either form.
    out.label("STALY_InformacjaOWydluzeniuEtapu_DATA_LABEL", 21, stage->editorRect.left() - 1, 670, AlignLeftText);
    // Runs only after the table and the stage label, so that every placed label has been recorded.
    out.checkLabelsPlaced();

    // The PESEL boxes are framed; the letter endings complete a printed word;
    // every other entry stands on a dotted line.
    for (const ItemDefinition *item : definition.variableItems()) {
        const QRect e = item->editorRect;
        if (item->name.startsWith(QLatin1String("ZMIENNA_Pesel"))) {
            // "ZMIENNA_Pesel" is 13 characters long, so the digit is the text between it and the
            // next underscore; "ZMIENNA_Pesel3_…" gives "3" and a frame named "PESEL 03".
            const QString digit = item->name.mid(13, item->name.indexOf(QLatin1Char('_'), 13) - 13);
            out.frame(QStringLiteral("PESEL %1").arg(digit.toInt(), 2, 10, QLatin1Char('0')), e.left(), e.top(),
                      e.left() + e.width(), e.top() + e.height());
        } else if (!isFirstPageWordEnding(*item)) {
            // "ZMIENNA_" is 8 characters long, so the stem runs up to "_DATA_":
            // ZMIENNA_WydanoDuplikatSwiadectwa2_DATA_EDIT gives "WydanoDuplikatSwiadectwa2".
            const QString stem = item->name.mid(8, item->name.indexOf(QLatin1String("_DATA_")) - 8);
            out.dots(stem, e.left(), e.left() + e.width(),
                     e.top() + e.height() - kDotsAboveItemBottom - raisedOnFirstPage(*item));
        }
    }
    // The director's signature line belongs to no item, so it is placed by fixed coordinates.
    out.dots(QStringLiteral("PodpisDyrektora"), 480, 772, 570);
    // The entries go in a second pass, after every frame and dotted line, at 12 points: PESEL
    // boxes and word endings centred, the rest left-aligned.
    for (const ItemDefinition *item : definition.variableItems()) {
        const bool box = item->name.startsWith(QLatin1String("ZMIENNA_Pesel"));
        out.edit(*item, 12, box || isFirstPageWordEnding(*item) ? AlignCentreText : AlignLeftText, 0,
                 raisedOnFirstPage(*item));
    }
}

// ---- Results pages, editor pixels of the 841-wide picture: a table of rows
// with the number, the row's text and one or two columns of results.

constexpr int kLpLeft = 20, kTextLeft = 52, kColumn1Left = 308, kColumn2Left = 564, kTableRight = 820;

struct TableRow
{
    const char *id; // names the row's frames
    int top;
    int bottom;
    bool heading;   // one cell across the whole table
};

// Each row's top equals the previous row's bottom, so the frames tile the table from 0 to 1100
// without gaps.
const TableRow kResultsRows[] = {
    {"Naglowek", 0, 21, false},      {"Rok", 21, 43, false},       {"Klasa", 43, 65, false},
    {"Dziennik", 65, 87, false},     {"Zachowanie", 87, 183, false}, {"Religia", 183, 206, false},
    {"Obowiazkowe", 206, 233, true}, {"Funkcjonowanie", 233, 378, false}, {"Wf", 378, 450, false},
    {"Przysposobienie", 450, 666, false}, {"Dodatkowe", 666, 688, true}, {"DodEdu1", 688, 710, false},
    {"DodEdu2", 710, 732, false},    {"DodEdu3", 732, 754, false},  {"Szczegolne", 754, 917, false},
    {"Ogolem", 917, 939, false},     {"Nieusprawiedliwione", 939, 961, false}, {"Uchwala", 961, 1054, false},
    {"Podpis", 1054, 1100, false},
};

const LabelPlace kResultsLabels[] = {
    {"STALY_Lp_DATA_LABEL", kLpLeft, kTextLeft, 17, AlignCentreText},
    {"STALY_RokSzkolny_DATA_LABEL", kTextLeft + 3, kColumn1Left, 39, AlignLeftText},
    {"STALY_KlasaSemestr_DATA_LABEL", kTextLeft + 3, kColumn1Left, 61, AlignLeftText},
    {"STALY_NrKolejnyWDzienniku_DATA_LABEL", kTextLeft + 3, kColumn1Left, 83, AlignLeftText},
    {"STALY_Lp1_DATA_LABEL", kLpLeft, kTextLeft, 104, AlignCentreText},
    {"STALY_Zachowanie_DATA_LABEL", kTextLeft + 3, kColumn1Left, 104, AlignLeftText},
    {"STALY_Lp2_DATA_LABEL", kLpLeft, kTextLeft, 202, AlignCentreText},
    {"STALY_Religia_DATA_LABEL", kTextLeft + 3, kColumn1Left, 202, AlignLeftText},
    {"STALY_ObowiazkoweZajeciaEdukacyjne_DATA_LABEL", kLpLeft, kTableRight, 226, AlignCentreText},
    {"STALY_Lp3_DATA_LABEL", kLpLeft, kTextLeft, 250, AlignCentreText},
    {"STALY_FunWSrodowisku1_DATA_LABEL", kTextLeft + 3, kColumn1Left, 250, AlignLeftText},
    {"STALY_FunWSrodowisku2_DATA_LABEL", kTextLeft + 3, kColumn1Left, 264, AlignLeftText},
    {"STALY_Lp4_DATA_LABEL", kLpLeft, kTextLeft, 395, AlignCentreText},
    {"STALY_Wf_DATA_LABEL", kTextLeft + 3, kColumn1Left, 395, AlignLeftText},
    {"STALY_Lp5_DATA_LABEL", kLpLeft, kTextLeft, 467, AlignCentreText},
    {"STALY_PrzysDoPRacy_DATA_LABEL", kTextLeft + 3, kColumn1Left, 467, AlignLeftText},
    {"STALY_DodatkoweZajeciaEdu_DATA_LABEL", kLpLeft, kTableRight, 683, AlignCentreText},
    {"STALY_Lp6_DATA_LABEL", kLpLeft, kTextLeft, 706, AlignCentreText},
    {"STALY_Lp7_DATA_LABEL", kLpLeft, kTextLeft, 728, AlignCentreText},
    {"STALY_Lp8_DATA_LABEL", kLpLeft, kTextLeft, 750, AlignCentreText},
    {"STALY_Lp9_DATA_LABEL", kLpLeft, kTextLeft, 772, AlignCentreText},
    {"STALY_SzczegolneOsiagniecia_DATA_LABEL", kTextLeft + 3, kColumn1Left, 772, AlignLeftText},
    {"STALY_Lp10_DATA_LABEL", kLpLeft, kTextLeft, 933, AlignCentreText},
    // Four short lines in the row of missed hours, the two kinds beside them.
    {"STALY_LiczbaOpuszczonychGodzin1_DATA_LABEL", kTextLeft + 3, 140, 928, AlignLeftText, 7},
    {"STALY_LiczbaOpuszczonychGodzin2_DATA_LABEL", kTextLeft + 3, 140, 939, AlignLeftText, 7},
    {"STALY_LiczbaOpuszczonychGodzin3_DATA_LABEL", kTextLeft + 3, 140, 950, AlignLeftText, 7},
    {"STALY_LiczbaOpuszczonychGodzin4_DATA_LABEL", kTextLeft + 3, 140, 960, AlignLeftText, 7},
    {"STALY_Ogolem_DATA_LABEL", 143, kColumn1Left, 934, AlignLeftText},
    {"STALY_WTymNieusprawiedliwionych1_DATA_LABEL", 143, kColumn1Left, 950, AlignLeftText, 7},
    {"STALY_WTymNieusprawiedliwionych2_DATA_LABEL", 143, kColumn1Left, 960, AlignLeftText, 7},
    {"STALY_Lp11_DATA_LABEL", kLpLeft, kTextLeft, 977, AlignCentreText},
    {"STALY_DataUchwaly1_DATA_LABEL", kTextLeft + 3, kColumn1Left, 977, AlignLeftText},
    {"STALY_DataUchwaly2_DATA_LABEL", kTextLeft + 9, kColumn1Left, 992, AlignLeftText},
    {"STALY_DataUchwaly3_DATA_LABEL", kTextLeft + 9, kColumn1Left, 1006, AlignLeftText},
    {"STALY_DataUchwaly4_DATA_LABEL", kTextLeft + 9, kColumn1Left, 1020, AlignLeftText},
    {"STALY_DataUchwaly5_DATA_LABEL", kTextLeft + 9, kColumn1Left, 1034, AlignLeftText},
    {"STALY_Lp12_DATA_LABEL", kLpLeft, kTextLeft, 1072, AlignCentreText},
    {"STALY_DataPodpis1_DATA_LABEL", kTextLeft + 3, kColumn1Left, 1072, AlignLeftText},
    {"STALY_DataPodpis2_DATA_LABEL", kTextLeft + 3, kColumn1Left, 1086, AlignLeftText},
    {"STALY_Strona_DATA_LABEL", 700, kTableRight, 1130, AlignRightText},
};

// The results of a column that print centred in their cell; the rest start at its left.
bool printsCentred(const ItemDefinition &item)
{
    // Memos and the additional-education descriptions start at the left; every other result prints
    // centred.
    return !item.isMemo() && !item.name.startsWith(QLatin1String("ZMIENNA_DodEduOpis"));
}

void resultsPage(SheetLines &out, const DocumentDefinition &definition)
{
    const bool twoColumns = definition.family == DocumentFamily::SheetTwoColumns;
    // With one column, the first results column runs to the table's right edge.
    const int column1Right = twoColumns ? kColumn2Left : kTableRight;
    out.label("STALY_WynikiKlasyfikacji1_DATA_LABEL", kColumn1Left, column1Right, 17, AlignCentreText);
    if (twoColumns)
        out.label("STALY_WynikiKlasyfikacji2_DATA_LABEL", kColumn2Left, kTableRight, 17, AlignCentreText);
    for (const LabelPlace &place : kResultsLabels)
        out.label(place.name, place.left, place.right, place.bottom, place.alignment, place.points);
    out.checkLabelsPlaced();

    // Row by row: a heading is one cell; another row has its number, its
    // text and a cell for each column. The two rows of missed hours share
    // their number and text.
    int number = 0;
    for (const TableRow &row : kResultsRows) {
        // Headings are numbered too: the first row is "01 Naglowek" and the seventh "07
        // Obowiazkowe".
        const QString id = QStringLiteral("%1 %2").arg(++number, 2, 10, QLatin1Char('0')).arg(QLatin1String(row.id));
        if (row.heading) {
            out.frame(id, kLpLeft, row.top, kTableRight, row.bottom);
            continue;
        }
        // The missed-hours rows share one number cell and one text cell: Ogolem's bottom of 939
        // plus 22 reaches 961, the bottom of Nieusprawiedliwione, so that row draws neither.
        const bool hours = QLatin1String(row.id) == QLatin1String("Ogolem");
        const bool hoursSecond = QLatin1String(row.id) == QLatin1String("Nieusprawiedliwione");
        if (!hoursSecond) {
            const int bottom = hours ? row.bottom + 22 : row.bottom;
            out.frame(id + QStringLiteral(" Lp"), kLpLeft, row.top, kTextLeft, bottom);
            // In the hours row the text cell stops at 140, where the kind cell begins.
            out.frame(id + QStringLiteral(" Tekst"), kTextLeft, row.top, hours ? 140 : kColumn1Left, bottom);
        }
        // Both hours rows get their own kind cell between 140 and the first results column.
        if (hours || hoursSecond)
            out.frame(id + QStringLiteral(" Rodzaj"), 140, row.top, kColumn1Left, row.bottom);
        out.frame(id + QStringLiteral(" Kolumna1"), kColumn1Left, row.top, column1Right, row.bottom);
        if (twoColumns)
            out.frame(id + QStringLiteral(" Kolumna2"), kColumn2Left, row.top, kTableRight, row.bottom);
    }

    // Memos are capped at 10 points and other entries print at 11, all padded inside their cells.
    for (const ItemDefinition *item : definition.variableItems()) {
        if (item->isMemo())
            out.memo(*item, kTextFont, 10, kCellPadding);
        else
            out.edit(*item, 11, printsCentred(*item) ? AlignCentreText : AlignLeftText, kCellPadding);
    }
}

// ---- The practical classes page, editor pixels of the 1158-wide picture.

constexpr int kPracticalHeaderTop = 60, kPracticalHeaderBottom = 118;
// Eight edges make seven columns, spanning 16 to 1142.
const int kPracticalColumns[] = {16, 116, 200, 448, 721, 788, 1003, 1142}; // the edges of the seven columns

const LabelPlace kPracticalLabels[] = {
    {"STALY_RokSzkolny_STR1_DATA_LABEL", 16, 116, 95, AlignCentreText},
    {"STALY_Klasa_STR1_DATA_LABEL", 116, 200, 95, AlignCentreText},
    {"STALY_Nazwa1_STR1_DATA_LABEL", 200, 448, 88, AlignCentreText},
    {"STALY_Nazwa2_STR1_DATA_LABEL", 200, 448, 103, AlignCentreText},
    {"STALY_RodzajZajec_STR1_DATA_LABEL", 448, 721, 95, AlignCentreText},
    {"STALY_LiczbaGodzin1_STR1_DATA_LABEL", 721, 788, 88, AlignCentreText},
    {"STALY_LiczbaGodzin2_STR1_DATA_LABEL", 721, 788, 103, AlignCentreText},
    {"STALY_Ocena_STR1_DATA_LABEL", 788, 1003, 95, AlignCentreText},
    {"STALY_DataIPodpis1_STR1_DATA_LABEL", 1003, 1142, 82, AlignCentreText},
    {"STALY_DataIPodpis2_STR1_DATA_LABEL", 1003, 1142, 96, AlignCentreText},
    {"STALY_DataIPodpis3_STR1_DATA_LABEL", 1003, 1142, 110, AlignCentreText},
    {"STALY_Str_STR1_DATA_LABEL", 1030, 1080, 741, AlignRightText},
};

void practicalPage(SheetLines &out, const DocumentDefinition &definition)
{
    // The page title is set at 14 points and bold, so its size ignores the editor's font size.
    out.label("STALY_ZajPraktyczne_STR1_DATA_LABEL", 16, 1142, 40, AlignCentreText, 14, true);
    for (const LabelPlace &place : kPracticalLabels)
        out.label(place.name, place.left, place.right, place.bottom, place.alignment, place.points);
    out.checkLabelsPlaced();

    const int columns = int(std::size(kPracticalColumns)) - 1;
    // Writes one frame per column for a row band, named with the row and a 1-based column number,
    // such as "Naglowek 1" to "Naglowek 7".
    const auto rowFrames = [&](const QString &row, int top, int bottom) {
        for (int c = 0; c < columns; ++c)
            out.frame(QStringLiteral("%1 %2").arg(row).arg(c + 1), kPracticalColumns[c], top, kPracticalColumns[c + 1],
                      bottom);
    };
    rowFrames(QStringLiteral("Naglowek"), kPracticalHeaderTop, kPracticalHeaderBottom);
    for (int row = 1; row <= 6; ++row) {
        // Each of the six table rows takes its height from the grade memo of that row.
        const QRect band = definition.item(QStringLiteral("ZMIENNA_Ocena%1_STR1_DATA_MEMO").arg(row))->editorRect;
        rowFrames(QStringLiteral("Wiersz%1").arg(row), band.top(), band.top() + band.height());
    }

    for (const ItemDefinition *item : definition.variableItems()) {
        // Memos wrap in kWrappedMemoFont up to 9 points; other entries print centred at 11 points
        // with no padding.
        if (item->isMemo())
            out.memo(*item, kWrappedMemoFont, kWrappedMemoPoints, kCellPadding);
        else
            out.edit(*item, 11, AlignCentreText);
    }
}

// A record is found by the first line that holds its name: no name may stand
// inside an earlier line.
void checkNamesFindTheirLines(const QStringList &lines, const QString &file)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The name is the text between a line's first character and its first '>'; for "<ABC>…" it
        // is "ABC".
        const QString name = lines[i].mid(1, lines[i].indexOf(QLatin1Char('>')) - 1);
        for (qsizetype j = 0; j < i; ++j)
            if (lines[j].contains(name))
                layoutFault(QStringLiteral("%1: %2 stands inside line %3").arg(file, name).arg(j + 1));
    }
}

} // namespace

QStringList sheetCalibrationLines(int typeIndex)
{
    // Called before any text is measured in fits().
    installFontSubstitutions();
    const DocumentDefinition &definition = definitionOfType(typeIndex);
    SheetLines out(definition);
    switch (definition.family) {
    case DocumentFamily::SheetFirstPage: firstPage(out, definition); break;
    case DocumentFamily::SheetPractical: practicalPage(out, definition); break;
    // Every family other than the first page and the practical classes page is laid out as a
    // results page.
    default: resultsPage(out, definition); break;
    }
    // The calibration file's name only labels the fault message.
    checkNamesFindTheirLines(out.lines, definition.calibrationFile);
    return out.lines;
}

} // namespace krevol::tools
