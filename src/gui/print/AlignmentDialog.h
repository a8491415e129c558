#pragma once
// "Wyrównanie drukarki": prints the alignment sheet on a printer with a
// margin preset, takes the crosshairs' places measured on it, shows the
// preset that corrects the printer beside the one measured, and stores it
// under a new name.
#include "render/MarginPresets.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace krevol {

class TFWyrownanie : public QDialog
{
    Q_OBJECT
public:
    explicit TFWyrownanie(QWidget *parent = nullptr);

    // Fills the printer and preset lists and chooses the given entries (the
    // print dialog's choices; "" keeps the default printer and the
    // remembered preset).
    void prepare(const QString &printer, const QString &preset, bool duplex);

    QComboBox *DrukarkaComboBox = nullptr;
    QComboBox *MarginesyComboBox = nullptr;
    QCheckBox *DuplexCheck = nullptr;
    QPushButton *DrukujArkuszButton = nullptr;
    // Per side (0, 1), per mark A..D: x, then y.
    std::array<std::array<QLineEdit *, 8>, 2> measureEdits{};
    QPushButton *ObliczButton = nullptr;
    // Per page, left, right, top, bottom: the preset measured and the new one.
    std::array<QLabel *, 8> oldValues{};
    std::array<QLabel *, 8> newValues{};
    QLineEdit *NazwaEdit = nullptr;
    QPushButton *ZapiszButton = nullptr;
    QPushButton *ZamknijButton = nullptr;

    // The name of the preset stored last ("" when none was).
    QString savedName() const { return m_savedName; }

public slots:
    void DrukujArkuszButtonClick();
    void ObliczButtonClick();
    void ZapiszButtonClick();
    void MarginesyComboBoxChange();

private:
    void buildLayout();
    std::optional<MarginPreset> chosenPreset();
    void showValues(const std::array<QLabel *, 8> &labels, const std::optional<MarginPreset> &preset);

    std::optional<MarginPreset> m_computed;
    QString m_savedName;
};

} // namespace krevol
