/*
 * Points user data into the given temporary folder and the program folder at ../program beside the
 * executable, then has bFunSprawdzPlikiKatalogi check them; false, with a line on stderr, when it
 * refuses.
 */
#include "BenchWorkingFolder.h"

#include "system/Runtime.h"
#include "system/StartupLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace krevol {

bool prepareBenchWorkingFolder(const QTemporaryDir &dir)
{
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("userdata")).toLocal8Bit());
    runtime::setProgramFolderOverride(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../program")));
    if (bFunSprawdzPlikiKatalogi())
        return true;
    std::fprintf(stderr, "the program folder beside bench/ could not prepare a working folder\n");
    return false;
}

} // namespace krevol
