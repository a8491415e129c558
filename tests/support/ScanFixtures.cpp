/*
 * Writes test input files byte by byte. writeOnePagePdf() assembles a catalogue, page tree, page
 * and compressed content stream, plus caller objects from number 5 on. It records each object's
 * offset and emits a matching cross-reference table and trailer. writeNestedStatePdf() and
 * writeSlowPdf() feed it content built to be costly to render. writePngHeader() builds a PNG from
 * chunks, each carrying a big-endian length and a CRC. Writes go through QtTest checks, so a
 * failure is recorded against the running test.
 */
#include "ScanFixtures.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

namespace krevol::test {
namespace {

// /Length is the byte count of data exactly as given, so data must already be in its final,
// compressed form.
QByteArray stream(const QByteArray &dictionary, const QByteArray &data)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
        + "\nendstream";
}

// On failure QVERIFY and QCOMPARE record it in the current test and return from this helper.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

quint32 crc32(const QByteArray &bytes)
{
    // Bitwise CRC starting from all ones and inverted at the end. 0u - (crc & 1u) is all ones when
    // the low bit is set and zero otherwise, so the polynomial is XORed in only then.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, and the CRC covers the type followed by the data.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

} // namespace

void writeOnePagePdf(const QString &path, const QByteArray &mediaBox, const QByteArray &content,
                     const QByteArray &resources, const QList<QByteArray> &objects)
{
    // qCompress puts the length before the zlib stream the filter reads.
    const QByteArray compressed = qCompress(content, 9).mid(4);
    // A position in this list fixes the object number, since index i is written as object i+1.
    // That is why the page refers to 2 0 R and 4 0 R, and why extra objects start at 5.
    QList<QByteArray> all = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox
                                 + "] /Contents 4 0 R /Resources " + resources + " >>",
                             stream("/Filter /FlateDecode", compressed)};
    all += objects;
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < all.size(); ++i) {
        // Each offset is taken just before its "N 0 obj" header, where its cross-reference entry
        // must point.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + all.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the free head, so the table counts all.size()+1 entries. Each used entry is a
    // zero-padded ten-digit offset: offset 9 becomes "0000000009".
    pdf += "xref\n0 " + QByteArray::number(all.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(all.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    writeFile(path, pdf);
}

void writeNestedStatePdf(const QString &path, int saves)
{
    // Each "q\n" is two bytes before compression. The default 3000000 saves make 6000000 bytes of
    // repeated text, which compress to very little.
    writeOnePagePdf(path, "0 0 595 842", QByteArray("q\n").repeated(saves));
}

void writeSlowPdf(const QString &path)
{
    // The form of level L is object 5+L and draws the next level ten times, each shifted i points
    // right; the last level fills the page. Eight levels turn the page's single /F Do into 10^7
    // fills.
    constexpr int kLevels = 8;
    QList<QByteArray> forms;
    for (int level = 0; level < kLevels; ++level) {
        const int next = 5 + level + 1; // the object number of the form one level down
        QByteArray body;
        QByteArray resources = "<< >>";
        if (level + 1 < kLevels) {
            for (int i = 0; i < 10; ++i)
                body += "q 1 0 0 1 " + QByteArray::number(i) + " 0 cm /F Do Q\n";
            resources = "<< /XObject << /F " + QByteArray::number(next) + " 0 R >> >>";
        } else {
            body = "0 0 595 842 re f\n";
        }
        forms.append(stream("/Type /XObject /Subtype /Form /BBox [0 0 595 842] /Resources " + resources, body));
    }
    writeOnePagePdf(path, "0 0 595 842", "/F Do\n", "<< /XObject << /F 5 0 R >> >>", forms);
}

void writePngHeader(const QString &path, QSize size)
{
    // Width, height, 8-bit grey, no interlace.
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()))
        + QByteArray("\x08\x00\x00\x00\x00", 5);
    // One row of data, so that the header is read as that of a whole file.
    const QByteArray data = qCompress(QByteArray(size.width() + 1, '\0')).mid(4);
    // IDAT holds one zero-filled row one byte longer than the width, whatever height the header
    // claims.
    writeFile(path, QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data)
                        + pngChunk("IEND", {}));
}

} // namespace krevol::test
