// "Ustawienia → Wyrównanie drukarki…": the alignment sheet without a
// document, on the default printer with the remembered preset.
#include "MainWindow.h"

#include "print/AlignmentDialog.h"

namespace krevol {

void TFGlowna::Wyrownaniedrukarki1Click()
{
    TFWyrownanie alignment(this);
    alignment.prepare(QString(), QString(), false);
    alignment.exec();
}

} // namespace krevol
