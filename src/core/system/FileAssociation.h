#pragma once
// Registers the data file type with the desktop once per user: a MIME type
// for "*.kbrp" and a desktop entry that opens such files with this program.
#include <QString>

namespace krevol {

inline const QString kDataFileTypeName = QStringLiteral("Krevol-Kolbernia_przys");
inline const QString kDataFileMimeType = QStringLiteral("application/x-krevol-kolbernia-przys");
// The program's icon: a file of the program folder, named by the desktop entry.
inline const QString kProgramIconName = QStringLiteral("krevol-przys");
inline const QString kProgramIconFile = QStringLiteral("krevol-przys.svg");
// The names the registration files have, per user and in an installed package.
inline const QString kDesktopEntryName = QStringLiteral("krevol-przys.desktop");
inline const QString kSystemMimePackageName = QStringLiteral("krevol-przys.xml");

// True when the process may register the file type. A per-user registration
// needs no special rights; a Windows build asks the system here.
bool bFunCzyAdministrator();
void vFunUstawSkojarzeniePlikow();

// True when an installation registered the type for every user: a system
// data folder holds the MIME package and a desktop entry of the same name
// whose command is `executable` (a link to it included).
bool systemRegistrationCovers(const QString &executable);

// Whether the registration asks the desktop to refresh its caches (off in tests).
void setDesktopCacheRefresh(bool enabled);

// The files written by the registration (for the tests).
QString mimePackagePath();
QString desktopEntryPath();
QString programIconPath();

// The desktop entry that starts the executable at that path on a data file.
QByteArray desktopEntryText(const QString &executable);

} // namespace krevol
