#include "WritePaths.h"

#include "CliRunner.h"
#include "ModelFixtures.h"
#include "ScriptedPrompter.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/BackupCopies.h"
#include "datafile/BackupOrder.h"
#include "datafile/CrashRecovery.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLock.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "datafile/import/StudentImport.h"
#include "documents/StudentModel.h"
#include "print/MarginPresetStore.h"
#include "calibration/CalibrationGroups.h"
#include "calibration/CalibrationRestore.h"
#include "calibration/CalibrationUndo.h"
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
#include "update/UpdateDownload.h"
#include "update/UpdateServer.h"
#include "LocalUpdateServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace krevol::test {
namespace {

const QString kWorking = QStringLiteral("userdata/Krevol-Kolbernia_przys/");
const QString kCalibration = QStringLiteral("kalibracja/kalibracja_kolbernia_przys_klasaI.set");
const QString kDataFile = QStringLiteral("dane/klasa.kbrp");
const QString kSavedAs = QStringLiteral("dane/kopia.kbrp");
const QString kScan = QStringLiteral("grafika/skany/klasa1_str1.png");
const QString kNewScan = QStringLiteral("skan.png");
const QString kInstaller = kUpdateFolder + QStringLiteral("/nowy.exe");

// A blank form's scan: an upright sheet, told apart by its shade.
void writeScan(const QString &path, int shade)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage scan(210, 297, QImage::Format_RGB32);
    scan.fill(QColor(shade, shade, shade));
    scan.save(path, "PNG");
}

const QString kPdf = QStringLiteral("dane/wydruk.pdf");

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

// The copy the prepared order list names as made first.
QString firstMadeCopy(const QString &fixture)
{
    const QStringList made = parseBackupOrder(bytesAt(fixture + QLatin1Char('/') + kBackups + kBackupOrderFileName));
    return made.isEmpty() ? QString() : made.first();
}

QStringList orderedCopies(const QString &root)
{
    enterFaultFixture(root);
    QStringList names;
    for (const BackupCopy &copy : backupCopiesOf(root + QLatin1Char('/') + kDataFile))
        names << QFileInfo(copy.path).fileName();
    return names;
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
        // A save that failed after the new version took the old one's place
        // (the folder's sync) keeps the old version's copy: it is its only one.
        const bool replacedAnyway = bytesAt(root + QLatin1Char('/') + target) != replaced;
        if (!killed && !reportedOk && !replacedAnyway && !(added.isEmpty() && removed.isEmpty()))
            problems << QStringLiteral("a failed save added ") + added.join(QLatin1Char(' ')) + QStringLiteral(" and deleted ")
                    + removed.join(QLatin1Char(' '));
        if (!killed && !reportedOk && replacedAnyway && added.isEmpty() && !logged)
            problems << QStringLiteral("the old version was replaced, but its copy is gone");
        if (added.size() > 1 || removed.size() > 1 || (!removed.isEmpty() && removed.first() != firstMadeCopy(fixture)))
            problems << QStringLiteral("copies added ") + added.join(QLatin1Char(' ')) + QStringLiteral(", deleted ")
                    + removed.join(QLatin1Char(' '));
        if (bytesAt(root + QLatin1Char('/') + kDataFileLock) != bytesAt(fixture + QLatin1Char('/') + kDataFileLock))
            problems << QStringLiteral("the lock of the open file changed");
        return problems;
    };
}

// Pruning keeps the newest copies by the order they were made in: after any
// fault the copies are those of before, plus at most the one just made
// (listed first), less at most the one made first; the order list is never
// left half-written; and a copy is deleted only when a new one was kept.
QStringList prunesOnlyTheFirstMade(const QString &fixture, const QString &root, bool, bool)
{
    QStringList problems;
    // Newest first, as the prepared order list says they were made.
    QStringList before = parseBackupOrder(bytesAt(fixture + QLatin1Char('/') + kBackups + kBackupOrderFileName));
    std::reverse(before.begin(), before.end());
    const QStringList after = orderedCopies(root);
    QStringList added = after;
    for (const QString &name : before)
        added.removeAll(name);
    const bool pruned = !after.contains(before.last());
    QStringList expected = before;
    if (pruned)
        expected.removeLast();
    // The copy just made comes first once the list names it; a kill before
    // that leaves it unnamed there, and so older than every named one.
    if (added.size() == 1)
        after.first() == added.first() ? expected.prepend(added.first()) : expected.append(added.first());
    if (added.size() > 1 || after != expected)
        problems << QStringLiteral("copies in order ") + after.join(QLatin1Char(' '));
    if (pruned && added.isEmpty())
        problems << QStringLiteral("the oldest copy went, but no new one was kept");
    const QString list = root + QLatin1Char('/') + kBackups + kBackupOrderFileName;
    const QStringList listed = parseBackupOrder(bytesAt(list));
    if (bytesAt(list) != backupOrderBytes(listed))
        problems << QStringLiteral("the order list is damaged");
    return problems;
}

// Keeping the work of a program that crashed: it is never lost (it is in the
// recovery file or still in the working copy), and the recovery file is
// offered under the name of the file it belongs to, or under none.
QStringList keepsTheWorkAndItsName(const QString &fixture, const QString &root, bool, bool)
{
    QStringList problems;
    const QByteArray work = bytesAt(fixture + QLatin1Char('/') + kWorking + kWorkingCopyName);
    const QByteArray older = bytesAt(fixture + QLatin1Char('/') + kWorking + kRecoveryFileName);
    const QByteArray recovery = bytesAt(root + QLatin1Char('/') + kWorking + kRecoveryFileName);
    const QByteArray left = bytesAt(root + QLatin1Char('/') + kWorking + kWorkingCopyName);
    if (recovery != work && left != work)
        problems << QStringLiteral("the unsaved work is lost");
    if (recovery != work && recovery != older)
        problems << QStringLiteral("the older recovery file is lost");
    const QList<QByteArray> note = bytesAt(root + QLatin1Char('/') + kWorking + kRecoverySourceName).split('\n');
    const QByteArray fingerprint = QCryptographicHash::hash(recovery, QCryptographicHash::Sha256).toHex();
    if (note.size() >= 2 && note.at(1).trimmed() == fingerprint) {
        const QString named = cp1250::decode(note.at(0).trimmed());
        // The notes name the prepared folder's files.
        const QString belongs = recovery == work ? dataFile(fixture) : fixture + QLatin1Char('/') + kSavedAs;
        if (named != belongs)
            problems << QStringLiteral("the recovered work is offered under ") + named;
    } else if (note.size() == 1 && !note.first().isEmpty()) {
        problems << QStringLiteral("a note without its work's fingerprint");
    }
    if (left == work && readLines(root + QLatin1Char('/') + kWorking + kWorkingCopySourceName) != QStringList{dataFile(fixture)})
        problems << QStringLiteral("the work left in the working copy lost the name of its file");
    return problems;
}

void copyShipped(const QString &relative, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(QStringLiteral(KREVOL_DATA_DIR "/") + relative, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

// A PDF as it is compared: the time it was made differs from run to run.
QByteArray withoutCreationTime(const QByteArray &pdf)
{
    static const QRegularExpression creationDate(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
    return QString::fromLatin1(pdf).replace(creationDate, QString()).toLatin1();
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

// "Cofnij" in the calibration editor: the version before the editor's last
// write (here the first record moved) is put back over the file.
bool undoCalibrationWrite()
{
    const QString path = calibrationFilePathFor(QFileInfo(kCalibration).fileName());
    const QByteArray now = bytesAt(path);
    const qsizetype firstComma = now.indexOf(',');
    if (firstComma < 0)
        return false;
    QByteArray before = now;
    before.insert(firstComma, "7"); // X1 of the first record ends in one more digit
    CalibrationUndo undo;
    undo.remember(path, before, now);
    return undo.undo(path) == CalibrationUndo::Undo::Undone;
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
        {QStringLiteral("kopie: przycinanie"), kDataFile,
         [](Session &session, ScriptedPrompter &, const QString &root) {
             session.dataFilePath = dataFile(root);
             return bFunZapiszIstniejacyPlikSwiadectw(session);
         },
         prunesOnlyTheFirstMade},
        {QStringLiteral("odzyskiwanie: zachowanie zmian"), kWorking + kRecoveryFileName,
         [](Session &, ScriptedPrompter &, const QString &) { return keepWorkingCopyForRecovery(); },
         keepsTheWorkAndItsName},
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
        {QStringLiteral("kalibracja: cofnięcie"), kWorking + kCalibration,
         [](Session &, ScriptedPrompter &, const QString &) { return undoCalibrationWrite(); }},
        {QStringLiteral("aktualizacja: pobranie"), kWorking + kInstaller,
         [](Session &, ScriptedPrompter &, const QString &) {
             // A real HTTPS server of its own; the installer streams into a side file.
             QDir().mkpath(QFileInfo(downloadedInstallerPath()).absolutePath());
             LocalUpdateServer server;
             if (!server.start())
                 return false;
             const QByteArray installer(1050, 'i');
             server.put(kInstallerPath, installer);
             server.put(kInstallerPath + QStringLiteral(".sig"), server.sign(installer));
             return vFunPobierzAktualizacje(server.server(), downloadedInstallerPath(), {});
         }},
        {QStringLiteral("kalibracja: domyślne"), kWorking + kCalibration,
         [](Session &, ScriptedPrompter &prompter, const QString &) {
             prompter.answer(MessageAnswer::Yes);
             return restoreDefaultCalibration(0) == CalibrationRestore::Restored;
         }},
        // The PDF writer tells nothing of its own write errors: the file is
        // put in place only when every byte of it was written and synced.
        {.name = QStringLiteral("eksport PDF"),
         .target = kPdf,
         .command = {QStringLiteral("render"), QStringLiteral("ROOT/") + kDataFile, QStringLiteral("--student"),
                     QStringLiteral("Nowak Anna"), QStringLiteral("--document"), QStringLiteral("0"),
                     QStringLiteral("--out"), QStringLiteral("ROOT/") + kPdf},
         .comparable = withoutCreationTime},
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
    // A PDF printed earlier, which the next export replaces.
    QDir().mkpath(root + QStringLiteral("/dane"));
    QFile pdf(root + QLatin1Char('/') + kPdf);
    if (pdf.open(QIODevice::WriteOnly))
        pdf.write("%PDF-1.4\n% wydruk z poprzedniego dnia\n%%EOF\n");
    pdf.close();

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
    // The copies were made in an order their dates do not tell (the clock
    // was put back once): the order list names the last-dated one first.
    QDir().mkpath(root + QLatin1Char('/') + kBackups);
    QStringList order;
    for (int copy = 0; copy < kBackupCopiesKept; ++copy) {
        order << QStringLiteral("klasa_2015-01-01_1000%1.kbrp").arg(copy, 2, 10, QLatin1Char('0'));
        QFile::copy(session.workingCopyPath(), root + QLatin1Char('/') + kBackups + order.last());
    }
    order.move(order.size() - 1, 0);
    writeBytes(root + QLatin1Char('/') + kBackups + kBackupOrderFileName, backupOrderBytes(order));
    // Work an earlier start could not offer (of the other file), and the
    // unsaved work of the data file: the working copy below, as a crash leaves it.
    const QByteArray older = readBytes(session.workingCopyPath()) + "<DANE SWIADECTW DLA: Stary Jan>\r\n";
    writeBytes(working + kRecoveryFileName, older);
    QByteArray note;
    cp1250::encode(root + QLatin1Char('/') + kSavedAs, note);
    writeBytes(working + kRecoverySourceName,
               note + "\r\n" + QCryptographicHash::hash(older, QCryptographicHash::Sha256).toHex() + "\r\n");
    writeLines(working + kWorkingCopySourceName, {dataFile(root)});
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

Outcome classify(const QString &path, const QByteArray &oldBytes, const QByteArray &newBytes,
                 const std::function<QByteArray(const QByteArray &)> &comparable)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::Missing;
    const auto compared = [&](const QByteArray &bytes) { return comparable ? comparable(bytes) : bytes; };
    const QByteArray bytes = compared(file.readAll());
    if (bytes == compared(oldBytes))
        return Outcome::Old;
    if (bytes == compared(newBytes))
        return Outcome::New;
    return Outcome::Half;
}

void execRowCommand(const WritePath &path, const QString &root)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(QFileInfo(root).absolutePath() + QStringLiteral("/cli-home")));
    // Files written in an order that follows the hashes (a PDF's fonts) come
    // out the same in every run.
    qputenv("QT_HASH_SEED", "0");
    QList<QByteArray> arguments{QFile::encodeName(installedCliPath())};
    for (QString argument : path.command)
        arguments << argument.replace(QStringLiteral("ROOT"), root).toUtf8();
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv.front(), argv.data());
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
