/*
 * Passes each question to the program's own prompter, always on the GUI thread. A caller already
 * on that thread asks directly. Any other thread waits on a blocking queued call made through the
 * application object.
 */
#include "GuiThreadPrompter.h"

#include "system/Runtime.h"

#include <QCoreApplication>
#include <QThread>

namespace krevol {
namespace {

// Runs `ask` on the GUI thread and returns its answer; `fallback` when there
// is no application to ask in.
template <typename Result, typename Ask>
Result onGuiThread(Ask ask, Result fallback)
{
    QCoreApplication *app = QCoreApplication::instance();
    // With no application there is no GUI thread to ask on, so the fallback answer is returned
    // without asking.
    if (!app)
        return fallback;
    if (QThread::currentThread() == app->thread())
        return ask();
    Result result = fallback;
    // The calling thread blocks until the lambda has run on the GUI thread, so capturing `result`
    // and `ask` by reference stays valid for that long.
    QMetaObject::invokeMethod(app, [&] { result = ask(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace

MessageAnswer GuiThreadPrompter::message(const QString &text, const QString &caption, MessageIcon icon,
                                         MessageButtons buttons)
{
    // The fallback depends on the buttons: a message offering only Ok answers Ok, and a message
    // with any other buttons answers No.
    return onGuiThread([&] { return runtime::prompter().message(text, caption, icon, buttons); },
                       buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No);
}

std::optional<QString> GuiThreadPrompter::inputText(const QString &caption, const QString &prompt,
                                                    const QString &defaultText)
{
    return onGuiThread([&] { return runtime::prompter().inputText(caption, prompt, defaultText); },
                       std::optional<QString>());
}

std::optional<QString> GuiThreadPrompter::openFileName(const QString &filter)
{
    return onGuiThread([&] { return runtime::prompter().openFileName(filter); }, std::optional<QString>());
}

std::optional<QString> GuiThreadPrompter::saveFileName(const QString &filter, const QString &initialName,
                                                       const QString &defaultSuffix)
{
    return onGuiThread([&] { return runtime::prompter().saveFileName(filter, initialName, defaultSuffix); },
                       std::optional<QString>());
}

} // namespace krevol
