#pragma once
// Documents for the print job whose pages are filled edge to edge in black,
// so the ink shows each page's rectangle on the sheet; they note the order in
// which the job draws them, and can say a text of each page would be cut.
#include "print/PrintDocuments.h"

#include <QStringList>

namespace krevol::test {

class FilledDocuments : public PrintDocuments
{
public:
    explicit FilledDocuments(QStringList keys, int pageCount = 2, bool portrait = true)
        : m_keys(std::move(keys)), m_pageCount(pageCount), m_portrait(portrait)
    {
    }
    int count() const override { return int(m_keys.size()); }
    int pageCount() const override { return m_pageCount; }
    bool portrait() const override { return m_portrait; }
    QString label(int index) const override { return m_keys.at(index); }
    bool draw(int index, PageChoice pages, PageTarget &target, QStringList &cut) override;

    QStringList drawn;
    QString cutText; // said of each page drawn ("" for none)

private:
    QStringList m_keys;
    int m_pageCount;
    bool m_portrait;
};

} // namespace krevol::test
