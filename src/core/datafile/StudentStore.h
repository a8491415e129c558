#pragma once
// The student store: every operation reads and rewrites the session's working
// copy, never the data file the user opened.
#include <QString>
#include <QStringList>

#include <optional>

namespace krevol {

class Session;
class TextLineReader;

// Why a student block cannot be written to a data file.
struct BlockRefusal
{
    enum Kind { None, KeyMarks, Unencodable, LineTooLong } kind = None;
    QString detail; // the key, the characters the code page lacks, or the item's name
    // The reason as an import row names it ("nazwisko lub imię zawiera …").
    QString text() const;
};

// "Wiersz N pliku\n" + path + "\njest dłuższy niż 65536 znaków…": a data file
// the store does not read, since it would lose the rest of that line.
QString lineTooLongText(int lineNumber, const QString &path);
QString lineTooLongText(const TextLineReader &reader);
// The number of the first line of the file over the store's line limit; 0
// when there is none (or the file cannot be read).
int firstLineTooLong(const QString &path);

class StudentStore
{
public:
    explicit StudentStore(Session &session) : m_session(session) {}

    // Reads the keys in file order into the session (which rebuilds the tree).
    bool bFunWczytajListeUczniow();
    bool bFunSprawdzCzyInstnieje(const QString &key);
    // Empties the eleven forms, then loads the block of that key; false when
    // the file cannot be read or holds no such student.
    bool bFunWczytajUcznia(const QString &key);
    // Empties the eleven forms and fills them from the block whose header the
    // reader has just read.
    void readBlock(TextLineReader &reader);
    // Appends a block written from the current contents of the eleven forms.
    bool bFunDopiszUcznia(const QString &key);
    // Removes every block of that key.
    bool bFunUsunUcznia(const QString &key);
    // Removes the old key's blocks and appends the current student under the
    // key the student data holds, in one rewrite; then lists the students again.
    bool vFunZastapUcznia(const QString &oldKey);

    // The whole block of the current forms, line by line.
    QStringList studentBlockLines(const QString &key) const;
    // The block as it goes to the file, the one way every writer of a block
    // takes: each line one line (a break left in a value becomes a blank, a
    // NUL goes), Windows-1250, none over the line limit, under a key without
    // "<" and ">". nullopt, with the reason, when it cannot be written.
    std::optional<QByteArray> encodeBlock(const QString &key, BlockRefusal &why) const;

    // The order in which loading empties and fills the forms.
    static const QStringList &formLoadOrder();
    // The order in which a new student (added or imported) empties them.
    static const QStringList &formAddOrder();

private:
    QString scratchPath() const;
    // The current forms' block as it goes to the file; nullopt after the report.
    std::optional<QByteArray> encodedBlock(const QString &key) const;
    // Rewrites the working copy without the key's blocks, the given bytes at its end.
    bool rewriteWithout(const QString &key, const QByteArray &appendedBlock);
    Session &m_session;
};

} // namespace krevol
