/*
 * Sets up, and in the destructor undoes, global state for one test. The constructor creates
 * userdata and program folders under a temporary root, points XDG_DATA_HOME there and the update
 * server at a closed local port. It also hands the scripted prompter, the fixed clock and the
 * folder overrides to the runtime. The free functions read and write the program's file format:
 * Windows-1250 text with CR LF, and raw bytes with their parent folders created.
 */
#include "TestEnvironment.h"

#include "datafile/StudentBlock.h"
#include "scans/ScanReader.h"
#include "system/Cp1250.h"
#include "system/FileAssociation.h"
#include "system/Runtime.h"
#include "system/StartupLists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace krevol::test {

TestEnvironment::TestEnvironment()
{
    // Presence and value are kept apart so the destructor can restore an empty value or unset the
    // variable.
    m_hadXdgDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_oldXdgDataHome = qgetenv("XDG_DATA_HOME");
    QDir(root()).mkpath(QStringLiteral("userdata"));
    QDir(root()).mkpath(QStringLiteral("program"));
    // Set before anything asks for the data folder, so the working folder falls inside the
    // temporary root.
    qputenv("XDG_DATA_HOME", userDataFolder().toLocal8Bit());
    // The start-up update check meets a closed port at once, never the internet.
    qputenv("KREVOL_UPDATE_SERVER", "https://127.0.0.1:1");
    runtime::setProgramFolderOverride(programFolder());
    // The tests run from their own folder: the scan reader is the build's.
    setScanReaderProgramOverride(QStringLiteral(KREVOL_SCAN_READER));
    // The runtime holds pointers to these members, which is why the destructor clears them.
    runtime::setPrompter(&prompter);
    runtime::setClock(&clock);
    runtime::resetQuitRequest();
    runtime::setQuitRequestHandler({});
    setDesktopCacheRefresh(false);
}

TestEnvironment::~TestEnvironment()
{
    runtime::setPrompter(nullptr);
    runtime::setClock(nullptr);
    runtime::setProgramFolderOverride(QString());
    setScanReaderProgramOverride(QString());
    // Limits a test changed go back to their defaults.
    scanReadLimits() = ScanReadLimits();
    runtime::resetQuitRequest();
    runtime::setQuitRequestHandler({});
    if (m_hadXdgDataHome)
        qputenv("XDG_DATA_HOME", m_oldXdgDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
    // Unset rather than restored, since the constructor keeps no earlier value of it.
    qunsetenv("KREVOL_UPDATE_SERVER");
}

QString TestEnvironment::userDataFolder() const { return root() + QStringLiteral("/userdata"); }
QString TestEnvironment::workingFolder() const { return userDataFolder() + QStringLiteral("/Krevol-Kolbernia_przys"); }
QString TestEnvironment::programFolder() const { return root() + QStringLiteral("/program"); }
QString TestEnvironment::workingPath(const QString &relative) const { return workingFolder() + QLatin1Char('/') + relative; }
QString TestEnvironment::programPath(const QString &relative) const { return programFolder() + QLatin1Char('/') + relative; }

// Walks the shipped data folder recursively and copies each file to the same relative path,
// creating folders first. The existing copy is removed first because QFile::copy does not
// overwrite.
void TestEnvironment::installProgramData() const
{
    const QDir source(QStringLiteral(KREVOL_DATA_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = programPath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

void TestEnvironment::prepareWorkingFolder() const
{
    installProgramData();
    // The run stops with qFatal when bFunSprawdzPlikiKatalogi reports failure.
    if (!bFunSprawdzPlikiKatalogi())
        qFatal("the shipped start-up list could not prepare the working folder");
}

// Missing parent folders are created. A file that cannot be opened ends the run, while the result
// of the write is not checked.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        QByteArray encoded;
        // Any line outside the encoding ends the run; every line, including the last, gets CR LF.
        if (!cp1250::encode(line, encoded))
            qFatal("fixture text outside Windows-1250");
        bytes += encoded + "\r\n";
    }
    writeBytes(path, bytes);
}

// Header lines in file order, read through readLines, so a header line without its CR reaches
// keyOfHeader with "<no CR>" attached.
QStringList headers(const QString &path)
{
    QStringList keys;
    for (const QString &line : readLines(path))
        if (line.startsWith(block::kHeaderTag))
            keys << block::keyOfHeader(line);
    return keys;
}

// Splits on LF: a complete line loses its CR, or gains "<no CR>" when it had none. Text after the
// last LF gains "<no line end>", and an empty last part is dropped. For example, "a\r\nb\nc" gives
// "a", "b<no CR>" and "c<no line end>". An empty or unreadable file gives no lines.
QStringList readLines(const QString &path)
{
    QByteArray bytes = readBytes(path);
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    const QList<QByteArray> parts = bytes.split('\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray part = parts[i];
        if (i == parts.size() - 1) {
            if (!part.isEmpty())
                lines << cp1250::decode(part) + QStringLiteral("<no line end>");
            break;
        }
        if (part.endsWith('\r'))
            part.chop(1);
        else
            part += "<no CR>";
        lines << cp1250::decode(part);
    }
    return lines;
}

QString fixturePath(const QString &relative)
{
    // The fixtures folder is fixed when the tests are built.
    return QStringLiteral(KREVOL_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

} // namespace krevol::test
