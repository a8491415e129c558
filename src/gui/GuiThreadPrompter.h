#pragma once
// The program's Prompter for background threads: every question is asked on
// the GUI thread (widgets live there only) while the calling thread waits
// for the answer.
#include "system/Prompter.h"

namespace krevol {

class GuiThreadPrompter : public Prompter
{
public:
    MessageAnswer message(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> inputText(const QString &caption, const QString &prompt,
                                     const QString &defaultText) override;
    std::optional<QString> openFileName(const QString &filter) override;
    std::optional<QString> saveFileName(const QString &filter, const QString &initialName,
                                        const QString &defaultSuffix) override;
};

} // namespace krevol
