// Draws the pictures the program shows and prints, all our own, from the
// default calibration files: the editors' and the preview's backgrounds of
// the certificate pages, the seal place and the emblem.
//   generate_pictures DATA_FOLDER    reads DATA_FOLDER/kalibracja, writes DATA_FOLDER/grafika
#include "EmblemDrawing.h"
#include "FormPictures.h"
#include "SheetPictures.h"
#include "documents/DocumentDefinition.h"
#include "render/RenderFiles.h"
#include "system/TextFile.h"

#include <QDir>
#include <QFile>
#include "system/HeadlessPlatform.h"

#include <QGuiApplication>
#include <cstdio>

using namespace krevol;

namespace {

QStringList readCalibration(const QDir &data, const QString &fileName)
{
    // Calibration files are read from the kalibracja sub-folder of the data folder, one string per
    // line.
    const QString path = data.filePath(QStringLiteral("kalibracja/") + fileName);
    TextLineReader reader(path);
    // A file that cannot be opened ends the whole program with status 1, so no picture is drawn
    // from missing lines.
    if (!reader.open()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    return lines;
}

void save(const QImage &image, const QString &path, const char *format)
{
    // A failed save also stops the program with status 1; each written path is printed on standard
    // output.
    if (!image.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: generate_pictures DATA_FOLDER\n");
        return 2;
    }
    const QDir data(app.arguments().at(1));
    // QImage::save does not create folders, so grafika is made before any picture is written into
    // it.
    data.mkpath(QStringLiteral("grafika"));
    QList<QStringList> files;
    const char *const editorNames[] = {"klasaI", "klasaII", "koniec"};
    // Indexes 0 to 2 are the three certificates named in editorNames: index 1, page 0 gives
    // grafika/edytor_klasaII_str1.png at the document's first editor page size.
    for (int index = 0; index < 3; ++index) {
        // files collects each certificate's lines for sharedLines below; files.last() is the one
        // just read.
        files << readCalibration(data, documentDefinition(index).calibrationFile);
        const DocumentDefinition &document = documentDefinition(index);
        const QSize sizes[] = {document.editorPageSize, document.editorPage2Size};
        for (int page = 0; page < 2; ++page)
            save(tools::editorBackground(index, files.last(), page, sizes[page]),
                 data.filePath(QStringLiteral("grafika/edytor_%1_str%2.png").arg(QLatin1String(editorNames[index])).arg(page + 1)),
                 "PNG");
    }
    // The lines every certificate has alike: the preview backgrounds serve all three.
    const QStringList shared = tools::sharedLines(files, {0, 1, 2}, false);
    // Both preview pages are drawn as document 0 with only the lines all three certificates share.
    save(tools::previewBackground(0, shared, 0), data.filePath(render_files::kCertificatePreviewPage1), "BMP");
    save(tools::previewBackground(0, shared, 1), data.filePath(render_files::kCertificatePreviewPage2), "BMP");
    save(tools::sealPlacePicture(), data.filePath(render_files::kSealPicture), "BMP");
    for (const tools::NamedPicture &picture :
         tools::sheetPictures([&data](const QString &fileName) { return readCalibration(data, fileName); }))
        save(picture.image, data.filePath(picture.relativePath), picture.format);

    QFile emblem(data.filePath(render_files::kEmblemPicture));
    const QByteArray svg = tools::emblemSvg();
    // The emblem is written as SVG bytes rather than through QImage, and a short write counts as a
    // failure.
    if (!emblem.open(QIODevice::WriteOnly | QIODevice::Truncate) || emblem.write(svg) != svg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(emblem.fileName()));
        return 1;
    }
    std::printf("%s\n", qPrintable(emblem.fileName()));
    return 0;
}
