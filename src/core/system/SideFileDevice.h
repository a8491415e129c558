#pragma once
// A file written as a stream and put in place whole: everything goes into a
// side file beside the target, which takes the target's place only when
// every byte was written and synced. A writer that cannot tell of its own
// write errors (the PDF writer) writes here; commit() tells the truth.
#include "FileOps.h"

#include <QFile>
#include <QIODevice>

namespace krevol {

class SideFileDevice : public QIODevice
{
public:
    explicit SideFileDevice(QString target);
    ~SideFileDevice() override; // a side file never committed is removed

    // Makes the side file (write only); false with error() when it cannot be made.
    bool open(OpenMode mode) override;
    // Puts the content in place of the target (replaceFileDurably). Any
    // failure, of a write before or of this step, removes the side file and
    // leaves the target as it was (but for a failed sync of the folder once
    // the new file is in place).
    FileResult commit();
    // Drops the side file: the target stays as it was.
    void cancel();
    // The system's code of the first failure (0 while there is none).
    int error() const { return m_error; }
    const QString &target() const { return m_target; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool writeBuffer();
    void fail(int code);

    QString m_target;
    QString m_sidePath;
    QFile m_side;
    QByteArray m_buffer; // the writer's many small pieces, written in large ones
    int m_error = 0;     // once set, nothing more is written and nothing committed
};

} // namespace krevol
