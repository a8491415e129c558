#include "PngRowReader.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace krevol {
namespace {

// The library reports a fault by a jump back to where the reading started.
void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Everything the reading fills, made before the jump point so that a jump
// out of the library leaves no object half made or unreleased.
struct Reading
{
    QImage image;
    std::vector<png_byte> row;     // one row of the file's picture, grey or RGB
    std::vector<quint32> sums;     // per channel of one output row
    std::vector<quint32> firstColumn; // the file columns of output column x: [first[x], first[x + 1])
};

enum class Outcome { Read, Interlaced };

// Reads the rows into the picture of `reading`, each output pixel the
// average of the file's pixels it covers; a pixel has `Channels` bytes.
template <int Channels>
void scaleRows(png_structp png, quint32 width, quint32 height, Reading &reading)
{
    const quint32 outWidth = quint32(reading.image.width());
    const quint32 outHeight = quint32(reading.image.height());
    reading.sums.resize(size_t(outWidth) * Channels);
    reading.firstColumn.resize(outWidth + 1);
    for (quint32 x = 0; x <= outWidth; ++x)
        reading.firstColumn[x] = quint32(quint64(x) * width / outWidth);
    quint32 y = 0;
    for (quint32 outY = 0; outY < outHeight; ++outY) {
        const quint32 endY = quint32(quint64(outY + 1) * height / outHeight);
        const quint32 rows = endY - y;
        std::fill(reading.sums.begin(), reading.sums.end(), 0);
        for (; y < endY; ++y) {
            png_read_row(png, reading.row.data(), nullptr);
            const png_byte *pixel = reading.row.data();
            quint32 *sum = reading.sums.data();
            for (quint32 x = 0; x < outWidth; ++x, sum += Channels) {
                quint32 block[Channels] = {};
                for (quint32 column = reading.firstColumn[x]; column < reading.firstColumn[x + 1]; ++column)
                    for (int channel = 0; channel < Channels; ++channel)
                        block[channel] += *pixel++;
                for (int channel = 0; channel < Channels; ++channel)
                    sum[channel] += block[channel];
            }
        }
        uchar *line = reading.image.scanLine(int(outY));
        for (quint32 x = 0; x < outWidth; ++x) {
            const quint32 count = rows * (reading.firstColumn[x + 1] - reading.firstColumn[x]);
            for (int channel = 0; channel < Channels; ++channel)
                line[x * Channels + channel] = uchar((reading.sums[x * Channels + channel] + count / 2) / count);
        }
    }
}

Outcome readRows(png_structp png, png_infop info, QSize size, Reading &reading)
{
    png_set_user_limits(png, 1u << 15, 1u << 15);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return Outcome::Interlaced;
    const png_byte colourType = png_get_color_type(png, info);
    const bool transparent =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Grey stays one channel (most scans), everything else becomes RGB.
    const bool grey = colourType == PNG_COLOR_TYPE_GRAY && !transparent;
    png_set_expand(png); // palette, low-bit grey and a transparent colour to 8-bit channels
    png_set_strip_16(png);
    if (!grey)
        png_set_gray_to_rgb(png);
    if (transparent) {
        png_color_16 white{0, 255, 255, 255, 255};
        png_set_background_fixed(png, &white, PNG_BACKGROUND_GAMMA_SCREEN, 0, PNG_FP_1);
    }
    png_read_update_info(png, info);
    const quint32 width = png_get_image_width(png, info);
    const quint32 height = png_get_image_height(png, info);
    if (png_get_channels(png, info) != (grey ? 1 : 3) || png_get_bit_depth(png, info) != 8 || size.isEmpty()
        || quint32(size.width()) > width || quint32(size.height()) > height)
        png_error(png, "not a picture to scale down");
    reading.image = QImage(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (reading.image.isNull())
        png_error(png, "no memory for the picture");
    reading.row.resize(png_get_rowbytes(png, info));
    if (grey)
        scaleRows<1>(png, width, height, reading);
    else
        scaleRows<3>(png, width, height, reading);
    return Outcome::Read;
}

} // namespace

std::optional<QImage> readPngScaledDown(const QString &path, QSize size)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return QImage();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Reading reading;
    std::optional<QImage> result = QImage();
    if (png && info) {
        png_init_io(png, file);
        if (setjmp(png_jmpbuf(png)) == 0) {
            if (readRows(png, info, size, reading) == Outcome::Interlaced)
                result = std::nullopt;
            else
                result = reading.image;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    return result;
}

} // namespace krevol
