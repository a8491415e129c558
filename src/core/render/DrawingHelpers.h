#pragma once
// The drawing helpers a calibration pass calls for each record. They read
// the pass's calibration record and request (the mode, "Wykreskuj puste
// pola", the calibration editor's selected item) and draw onto the pass's
// canvas when the item is on the pass's page; the record's state moves the
// same way whichever page is drawn. The selected item is framed in red and
// noted in the result, which tells the preview where to turn and scroll.
#include <QString>
#include <QtGlobal>

namespace krevol {

class CalibrationPass;

// A text item of page `page` in the record's box: font, size and style from
// the record, the box's top put one line height plus a quarter of the point
// size above Y2 (written back into the record's Y1), aligned left, centred,
// right or justified and cut at the box. An empty text is crossed out 10
// units above Y2 when "Wykreskuj puste pola" is ticked. A text wider than its
// box is noted in the result (and outlined in red on the preview).
void vFunRysujTekst(CalibrationPass &pass, const QString &text, int page);

// Dots of the canvas font's full stop at 14 points, every 6 units from X1 while
// short of X2, their cells' tops at Y2 - 14.
void vFunRysujLinieZKropek(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int page);
// The seal place ("m_p.bmp" with "m.p." on it), drawn on page 1 only when printing.
void vFunRysujPieczatke(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2);
// The emblem ("orzel.svg"), drawn on page 1 only when printing.
void vFunRysujOrzelka(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2);
// A frame one unit wide on page 1.
void vFunRysujRamke(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2);

} // namespace krevol
