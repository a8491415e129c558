#pragma once
// Every way the program writes lasting data, each runnable on its own in a
// prepared folder: the rows of the fault tests. A new writer adds its row to
// writePaths() (WritePaths.cpp) and is then failed at every call like the rest.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace krevol {
class Session;
}

namespace krevol::test {

class ScriptedPrompter;

struct WritePath
{
    QString name;
    QString target; // the file it replaces or extends, relative to the root
    // Runs the write the way the program does; what the write reported.
    std::function<bool(Session &session, ScriptedPrompter &prompter, const QString &root)> run;
    // What else the write promises besides its target (the backup copy of a
    // data file, a lock left in place), checked after every run against the
    // prepared folder; the broken promises, readable. None when not set.
    std::function<QStringList(const QString &fixture, const QString &root, bool reportedOk, bool killed)> alsoKept = {};
    // Where set, the row runs the command-line tool itself with these
    // arguments ("ROOT" stands for the run's folder) in place of `run`, in a
    // process of its own; the tool's working folder lies beside the run's.
    QStringList command = {};
    // What of the target is compared between runs, where a whole new file
    // differs from run to run (a PDF's creation time).
    std::function<QByteArray(const QByteArray &)> comparable = {};
};

const QList<WritePath> &writePaths();
const WritePath *writePathNamed(const QString &name);

// Builds, under `root`, a program folder, a working folder with the files
// every path writes, a data file and a working copy with three students.
void prepareFaultFixture(const QString &root);
// Points the working and program folders at those under `root`.
void enterFaultFixture(const QString &root);
// Copies a prepared fixture to a fresh folder.
void copyFolder(const QString &from, const QString &to);
// Replaces this process by the command-line tool running a row's command in
// the run's folder `root`; returns only when the tool cannot be started.
void execRowCommand(const WritePath &path, const QString &root);

// The student keys of a data file or working copy, in file order.
QStringList studentKeysIn(const QByteArray &bytes);

// How a target came out of a write that was failed.
enum class Outcome { Old, New, Half, Missing };
QString outcomeName(Outcome outcome);
Outcome classify(const QString &path, const QByteArray &oldBytes, const QByteArray &newBytes,
                 const std::function<QByteArray(const QByteArray &)> &comparable = {});
// Students the old and the new version both hold that the file lost.
int studentsLost(const QString &path, const QByteArray &oldBytes, const QByteArray &newBytes);

} // namespace krevol::test
