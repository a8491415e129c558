/*
 * Prepares the desktop program's QApplication before its first window: name, Qt's Polish
 * translations, font substitutions and the wheel guard, in that order. It needs an existing
 * application object, since the translator is parented to it.
 */
#include "ApplicationSetup.h"

#include "WheelGuard.h"
#include "system/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace krevol {

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("krevol-przys"));
    installQtPolishTranslations(app);
    installFontSubstitutions();
    installWheelGuard(app);
}

bool installQtPolishTranslations(QApplication &app)
{
    // Parented to the application so it lives as long as the translations are used. It is deleted
    // here when loading fails, and false is returned.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

} // namespace krevol
