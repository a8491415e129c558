/*
 * Holds the fuzz targets. Each target takes arbitrary bytes, stores them as the file one parser
 * reads (or hands them to the parser directly), and runs that parser and the writers that follow
 * it. Each target then checks its promises with check, which prints the promise and aborts when
 * one fails. fuzzTargets names the targets in one static list, and fuzzTargetNamed looks one up.
 * prepareFuzzing must run before any target, because it creates the offscreen application and the
 * temporary program and user-data folders, and points the program's folder lookup and prompter at
 * them.
 */
#include "FuzzTargets.h"

#include "Session.h"
#include "datafile/BackupOrder.h"
#include "datafile/DataFileLock.h"
#include "datafile/StudentStore.h"
#include "datafile/import/ClassList.h"
#include "datafile/import/DlmReader.h"
#include "datafile/import/StudentImport.h"
#include "documents/StudentModel.h"
#include "documents/DocumentDefinition.h"
#include "documents/SchoolTemplate.h"
#include "print/MarginPresetStore.h"
#include "render/CalibrationFile.h"
#include "render/CalibrationRecord.h"
#include "render/CalibrationRenderer.h"
#include "render/DocumentRenderer.h"
#include "render/MarginPresets.h"
#include "render/PrintGeometry.h"
#include "system/Cp1250.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/StartupLists.h"
#include "system/TextFile.h"
#include "update/VersionFile.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace krevol::fuzz {
namespace {

// The temporary root that holds the program and user-data folders. It is null until prepareFuzzing
// runs and is never freed, so the folders last as long as the process.
QTemporaryDir *root = nullptr;

// Aborting rather than returning lets the fuzzer keep the input as a crash, and the message names
// the promise that broke.
[[noreturn]] void broken(const char *promise)
{
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

void check(bool kept, const char *promise)
{
    if (!kept)
        broken(promise);
}

// Missing parent folders are made first. Failing to store the whole input is itself reported as a
// broken promise.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        broken("the fuzz input can be stored");
}

// Only ASCII characters are uppercased, so keys compare case-blind for ASCII alone: "żak ola"
// becomes "żAK OLA".
QString asciiUpperKey(const QString &key)
{
    QString upper = key;
    for (QChar &c : upper)
        if (c.unicode() < 128)
            c = c.toUpper();
    return upper;
}

// Text lines and Windows-1250: what is read, written again and read back is the same.
void textLines(const QByteArray &input)
{
    const QString path = workingFile(QStringLiteral("fuzz.txt"));
    writeFile(path, input);
    missingLineEnd(path);
    QStringList lines;
    {
        // The reader lives in its own block so that the file is closed before the writer reopens
        // the same path.
        TextLineReader reader(path);
        check(reader.open(), "the file opens");
        QString line;
        while (reader.readLine(line))
            lines << line;
    }
    QStringList written;
    {
        TextLineWriter writer(path);
        check(writer.open(), "the file opens for writing");
        // Only lines the writer accepts are expected back, so a refused line drops out of the
        // comparison.
        for (const QString &line : lines)
            if (writer.writeLine(line))
                written << line;
        writer.close();
    }
    TextLineReader reader(path);
    check(reader.open(), "the written file opens");
    QStringList readBack;
    QString line;
    while (reader.readLine(line))
        readBack << line;
    check(readBack == written, "lines read back as written");
}

// The student store on a fuzzed working copy: listing, loading, removing
// and replacing never lose another student.
void studentStore(const QByteArray &input)
{
    Session session;
    writeFile(session.workingCopyPath(), input);
    StudentStore store(session);
    if (!store.bFunWczytajListeUczniow())
        return;
    const QStringList before = session.studentKeys();
    // Without a listed, non-empty first key there is no student to load, replace or remove.
    if (before.isEmpty() || before.first().isEmpty())
        return;
    const QString key = before.first();
    // Every other key must appear at least as often afterwards as before. Keys equal to the chosen
    // one under ASCII case folding are skipped, because replacing or removing that student may
    // touch them too.
    const auto keptOthers = [&](const QStringList &after) {
        for (const QString &other : before) {
            if (asciiUpperKey(other) == asciiUpperKey(key))
                continue;
            check(after.count(other) >= before.count(other), "no other student is lost");
        }
    };
    // The result is ignored; the load only puts the chosen student into the session before it is
    // replaced.
    store.bFunWczytajUcznia(key);
    if (store.vFunZastapUcznia(key)) {
        keptOthers(session.studentKeys());
        check(session.studentKeys().contains(session.student().currentKey), "the replaced student is listed");
    }
    // After a removal the list is read from the file again, so the check sees what was actually
    // stored.
    if (store.bFunUsunUcznia(key)) {
        store.bFunWczytajListeUczniow();
        keptOthers(session.studentKeys());
    }
}

// Calibration records and the renderer on a fuzzed calibration file; the
// first byte chooses the document.
void calibration(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    // The first byte picks the document modulo 10. For example, a first byte of 0x0C gives
    // document 2, and the bytes after it form the calibration file.
    const int document = int(quint8(input.at(0))) % 10;
    const QByteArray file = input.mid(1);
    // Each line is parsed and rewritten on its own with nothing checked, so only a crash or a
    // sanitizer report fails this part.
    for (const QByteArray &line : file.split('\n')) {
        CalibrationRecord record;
        const QString text = cp1250::decode(line);
        vFunWczytajRekordKalibracji(record, text);
        calibrationLine(record);
        groupRewrittenLine(text, QStringLiteral("STR1 ZMIENNA:"), GroupFont{});
    }
    // The whole remainder is then stored as that document's calibration file, and the document is
    // rendered for print from it.
    writeFile(workingFile(QStringLiteral("kalibracja/") + documentDefinition(document).calibrationFile), file);
    Session session;
    renderDocument(session, document, kRenderPrint);
}

// Settings: whatever the file holds, a value written is read back.
void settingsFile(const QByteArray &input)
{
    writeFile(workingFile(settings::kFileName), input);
    // These reads only exercise the parser. The promise is checked only when the write reports
    // success.
    for (const QString &key : {settings::kCrossOutEmpty, settings::kUpdate, QStringLiteral("<MARGINESY>")})
        strFunWczytajDanaZPlikuUstawien(key);
    if (bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<MARGINESY>"), QStringLiteral("Własne")))
        check(strFunWczytajDanaZPlikuUstawien(QStringLiteral("<MARGINESY>")) == QStringLiteral("Własne"),
              "a written setting is read back");
}

// Margin presets and the print geometry: a preset that is accepted lands on
// the sheet and is drawn without trouble.
void marginPresets(const QByteArray &input)
{
    writeFile(marginPresetFilePath(), input);
    MarginPresetFile file(marginPresetFilePath());
    if (!file.read())
        return;
    // At most 16 presets are judged per input.
    const QStringList names = file.names().mid(0, 16);
    QPicture page;
    {
        QPainter painter(&page);
        painter.drawText(QRect(10, 10, 300, 40), QStringLiteral("Świadectwo"));
    }
    // With the painter scaled by 64/12000 and 90/12000, anything drawn within about 12000 device
    // pixels lands on this small image.
    QImage sheet(64, 90, QImage::Format_RGB32);
    const DeviceGeometry device{600, 600, 20, 20};
    for (const QString &name : names) {
        QString problem;
        const std::optional<MarginPreset> preset = file.preset(name, &problem);
        if (!preset) {
            // A listed name no line holds as "<name>" has no values to judge.
            check(!file.valueTexts(name) || !problem.isEmpty(), "a refused preset says why");
            continue;
        }
        // Each accepted preset is placed for p 0 and p 1 on a 600 by 600 device with offsets of
        // 20. Its rectangle may start up to 20 pixels before the top-left corner, but may reach no
        // further right or down than 500 mm in device pixels.
        for (int p = 0; p < 2; ++p) {
            const QRect target = printRectangle(*preset, p, device, 2, true);
            const int far = mmToDevicePixels(500, 600, 0);
            check(target.left() >= -device.offsetX && target.right() <= far && target.top() >= -device.offsetY
                      && target.bottom() <= far,
                  "an accepted preset stays on a sheet of 500 mm");
            QPainter painter(&sheet);
            painter.scale(64.0 / 12000, 90.0 / 12000);
            drawPageStretched(painter, page, target, QSize(800, 1100));
        }
        MarginTexts texts;
        // The bracketed name is also read through the settings route; these results are not
        // checked.
        bFunWczytajWybraneMarginesy(QLatin1Char('<') + name + QLatin1Char('>'), texts);
        QString problem2;
        marginPresetFromTexts(name, texts, problem2);
    }
}

// Start-up lists: no entry reaches outside the working and program folders.
void startupLists(const QByteArray &input)
{
    const QString userData = root->path() + QStringLiteral("/userdata");
    // The working folder is removed first so that each input starts from nothing.
    QDir(workingFile(QString())).removeRecursively();
    strFunSciezkaGlownegoKatalogu();
    writeFile(programFile(kStartupListName), input);
    writeFile(programFile(kUpdateListName), input);
    bFunSprawdzPlikiKatalogi();
    vFunSprawdzZmanePlikowKatalogow();
    // The used-update list is removed so that it does not carry over into the next input.
    QFile::remove(programFile(kUsedUpdateListName));
    const QStringList outside = QDir(root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // With XDG_DATA_HOME inside userdata, anything the lists create must land in the program
    // folder or in userdata's working folder.
    check(outside == (QStringList{"program", "userdata"}), "nothing is made beside the two folders");
    check(QDir(userData).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
              == QStringList{kWorkingFolderName},
          "nothing is made beside the working folder");
}

// The school template: what is read and saved is read back the same.
void schoolTemplate(const QByteArray &input)
{
    writeFile(workingFile(kSchoolTemplateFile), input);
    SchoolTemplate first;
    // Only an input that both loads and saves is read back.
    if (!first.vFunWczytajSzablonDanychSzkoly() || !first.vFunZapiszSzablonDanychSzkoly())
        return;
    SchoolTemplate second;
    check(second.vFunWczytajSzablonDanychSzkoly(), "the saved template opens");
    for (const ItemDefinition &item : schoolTemplateDefinition().items)
        check(first.text(item.name) == second.text(item.name), "the template reads back as saved");
}

// A lower-secondary school file: every listed key can be imported, and a
// key's import stays within its block.
void dlmImport(const QByteArray &input)
{
    const QStringList keys = dlmStudentKeys(input);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    StudentModel student;
    int blocks = 0;
    // The callback returns true to continue, so it counts every block the single pass meets.
    forEachDlmStudent(buffer, student, [&blocks](const QString &, int, bool) {
        ++blocks;
        return true;
    });
    check(blocks == keys.size(), "one pass meets every listed block");
    // Only the first 8 keys are imported, and the buffer is rewound before each one.
    for (const QString &key : keys.mid(0, 8)) {
        buffer.seek(0);
        check(dlmImportStudent(buffer, key, student), "a listed key is found");
    }
}

// A class list from a spreadsheet: every row has its line and either a key or a reason.
void classList(const QByteArray &input)
{
    int previousLine = 0;
    for (const ImportRow &row : parseClassList(input)) {
        // Line numbers must rise strictly; a repeated number also fails.
        check(row.line > previousLine, "rows come in file order");
        previousLine = row.line;
        check(!row.error.isEmpty() || !row.key().trimmed().isEmpty(), "a row without an error has a name");
    }
}

// A class list imported into a new data file, then listed as the main window
// lists it: every listed key has exactly one block, loads as that student,
// and every line of the file is one line.
void classListImport(const QByteArray &input)
{
    const QString list = workingFile(QStringLiteral("fuzz.csv"));
    writeFile(list, input);
    StudentImportFile file;
    // A long list adds nothing a short one does not try, at a far higher cost.
    if (!file.load(list) || file.keys().size() > 40)
        return;
    Session session;
    // The working copy is removed so that the import writes a new file.
    QFile::remove(session.workingCopyPath());
    const ImportSummary summary = file.importAll(session);
    check(!summary.writeFailed && summary.readProblem.isEmpty(), "the import writes the new file");
    StudentStore store(session);
    check(store.bFunWczytajListeUczniow(), "the imported file lists");
    const QStringList keys = session.studentKeys();
    check(keys.size() == summary.imported, "every imported student is listed");
    QFile written(session.workingCopyPath());
    const QByteArray bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    check(keys.isEmpty() || bytes.endsWith("\r\n"), "the file ends with a line end");
    QStringList headerKeys;
    // Splitting on LF leaves each line with its CR. A file ending in CRLF gives an empty last
    // piece, which is skipped.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        check(line.endsWith('\r') && line.count('\r') == 1 && !line.contains('\0'), "every line is one line");
        const QString text = cp1250::decode(line.chopped(1));
        // mid(21) drops the 20-character prefix and the character after it, and chopped(1) drops
        // the last character: "<DANE SWIADECTW DLA: Lis Adam>" gives "Lis Adam".
        if (text.startsWith(QStringLiteral("<DANE SWIADECTW DLA:")))
            headerKeys << asciiUpperKey(text.mid(21).chopped(1));
    }
    for (const QString &key : keys) {
        check(headerKeys.count(asciiUpperKey(key)) == 1, "every listed key has exactly one block");
        check(store.bFunWczytajUcznia(key) && session.student().currentKey == key, "a listed key loads as that student");
    }
}

// The update server's version file: any bytes give a version, read again the same.
void versionFile(const QByteArray &input)
{
    const ProgramVersion first = parseVersionFile(input);
    const ProgramVersion second = parseVersionFile(input);
    // When neither version is newer than the other, the two parses agree.
    check(!isNewerVersion(first, second) && !isNewerVersion(second, first), "the same bytes give the same version");
}

// A lock names its holder or no one; what it names is written back the same.
void fileLock(const QByteArray &input)
{
    const std::optional<LockOwner> owner = parseLockLine(input);
    if (!owner)
        return;
    const QByteArray written = lockLine(*owner);
    const std::optional<LockOwner> again = parseLockLine(written);
    check(again.has_value(), "a lock line the program writes can be read");
    check(again->host == owner->host && again->pid == owner->pid && again->since == owner->since,
          "the computer, process and time of a lock read back as written");
    check(lockLine(*again) == written, "a lock line written again is the same line");
    // A negative start time is expected back as 0, and the program is compared only by length.
    check(again->startTicks == qMax<qint64>(0, owner->startTicks) && again->program.size() == owner->program.size(),
          "the program and its start time read back as written");
}

void backupOrder(const QByteArray &input)
{
    const QStringList names = parseBackupOrder(input);
    check(names.size() <= kMostBackupOrderLines, "the order list is bounded");
    for (const QString &name : names)
        check(!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
                  && name != QLatin1String("..") && name != QLatin1String("."),
              "an order list names only files of its own folder");
    const QByteArray written = backupOrderBytes(names);
    // The round trip is required only when the written list fits within kMostBackupOrderBytes.
    if (written.size() <= kMostBackupOrderBytes)
        check(parseBackupOrder(written) == names, "an order list written is read back as it was");
}

} // namespace

const QList<FuzzTarget> &fuzzTargets()
{
    // Each name is also the corpus folder's name and the value KREVOL_FUZZ_TARGET selects.
    static const QList<FuzzTarget> targets{
        {"text_lines", textLines},         {"student_store", studentStore}, {"calibration", calibration},
        {"settings", settingsFile},        {"margin_presets", marginPresets},
        {"startup_lists", startupLists},   {"school_template", schoolTemplate},
        {"dlm_import", dlmImport},         {"class_list", classList},       {"version_file", versionFile},
        {"file_lock", fileLock},           {"backup_order", backupOrder},
        {"class_list_import", classListImport},
    };
    return targets;
}

// This is a linear search that returns a pointer into the static list, so the pointer stays valid.
// An unknown name gives null.
const FuzzTarget *fuzzTargetNamed(const QString &name)
{
    for (const FuzzTarget &target : fuzzTargets())
        if (name == QLatin1String(target.name))
            return &target;
    return nullptr;
}

void prepareFuzzing()
{
    // A set root means the preparation has already run.
    if (root)
        return;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // argc and argv are static because the application keeps referring to them after
        // construction. The application itself is never deleted.
        static int argc = 1;
        static char name[] = "krevol-fuzz";
        static char *argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    root = new QTemporaryDir;
    // The variable is set before the first workingFile call below, so the working folder can be
    // placed under root/userdata.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root->path() + QStringLiteral("/userdata")));
    QDir(root->path()).mkpath(QStringLiteral("program"));
    runtime::setProgramFolderOverride(root->path() + QStringLiteral("/program"));
    static SilentPrompter prompter;
    runtime::setPrompter(&prompter);
    // The kalibracja and grafika folders are made up front in the working folder; the calibration
    // target writes into kalibracja.
    QDir(workingFile(QString())).mkpath(QStringLiteral("kalibracja"));
    QDir(workingFile(QString())).mkpath(QStringLiteral("grafika"));
}

} // namespace krevol::fuzz
