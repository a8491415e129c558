#pragma once
// Margin presets ("marginesy.set"): per line "<" name ">" followed by
// left1,right1,top1,bottom1,left2,right2,top2,bottom2, whole millimetres from
// the sheet's top left corner (right and bottom are positions, not distances
// from the far edges).
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace krevol {

inline const QString kMarginPresetFileName = QStringLiteral("marginesy.set");

struct PageMargins
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct MarginPreset
{
    QString name;
    std::array<PageMargins, 2> pages;
};

// The eight value texts of a preset as the print dialog's edits show them:
// left, right, top and bottom of page 1, then of page 2.
using MarginTexts = std::array<QString, 8>;

// The texts as a preset: whole millimetres, 0 to 500. nullopt and a
// message naming the preset otherwise. Whether its rectangles can print a
// document is asked by presetProblemForPages.
std::optional<MarginPreset> marginPresetFromTexts(const QString &name, const MarginTexts &texts,
                                                  QString &problem);

// Why the preset cannot print pages `pages` (0, 1) of a document lying that
// way ("" when it can): each of those pages needs a rectangle with its left
// edge before its right and its top above its bottom, wider than high for a
// landscape page and higher than wide for a portrait one (`portrait`
// nullopt: either). Only those pages are looked at, so a preset made for a
// one-page sheet may leave page 2 empty.
QString presetProblemForPages(const MarginPreset &preset, const QList<int> &pages, std::optional<bool> portrait);
// Whether the preset prints the first `pageCount` pages of such a document.
bool presetFitsPages(const MarginPreset &preset, int pageCount, bool portrait);

class MarginPresetFile
{
public:
    explicit MarginPresetFile(QString path) : m_path(std::move(path)) {}

    // Reads the file; false (nothing reported) when it cannot be opened, see errorCode().
    bool read();
    int errorCode() const { return m_errorCode; }
    const QString &path() const { return m_path; }

    // The names of the lines that hold ">", in file order: the text between
    // the line's first character and its first ">".
    QStringList names() const;
    // The name to show: the first that equals `remembered`, else the first
    // name; "" when the file holds none.
    QString chooseName(const QString &remembered) const;
    // The same for the first `pageCount` pages of a document lying that way:
    // `remembered` when it prints them, else the first preset that does, else
    // as above.
    QString chooseName(const QString &remembered, int pageCount, bool portrait) const;
    // The eight values of the last line that contains "<" + name + ">", each
    // the text up to the next comma (the last one all that is left); nullopt
    // when no line does.
    std::optional<QStringList> valueTexts(const QString &name) const;
    // The same for the lines that contain `key` anywhere.
    std::optional<QStringList> valueTextsForKey(const QString &key) const;
    // The same as a preset to print with; nullopt also when the values are
    // not whole millimetres on the sheet (`problem` then says why).
    std::optional<MarginPreset> preset(const QString &name, QString *problem = nullptr) const;

private:
    QString m_path;
    QStringList m_lines;
    int m_errorCode = 0;
};

} // namespace krevol
