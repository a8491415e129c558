/*
 * Writes the given number of A4 portrait pages without margins into one PDF, each holding 80
 * numbered lines of 12-point text.
 */
#include "PlainTextPages.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace krevol {

void writePlainTextPages(const QString &pdf, int pages)
{
    QPdfWriter writer(pdf);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    painter.setFont(font);
    for (int page = 0; page < pages; ++page) {
        // The writer opens on its first page, so a new one is added only between pages.
        if (page > 0)
            writer.newPage();
        for (int item = 0; item < 80; ++item)
            painter.drawText(QPoint(600, 400 + item * 160), QStringLiteral("Przykładowy wpis %1").arg(item));
    }
}

} // namespace krevol
