/*
 * Reads and writes student blocks in the session's working copy, a Windows-1250 text file of
 * header-framed blocks whose lines are capped at kMaxLineBytes. Each reader scans from the top
 * with TextLineReader and stops, with a message, at a line that is too long. Loading fills the
 * student form and then each document from one shared BlockLineSource. Writing always encodes the
 * whole block first: adding appends it durably, while deleting and replacing copy the kept lines
 * to temp.kbr and rename that file over the working copy. Keys are compared in ASCII upper case.
 */
#include "StudentStore.h"

#include "Session.h"
#include "StudentBlock.h"
#include "documents/FieldLine.h"
#include "system/Cp1250.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace krevol {
namespace {

QString codeLine(int code)
{
    return QStringLiteral("\nKod błędu: ") + QString::number(code);
}

} // namespace

// The Polish reason for a refusal; detail holds the unencodable characters or the field name, and
// None gives an empty string.
QString BlockRefusal::text() const
{
    switch (kind) {
    case KeyMarks:
        return QStringLiteral("nazwisko lub imię zawiera znak < lub >");
    case Unencodable:
        return QStringLiteral("znaki, których nie można zapisać w pliku: ") + detail;
    case LineTooLong:
        return QStringLiteral("tekst dłuższy niż ") + QString::number(block::kMaxLineBytes)
            + QStringLiteral(" znaków: ") + detail;
    case None:
        break;
    }
    return QString();
}

// Names the line's number and the file; the overload below takes both from the reader at the point
// where it stopped.
QString lineTooLongText(int lineNumber, const QString &path)
{
    return QStringLiteral("Wiersz ") + QString::number(lineNumber) + QStringLiteral(" pliku\n") + path
        + QStringLiteral("\njest dłuższy niż ") + QString::number(block::kMaxLineBytes)
        + QStringLiteral(" znaków. Plik jest uszkodzony albo nie jest plikiem danych świadectw.");
}

QString lineTooLongText(const TextLineReader &reader)
{
    return lineTooLongText(reader.lineNumber(), reader.path());
}

// Reads the whole file only to learn whether some line exceeds the cap: the reader's line number
// when one does, otherwise 0, which is also returned when the file cannot be opened.
int firstLineTooLong(const QString &path)
{
    TextLineReader reader(path, block::kMaxLineBytes);
    if (!reader.open())
        return 0;
    QString line;
    while (reader.readLine(line)) {
    }
    return reader.lineTooLong() ? reader.lineNumber() : 0;
}

// The forms cleared before a student is loaded.
const QStringList &StudentStore::formLoadOrder()
{
    static const QStringList order{
        QStringLiteral("TFDaneUcznia"), QStringLiteral("TFKlasa1"), QStringLiteral("TFKlasa2"),
        QStringLiteral("TFKoniec"), QStringLiteral("TFArkuszStr1"), QStringLiteral("TFArkuszStr2"),
        QStringLiteral("TFArkuszStr1b"), QStringLiteral("TFArkuszStr2b"), QStringLiteral("TFArkuszStr3b"),
        QStringLiteral("TFArkuszStr4b"), QStringLiteral("TFArkuszStr5b")};
    return order;
}

// The same eleven forms as formLoadOrder, except that TFArkuszStr1b comes before TFArkuszStr2.
const QStringList &StudentStore::formAddOrder()
{
    static const QStringList order{
        QStringLiteral("TFDaneUcznia"), QStringLiteral("TFKlasa1"), QStringLiteral("TFKlasa2"),
        QStringLiteral("TFKoniec"), QStringLiteral("TFArkuszStr1"), QStringLiteral("TFArkuszStr1b"),
        QStringLiteral("TFArkuszStr2"), QStringLiteral("TFArkuszStr2b"), QStringLiteral("TFArkuszStr3b"),
        QStringLiteral("TFArkuszStr4b"), QStringLiteral("TFArkuszStr5b")};
    return order;
}

QString StudentStore::scratchPath() const
{
    // Beside the working copy, so the finished scratch file can replace it by a rename.
    return QFileInfo(m_session.workingCopyPath()).absolutePath() + QStringLiteral("/temp.kbr");
}

// A missing working copy is an empty list, not an error. Keys are stored as written, duplicates
// included, in file order. A line that is too long leaves the session's previous list untouched.
bool StudentStore::bFunWczytajListeUczniow()
{
    const QString path = m_session.workingCopyPath();
    if (!fileExists(path)) {
        m_session.setStudentKeys({});
        return true;
    }
    TextLineReader reader(path, block::kMaxLineBytes);
    if (!reader.open()) {
        reportError(QStringLiteral("Funkcja: bFunWczytajListeUczniow()\n\nBłąd otwarcia pliku do odczytu:\n") + path
                    + codeLine(reader.errorCode()));
        return false;
    }
    QStringList keys;
    QString line;
    while (reader.readLine(line))
        if (block::isHeader(line))
            keys << block::keyOfHeader(line);
    if (reader.lineTooLong()) {
        reportError(QStringLiteral("Funkcja: bFunWczytajListeUczniow()\n\n") + lineTooLongText(reader));
        return false;
    }
    m_session.setStudentKeys(keys);
    return true;
}

// Case-insensitive lookup that counts only headers with the blank after the tag. Any failure reads
// as false: a missing file silently, an unopenable file or a too-long line after a message box.
bool StudentStore::bFunSprawdzCzyInstnieje(const QString &key)
{
    const QString path = m_session.workingCopyPath();
    if (!fileExists(path))
        return false;
    const QString wanted = asciiUpper(key);
    TextLineReader reader(path, block::kMaxLineBytes);
    if (!reader.open()) {
        showErrorBox(QStringLiteral("Funkcja: bFunSprawdzCzyInstnieje()\n\nBłąd podczas próby otwarcia pliku do odczytu\n")
                     + path + codeLine(reader.errorCode()));
        return false;
    }
    QString line;
    while (reader.readLine(line))
        if (line.startsWith(block::kHeaderTag) && asciiUpper(block::keyOfHeader(line)) == wanted)
            return true;
    if (reader.lineTooLong())
        showErrorBox(QStringLiteral("Funkcja: bFunSprawdzCzyInstnieje()\n\n") + lineTooLongText(reader));
    return false;
}

bool StudentStore::bFunWczytajUcznia(const QString &key)
{
    // Cleared first, so a student who is not found leaves the forms empty instead of showing the
    // previous one.
    m_session.clearForms(formLoadOrder());
    const QString path = m_session.workingCopyPath();
    // The whole header, closing mark included, is matched as a prefix. For key "Nowak Jan", wanted
    // is "<DANE SWIADECTW DLA: NOWAK JAN>": the header "<DANE SWIADECTW DLA: Nowak Jan>" matches
    // it, but "...Nowak Janina>" does not, because its ">" comes later.
    const QString wanted = asciiUpper(block::headerLine(key));
    TextLineReader reader(path, block::kMaxLineBytes);
    if (!reader.open()) {
        reportError(QStringLiteral("Błąd otwarcia pliku do odczytu:\n") + path + codeLine(reader.errorCode()));
        return false;
    }
    QString line;
    bool found = false;
    // The loop stops on the header itself, so the reader sits at the block's first data line when
    // readBlock starts.
    while (!found && reader.readLine(line))
        found = block::isHeader(line) && asciiUpper(line).startsWith(wanted);
    if (found)
        readBlock(reader);
    if (reader.lineTooLong()) {
        // Half a student is not shown as if it were the whole.
        m_session.clearForms(formLoadOrder());
        reportError(lineTooLongText(reader));
        return false;
    }
    return found;
}

// Clears again because StudentBatch calls this directly. The student reads first and then each
// document in index order, all from one source; this must be the order studentBlockLines writes.
// Once the block's edge is reached, every later reader gets no lines.
void StudentStore::readBlock(TextLineReader &reader)
{
    m_session.clearForms(formLoadOrder());
    BlockLineSource block(reader);
    m_session.student().vFunWczytajDaneUcznia(block);
    for (int i = 0; i < m_session.documentCount(); ++i)
        m_session.document(i).vFunWczytajDaneSwiadectwa(block);
}

// Header, the student's lines, each document's lines in index order, then the end line.
QStringList StudentStore::studentBlockLines(const QString &key) const
{
    QStringList lines{block::headerLine(key)};
    m_session.student().vFunZapiszDaneUcznia(lines);
    for (int i = 0; i < m_session.documentCount(); ++i)
        m_session.document(i).vFunZapiszDaneSwiadectwa(lines);
    lines << block::kEndLine;
    return lines;
}

std::optional<QByteArray> StudentStore::encodeBlock(const QString &key, BlockRefusal &why) const
{
    // Reset first, so a successful encoding leaves kind None.
    why = BlockRefusal();
    if (!block::isStorableKey(oneLineValue(key))) {
        why = {BlockRefusal::KeyMarks, key};
        return std::nullopt;
    }
    // The block is encoded whole before the file is touched: text the code
    // page cannot hold never reaches the file half written.
    QByteArray bytes;
    for (const QString &text : studentBlockLines(key)) {
        // The last line of defence: whatever a form holds, a value is one line.
        const QString line = oneLineValue(text);
        QByteArray encoded;
        if (!cp1250::encode(line, encoded)) {
            why = {BlockRefusal::Unencodable, cp1250::unencodableCharacters(line)};
            return std::nullopt;
        }
        // Counted in encoded bytes, without the CR LF: a line of 65,536 bytes (64 × 1024) passes,
        // one of 65,537 is refused, and why names its field.
        if (encoded.size() > block::kMaxLineBytes) {
            QString name;
            QString value;
            splitFieldLine(line.trimmed(), name, value);
            why = {BlockRefusal::LineTooLong, name};
            return std::nullopt;
        }
        bytes += encoded + "\r\n";
    }
    return bytes;
}

// Like encodeBlock, but reports the refusal itself. Any kind other than Unencodable or KeyMarks
// gets the too-long wording.
std::optional<QByteArray> StudentStore::encodedBlock(const QString &key) const
{
    BlockRefusal why;
    std::optional<QByteArray> bytes = encodeBlock(key, why);
    if (!bytes) {
        const QString reason = why.kind == BlockRefusal::Unencodable ? QStringLiteral("Tekst zawiera ") + why.text()
            : why.kind == BlockRefusal::KeyMarks
            ? QStringLiteral("Nazwisko i imię ucznia nie mogą zawierać znaków < ani >: ") + oneLineValue(key)
            : QStringLiteral("Tekst pola jest dłuższy niż ") + QString::number(block::kMaxLineBytes)
                + QStringLiteral(" znaków: ") + why.detail;
        reportError(QStringLiteral("Błąd podczas próby zapisu danych ucznia\n") + m_session.workingCopyPath()
                    + QLatin1Char('\n') + reason);
    }
    return bytes;
}

// The block is encoded before the file is opened. A failure to open and a failure to write give
// different messages, both with the system's error code.
bool StudentStore::bFunDopiszUcznia(const QString &key)
{
    const QString path = m_session.workingCopyPath();
    const std::optional<QByteArray> block = encodedBlock(key);
    if (!block)
        return false;
    // A last line left without its CR LF is finished first, so the new header starts a line.
    const QByteArray bytes = missingLineEnd(path) + *block;
    const AppendResult appended = appendFileDurably(path, bytes);
    if (!appended) {
        const QString text = appended.stage == AppendResult::Open
            ? QStringLiteral("Błąd podczas próby otwarcia pliku do zapisu\n")
            : QStringLiteral("Błąd podczas próby zapisu danych ucznia\n");
        reportError(text + path + codeLine(appended.code));
        return false;
    }
    return true;
}

bool StudentStore::bFunUsunUcznia(const QString &key)
{
    return rewriteWithout(key, QByteArray());
}

// Copies the working copy to the scratch file without any block whose key matches
// case-insensitively, every occurrence and not just the first. It then adds appendedBlock after
// the kept lines and renames the scratch file over the source. An empty appendedBlock makes this a
// plain delete.
bool StudentStore::rewriteWithout(const QString &key, const QByteArray &appendedBlock)
{
    const QString wanted = asciiUpper(key);
    const QString source = m_session.workingCopyPath();
    const QString scratch = scratchPath();
    TextLineReader reader(source, block::kMaxLineBytes);
    if (!reader.open()) {
        showErrorBox(QStringLiteral("Błąd podczas otwarcia pliku do odczytu\n") + source + codeLine(reader.errorCode()));
        return false;
    }
    TextLineWriter writer(scratch);
    if (!writer.open()) {
        showErrorBox(QStringLiteral("Błąd podczas otwarcia pliku do zapisu\n") + scratch + codeLine(writer.errorCode()));
        return false;
    }
    QString line;
    // Set on a matching header and cleared on that block's end line, which is itself left out.
    bool dropping = false;
    while (reader.readLine(line)) {
        if (dropping && block::isEndLine(line)) {
            dropping = false;
            continue;
        }
        // A block without its end line ends at the next student's header:
        // the next student is never dropped with it.
        if (block::isHeader(line))
            dropping = line.startsWith(block::kHeaderTag) && asciiUpper(block::keyOfHeader(line)) == wanted;
        if (!dropping)
            writer.writeLine(line);
    }
    if (reader.lineTooLong()) {
        // The rest of the file is not read: a rewrite would lose it.
        writer.close();
        removeFile(scratch);
        showErrorBox(lineTooLongText(reader) + QStringLiteral("\nPlik nie został zmieniony."));
        return false;
    }
    reader.close();
    // The new block is written after all kept lines, so an edited student moves to the end of the
    // file.
    if (!appendedBlock.isEmpty())
        writer.writeBytes(appendedBlock);
    // Write failures surface here, in close's result; writeLine's results are not checked.
    if (!writer.close()) {
        showErrorBox(standardErrorText(QStringLiteral("bFunUsunUcznia"), QStringLiteral("Błąd zapisu pliku:\n"), scratch,
                                       writer.errorCode()));
        return false;
    }
    // The finished scratch file, synced, replaces the working copy in one
    // step, so the working copy is never missing nor half written.
    const FileResult renamed = replaceFileDurably(scratch, source);
    if (!renamed) {
        showErrorBox(QStringLiteral("Błąd podczas próby przeniesienia pliku\nCel: ") + source
                     + QStringLiteral("\nŹródło: ") + scratch + codeLine(renamed.code));
        return false;
    }
    return true;
}

// The student is encoded under currentKey, which can differ from oldKey when the name was edited,
// and oldKey's blocks are dropped in the same rewrite. If encoding fails, the file is not touched.
// The key list is reloaded in every case, and the result reflects only the store, not the reload.
bool StudentStore::vFunZastapUcznia(const QString &oldKey)
{
    // The old blocks go and the new block comes in one rewrite: a failure or
    // a crash at any point leaves either the old file or the new one, and the
    // student being edited is never lost between the two.
    const std::optional<QByteArray> block = encodedBlock(m_session.student().currentKey);
    const bool stored = block && rewriteWithout(oldKey, *block);
    bFunWczytajListeUczniow();
    return stored;
}

} // namespace krevol
