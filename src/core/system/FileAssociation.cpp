/*
 * Registers the "*.kbrp" type for the current user. vFunUstawSkojarzeniePlikow first checks the
 * stored setting and bFunCzyAdministrator, then skips the work when systemRegistrationCovers finds
 * an installed registration. Otherwise it writes a MIME package and a desktop entry under the user
 * data folder and copies the icon. It then asks the desktop tools to refresh and stores kFalse so
 * later starts skip the work.
 */
#include "FileAssociation.h"

#include "Folders.h"
#include "ProgramLog.h"
#include "Runtime.h"
#include "Settings.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace krevol {
namespace {

// Switched only through setDesktopCacheRefresh; while it is off, runIfPresent starts no tool.
bool refreshDesktopCaches = true;

void writeUtf8File(const QString &path, const QByteArray &contents)
{
    // The parent folder is made first; a file that cannot be opened is left unwritten, and nothing
    // is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

// Refreshes the desktop's caches when the tools are there; the program does
// not wait for them.
void runIfPresent(const QString &tool, const QString &folder)
{
    if (!refreshDesktopCaches)
        return;
    const QString executable = QStandardPaths::findExecutable(tool);
    // A tool missing from the search path is skipped; a tool that is found is started detached,
    // and its outcome is never checked.
    if (!executable.isEmpty())
        QProcess::startDetached(executable, {folder});
}

// One argument of an Exec line: in double quotes, with the characters the
// quotes do not protect escaped, and "%" doubled so it is no field code.
QString desktopExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The % is doubled after the backslashes are added and is not itself escaped, so a%b$c becomes
    // the quoted a%%b\$c.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The escapes every string value of a desktop entry takes, on top of the quoting.
QString desktopStringValue(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        // Only backslash, newline, tab and carriage return are escaped. desktopEntryText applies
        // this after desktopExecArgument, so a backslash added by the quoting is doubled again:
        // C:\x becomes C:\\x, then C:\\\\x.
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The program's icon goes into the user's hicolor theme, from the program folder.
void installIcon()
{
    const QString source = programFile(kProgramIconFile);
    if (!QFileInfo::exists(source))
        return;
    const QString target = programIconPath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The old icon is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    QFile::copy(source, target);
}

// The program of a desktop entry's Exec line: its first word, unquoted.
QString execProgram(const QString &entryPath)
{
    QFile file(entryPath);
    if (!QFileInfo(entryPath).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    // A desktop entry is a few lines; more is no entry of ours.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("Exec="))
            continue;
        const QString command = QString::fromUtf8(line.mid(5)).trimmed();
        // A quoted command ends at the next quote and any other at the first space. Exec="/opt/k
        // p/krevol" %f gives /opt/k p/krevol, and Exec=krevol %f gives krevol. Only the first Exec
        // line counts.
        if (command.startsWith(QLatin1Char('"')))
            return command.mid(1).section(QLatin1Char('"'), 0, 0);
        return command.section(QLatin1Char(' '), 0, 0);
    }
    return QString();
}

} // namespace

bool systemRegistrationCovers(const QString &executable)
{
    const QString self = QFileInfo(executable).canonicalFilePath();
    // A path that does not exist has no canonical form, so nothing covers it.
    if (self.isEmpty())
        return false;
    const QString user = userDataFolder();
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // The user's own data folder holds the per-user registration, which must not count as an
        // installed one.
        if (folder == user)
            continue;
        const QString entry = folder + QStringLiteral("/applications/") + kDesktopEntryName;
        // A folder without the system MIME package is skipped, even when it holds a desktop entry.
        if (!QFileInfo(folder + QStringLiteral("/mime/packages/") + kSystemMimePackageName).isFile())
            continue;
        QString program = execProgram(entry);
        // A bare program name is looked up on the search path; comparing canonical paths lets a
        // link to the executable match.
        if (!program.isEmpty() && !program.contains(QLatin1Char('/')))
            program = QStandardPaths::findExecutable(program);
        if (!program.isEmpty() && QFileInfo(program).canonicalFilePath() == self)
            return true;
    }
    return false;
}

bool bFunCzyAdministrator()
{
#ifdef Q_OS_WIN
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    BOOL member = FALSE;
    if (AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                 DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
        // A null token checks the calling thread's own token; a failed check counts as not a
        // member.
        if (!CheckTokenMembership(nullptr, administrators, &member))
            member = FALSE;
        FreeSid(administrators);
    }
    return member != FALSE;
#else
    return true;
#endif
}

void setDesktopCacheRefresh(bool enabled)
{
    refreshDesktopCaches = enabled;
}

QString mimePackagePath()
{
    return userDataFolder() + QStringLiteral("/mime/packages/krevol-kolbernia-przys.xml");
}

QString desktopEntryPath()
{
    return userDataFolder() + QStringLiteral("/applications/") + kDesktopEntryName;
}

QString programIconPath()
{
    return userDataFolder() + QStringLiteral("/icons/hicolor/scalable/apps/") + kProgramIconFile;
}

QByteArray desktopEntryText(const QString &executable)
{
    // The quoted executable is followed by the %f field code for a single file; the MimeType list
    // ends with a semicolon.
    return QByteArrayLiteral("[Desktop Entry]\nType=Application\nName=") + kApplicationTitle.toUtf8()
        + QByteArrayLiteral("\nExec=") + desktopStringValue(desktopExecArgument(executable)).toUtf8()
        + QByteArrayLiteral(" %f\nIcon=") + kProgramIconName.toUtf8()
        + QByteArrayLiteral("\nMimeType=") + kDataFileMimeType.toUtf8()
        + QByteArrayLiteral(";\nTerminal=false\nCategories=Office;\n");
}

void vFunUstawSkojarzeniePlikow()
{
    // kFalse is stored only after an installed registration is found or the files are written;
    // from then on every start returns here.
    if (strFunWczytajDanaZPlikuUstawien(settings::kFileAssociation) == settings::kFalse)
        return;
    // The rights check fails before the setting is stored, so the user is told, the message is
    // logged, and the next start tries again.
    if (!bFunCzyAdministrator()) {
        const QString text = QStringLiteral("Program został uruchomiony bez uprawnień administratora.\n"
                                            "Brak możliwości ustawiena skojarzenia plików z programem.");
        runtime::prompter().message(text, QString(), MessageIcon::Error, MessageButtons::Ok);
        vFunZapiszLog(text);
        return;
    }
    // With no user data folder there is nowhere to write, and the setting stays unchanged.
    if (userDataFolder().isEmpty())
        return;
    // An installed package registers the type for every user; a copy per
    // user would hide its later updates and outlive its removal.
    if (systemRegistrationCovers(QCoreApplication::applicationFilePath())) {
        bFunZapiszDanaDoPlikuUstawien(settings::kFileAssociation, settings::kFalse);
        return;
    }
    const QString executable = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    writeUtf8File(mimePackagePath(),
                  QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                    "  <mime-type type=\"")
                      + kDataFileMimeType.toUtf8()
                      + QByteArrayLiteral("\">\n"
                                          "    <comment>Kolbernia przys.</comment>\n"
                                          "    <glob pattern=\"*.kbrp\"/>\n"
                                          "  </mime-type>\n"
                                          "</mime-info>\n"));
    writeUtf8File(desktopEntryPath(), desktopEntryText(executable));
    installIcon();
    runIfPresent(QStringLiteral("update-mime-database"), userDataFolder() + QStringLiteral("/mime"));
    runIfPresent(QStringLiteral("update-desktop-database"), userDataFolder() + QStringLiteral("/applications"));
    runIfPresent(QStringLiteral("gtk-update-icon-cache"), userDataFolder() + QStringLiteral("/icons/hicolor"));
    bFunZapiszDanaDoPlikuUstawien(settings::kFileAssociation, settings::kFalse);
}

} // namespace krevol
