#include "WritePaths.h"

#include "ModelFixtures.h"
#include "ScriptedPrompter.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/BackupCopies.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLock.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "datafile/import/StudentImport.h"
#include "documents/StudentModel.h"
#include "print/MarginPresetStore.h"
#include "calibration/CalibrationGroups.h"
#include "calibration/CalibrationRestore.h"
#include "render/CalibrationFile.h"
#include "render/CalibrationRecord.h"
#include "system/Cp1250.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/TextFile.h"
#include "render/MarginPresets.h"
#include "documents/SchoolTemplate.h"
#include "scans/FormScans.h"
#include "scans/ScanReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSysInfo>

namespace krevol::test {
namespace {

const QString kWorking = QStringLiteral("userdata/Krevol-Kolbernia_przys/");
const QString kCalibration = QStringLiteral("kalibracja/kalibracja_kolbernia_przys_klasaI.set");
const QString kDataFile = QStringLiteral("dane/klasa.kbrp");
const QString kSavedAs = QStringLiteral("dane/kopia.kbrp");
const QString kScan = QStringLiteral("grafika/skany/klasa1_str1.png");
const QString kNewScan = QStringLiteral("skan.png");

// A blank form's scan: an upright sheet, told apart by its shade.
void writeScan(const QString &path, int shade)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage scan(210, 297, QImage::Format_RGB32);
    scan.fill(QColor(shade, shade, shade));
    scan.save(path, "PNG");
}

const QString kBackups = kWorking + QStringLiteral("kopie/");
const QString kDataFileLock = QStringLiteral("dane/.~lock.klasa.kbrp#");
const QString kStaleLock = QStringLiteral("dane/.~lock.kopia.kbrp#");

QString dataFile(const QString &root) { return root + QLatin1Char('/') + kDataFile; }

QByteArray bytesAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime fixedTime()
{
    return QDateTime(QDate(2015, 6, 21), QTime(14, 38, 52), Qt::UTC);
}

// The program that saves: it holds the lock of the open file.
LockOwner savingProgram()
{
    return {QStringLiteral("sekretariat"), QSysInfo::machineHostName(), 4242, fixedTime().toLocalTime()};
}

QStringList backupNames(const QString &root)
{
    return QDir(root + QLatin1Char('/') + kBackups).entryList({QStringLiteral("*.kbrp")}, QDir::Files, QDir::Name);
}

// A save of a data file keeps the version it replaces: success adds one
// whole copy of it, or logs why not (and may drop the oldest copy of that
// file); a reported
// failure adds and deletes nothing; a kill leaves no half copy. The lock
// of the open file stays as it is throughout.
std::function<QStringList(const QString &, const QString &, bool, bool)> keepsBackupAndLock(const QString &target)
{
    return [target](const QString &fixture, const QString &root, bool reportedOk, bool killed) {
        QStringList problems;
        const QByteArray replaced = bytesAt(fixture + QLatin1Char('/') + target);
        const QStringList before = backupNames(fixture);
        const QStringList after = backupNames(root);
        QStringList added, removed;
        for (const QString &name : after)
            if (!before.contains(name))
                added << name;
        for (const QString &name : before)
            if (!after.contains(name))
                removed << name;
        for (const QString &name : added)
            if (bytesAt(root + QLatin1Char('/') + kBackups + name) != replaced)
                problems << QStringLiteral("backup copy ") + name + QStringLiteral(" is not the replaced version");
        // A copy that could not be made does not stop the save; the log tells.
        const bool logged = bytesAt(root + QLatin1Char('/') + kWorking + QStringLiteral("logi.txt")).contains("kopii zapasowej");
        if (!killed && reportedOk && added.isEmpty() && !logged)
            problems << QStringLiteral("a successful save kept no copy and logged nothing");
        if (!killed && !reportedOk && !(added.isEmpty() && removed.isEmpty()))
            problems << QStringLiteral("a failed save added ") + added.join(QLatin1Char(' ')) + QStringLiteral(" and deleted ")
                    + removed.join(QLatin1Char(' '));
        if (added.size() > 1 || removed.size() > 1 || (!removed.isEmpty() && removed.first() != before.first()))
            problems << QStringLiteral("copies added ") + added.join(QLatin1Char(' ')) + QStringLiteral(", deleted ")
                    + removed.join(QLatin1Char(' '));
        if (bytesAt(root + QLatin1Char('/') + kDataFileLock) != bytesAt(fixture + QLatin1Char('/') + kDataFileLock))
            problems << QStringLiteral("the lock of the open file changed");
        return problems;
    };
}

void copyShipped(const QString &relative, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(QStringLiteral(KREVOL_DATA_DIR "/") + relative, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

bool replaceStudent(Session &session)
{
    StudentStore store(session);
    if (!store.bFunWczytajUcznia(QStringLiteral("Nowak Anna")))
        return false;
    session.document(0).setText(QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT"), QStringLiteral("Sieradz"));
    return store.vFunZastapUcznia(QStringLiteral("Nowak Anna"));
}

bool appendStudent(Session &session)
{
    setStudent(session.student(), QStringLiteral("Zając"), QStringLiteral("Ewa"));
    fillDocuments(session, QStringLiteral("Zając"));
    return StudentStore(session).bFunDopiszUcznia(session.student().currentKey);
}

bool saveTemplate(Session &session)
{
    SchoolTemplate &form = session.schoolTemplate();
    form.vFunWczytajSzablonDanychSzkoly();
    form.setText(QStringLiteral("ZMIENNA_SzkolaMiasto_DATA_EDIT"), QStringLiteral("Łask"));
    return form.vFunZapiszSzablonDanychSzkoly();
}

bool saveCalibrationRecord()
{
    const QString path = calibrationFilePathFor(QFileInfo(kCalibration).fileName());
    TextLineReader reader(path);
    if (!reader.open())
        return false;
    CalibrationRecord record;
    vFunWczytajRekordKalibracji(record, reader.readLine());
    reader.close();
    record.x1 += 7;
    return bFunZapiszRekordKalibracji(record, path);
}

} // namespace

const QList<WritePath> &writePaths()
{
    static const QList<WritePath> paths{
        {QStringLiteral("zapis pliku"), kDataFile,
         [](Session &session, ScriptedPrompter &, const QString &root) {
             session.dataFilePath = dataFile(root);
             return bFunZapiszIstniejacyPlikSwiadectw(session);
         },
         keepsBackupAndLock(kDataFile)},
        {QStringLiteral("zapis jako"), kSavedAs,
         [](Session &session, ScriptedPrompter &prompter, const QString &root) {
             prompter.answerText(root + QLatin1Char('/') + kSavedAs);
             prompter.answer(MessageAnswer::Yes);
             return vFunZapiszNowyPlikSwiadectw(session);
         },
         keepsBackupAndLock(kSavedAs)},
        {QStringLiteral("import do pliku"), kDataFile,
         [](Session &session, ScriptedPrompter &, const QString &root) {
             // The command-line import writes the data file itself.
             const QString list = root + QStringLiteral("/klasa.csv");
             QFile csv(list);
             if (!csv.open(QIODevice::WriteOnly))
                 return false;
             csv.write("Nazwisko;Imi\xc4\x99\r\nLis;Ewa\r\n");
             csv.close();
             session.setWorkingCopyPath(dataFile(root));
             session.workingCopyIsDataFile = true;
             StudentImportFile file;
             if (!file.load(list))
                 return false;
             const ImportSummary summary = file.importAll(session);
             return !summary.writeFailed && summary.imported == 1;
         },
         keepsBackupAndLock(kDataFile)},
        {QStringLiteral("blokada: przejęcie"), kStaleLock,
         [](Session &, ScriptedPrompter &, const QString &root) {
             static FixedClock clock(fixedTime());
             runtime::setClock(&clock);
             // Kept for the rest of the run: a lock let go would be removed.
             static auto *lock = new DataFileLock(savingProgram());
             return lock->take(root + QStringLiteral("/dane/kopia.kbrp")).outcome == DataFileLock::Outcome::Taken;
         }},
        {QStringLiteral("dopisanie ucznia"), kWorking + kWorkingCopyName,
         [](Session &session, ScriptedPrompter &, const QString &) { return appendStudent(session); }},
        {QStringLiteral("usunięcie ucznia"), kWorking + kWorkingCopyName,
         [](Session &session, ScriptedPrompter &, const QString &) {
             return StudentStore(session).bFunUsunUcznia(QStringLiteral("Nowak Anna"));
         }},
        {QStringLiteral("zastąpienie ucznia"), kWorking + kWorkingCopyName,
         [](Session &session, ScriptedPrompter &, const QString &) { return replaceStudent(session); }},
        {QStringLiteral("ustawienia"), kWorking + settings::kFileName,
         [](Session &, ScriptedPrompter &, const QString &) {
             return bFunZapiszDanaDoPlikuUstawien(QStringLiteral("<MARGINESY>"), QStringLiteral("A4 poziomo"));
         }},
        {QStringLiteral("szablon danych"), kWorking + kSchoolTemplateFile,
         [](Session &session, ScriptedPrompter &, const QString &) { return saveTemplate(session); }},
        {QStringLiteral("marginesy: dopisanie"), kWorking + kMarginPresetFileName,
         [](Session &, ScriptedPrompter &, const QString &) {
             const MarginTexts texts{"1", "2", "3", "4", "5", "6", "7", "8"};
             return bFunZapiszUstawieniaMarginesow(QStringLiteral("Nowe"), texts);
         }},
        {QStringLiteral("marginesy: usunięcie"), kWorking + kMarginPresetFileName,
         [](Session &, ScriptedPrompter &, const QString &) { return bFunSkasujWpis(QStringLiteral("A4 poziomo")); }},
        {QStringLiteral("marginesy: domyślne"), kWorking + kMarginPresetFileName,
         [](Session &, ScriptedPrompter &, const QString &) { return restoreDefaultMarginPresets(); }},
        {QStringLiteral("kalibracja: rekord"), kWorking + kCalibration,
         [](Session &, ScriptedPrompter &, const QString &) { return saveCalibrationRecord(); }},
        {QStringLiteral("import klasy"), kWorking + kWorkingCopyName,
         [](Session &session, ScriptedPrompter &, const QString &root) {
             const QString list = root + QStringLiteral("/klasa.csv");
             QFile csv(list);
             if (!csv.open(QIODevice::WriteOnly))
                 return false;
             csv.write("Nazwisko;Imi\xc4\x99\r\nLis;Ewa\r\nKos;Piotr\r\n");
             csv.close();
             StudentImportFile file;
             if (!file.load(list))
                 return false;
             const ImportSummary summary = file.importAll(session);
             return !summary.writeFailed && summary.imported == 2;
         }},
        {QStringLiteral("kalibracja: zmiana grupowa"), kWorking + kCalibration,
         [](Session &, ScriptedPrompter &prompter, const QString &) {
             prompter.answer(MessageAnswer::Yes);
             const GroupFont font{QStringLiteral("Arial"), 11, 0, true, false, false, false};
             return vFunZastosujGrupowo(0, calibrationFilePathFor(QFileInfo(kCalibration).fileName()), font)
                 == GroupApply::Applied;
         }},
        {QStringLiteral("skan formularza"), kWorking + kScan,
         [](Session &, ScriptedPrompter &, const QString &root) {
             return bFunZapiszSkanFormularza({0, 0}, root + QLatin1Char('/') + kNewScan);
         }},
        {QStringLiteral("kalibracja: domyślne"), kWorking + kCalibration,
         [](Session &, ScriptedPrompter &prompter, const QString &) {
             prompter.answer(MessageAnswer::Yes);
             return restoreDefaultCalibration(0) == CalibrationRestore::Restored;
         }},
    };
    return paths;
}

const WritePath *writePathNamed(const QString &name)
{
    for (const WritePath &path : writePaths())
        if (path.name == name)
            return &path;
    return nullptr;
}

void enterFaultFixture(const QString &root)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/userdata")));
    runtime::setProgramFolderOverride(root + QStringLiteral("/program"));
    setScanReaderProgramOverride(QStringLiteral(KREVOL_SCAN_READER));
}

void prepareFaultFixture(const QString &root)
{
    enterFaultFixture(root);
    const QString working = root + QLatin1Char('/') + kWorking;
    for (const QString &file : {settings::kFileName, kSchoolTemplateFile, kMarginPresetFileName, kCalibration})
        copyShipped(file, working + file);
    // The shipped presets differ from the user's, so restoring them changes the file.
    copyShipped(kMarginPresetFileName, root + QStringLiteral("/program/") + kMarginPresetFileName);
    QFile presets(working + kMarginPresetFileName);
    presets.open(QIODevice::Append);
    QByteArray own;
    cp1250::encode(QStringLiteral("<Własne>1,200,2,290,1,200,2,290\r\n"), own);
    presets.write(own);
    presets.close();
    // The user's calibration differs from the default copy, so restoring it changes the file.
    copyShipped(kCalibration, root + QStringLiteral("/program/") + kCalibration);
    QFile calibration(working + kCalibration);
    calibration.open(QIODevice::Append);
    calibration.write("<STALY_Wlasny_STR1_DATA_LABEL>1,2,3,4,Arial,9,0,0,0,0,0\r\n");
    calibration.close();
    // A scan the user chose earlier, and the one that replaces it.
    writeScan(working + kScan, 250);
    writeScan(root + QLatin1Char('/') + kNewScan, 240);

    Session session;
    storeStudent(session, QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    storeStudent(session, QStringLiteral("Nowak"), QStringLiteral("Anna"));
    QDir().mkpath(root + QStringLiteral("/dane"));
    QFile::copy(session.workingCopyPath(), dataFile(root));
    QFile::copy(session.workingCopyPath(), root + QLatin1Char('/') + kSavedAs);
    // The open file's lock, a lock a crashed program left on the other file
    // (a process number no system gives), and a full set of backup copies.
    QFile lock(root + QLatin1Char('/') + kDataFileLock);
    if (lock.open(QIODevice::WriteOnly))
        lock.write(lockLine(savingProgram()));
    lock.close();
    LockOwner crashed = savingProgram();
    crashed.pid = 2147483646;
    crashed.user = QStringLiteral("anna");
    QFile stale(root + QLatin1Char('/') + kStaleLock);
    if (stale.open(QIODevice::WriteOnly))
        stale.write(lockLine(crashed));
    stale.close();
    QDir().mkpath(root + QLatin1Char('/') + kBackups);
    for (int copy = 0; copy < kBackupCopiesKept; ++copy)
        QFile::copy(session.workingCopyPath(),
                    root + QLatin1Char('/') + kBackups + QStringLiteral("klasa_2015-01-01_1000%1.kbrp").arg(copy, 2, 10, QLatin1Char('0')));
    storeStudent(session, QStringLiteral("Wiśniewska"), QStringLiteral("Ola"));
}

void copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

QStringList studentKeysIn(const QByteArray &bytes)
{
    QStringList keys;
    for (const QByteArray &line : bytes.split('\n')) {
        const QString text = cp1250::decode(line.endsWith('\r') ? line.chopped(1) : line);
        if (block::isHeader(text))
            keys << block::keyOfHeader(text);
    }
    return keys;
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Old: return QStringLiteral("old");
    case Outcome::New: return QStringLiteral("new");
    case Outcome::Half: return QStringLiteral("half");
    case Outcome::Missing: return QStringLiteral("missing");
    }
    return QString();
}

Outcome classify(const QString &path, const QByteArray &oldBytes, const QByteArray &newBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Missing;
    const QByteArray bytes = file.readAll();
    if (bytes == oldBytes)
        return Outcome::Old;
    if (bytes == newBytes)
        return Outcome::New;
    return Outcome::Half;
}

int studentsLost(const QString &path, const QByteArray &oldBytes, const QByteArray &newBytes)
{
    QFile file(path);
    const QStringList now = file.open(QIODevice::ReadOnly) ? studentKeysIn(file.readAll()) : QStringList();
    const QStringList after = studentKeysIn(newBytes);
    int lost = 0;
    for (const QString &key : studentKeysIn(oldBytes))
        if (after.contains(key) && !now.contains(key))
            ++lost;
    return lost;
}

} // namespace krevol::test
