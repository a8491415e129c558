#pragma once
// The seal place and the emblem as a job prints them: each read from the
// working folder the first time a page draws it, then kept for the rest of
// the job, so a class printed in one job decodes them once and a PDF embeds
// the seal's bitmap once for all its pages. A picture that is missing or
// cannot be read is reported once and left out of the pages.
#include <QImage>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace krevol {

class PagePictures
{
public:
    PagePictures();
    ~PagePictures();
    PagePictures(const PagePictures &) = delete;
    PagePictures &operator=(const PagePictures &) = delete;

    // "grafika/m_p.bmp"; nullptr when it cannot be drawn.
    const QImage *seal();
    // "grafika/orzel.svg"; nullptr when it cannot be drawn.
    QSvgRenderer *emblem();

private:
    enum class State { NotRead, Ready, Failed };
    State m_sealState = State::NotRead;
    State m_emblemState = State::NotRead;
    QImage m_seal;
    std::unique_ptr<QSvgRenderer> m_emblem;
};

} // namespace krevol
