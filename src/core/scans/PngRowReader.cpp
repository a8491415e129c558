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
    std::vector<png_byte> row;     // one row of the file's picture, RGB
    std::vector<quint32> sums;     // per channel of one output row
    std::vector<quint32> column;   // the output column of each file column
    std::vector<quint32> columnWidth; // file columns per output column
};

enum class Outcome { Read, Interlaced };

Outcome readRows(png_structp png, png_infop info, QSize size, Reading &reading)
{
    png_set_user_limits(png, 1u << 15, 1u << 15);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return Outcome::Interlaced;
    const png_byte colourType = png_get_color_type(png, info);
    const bool transparent =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png); // palette, low-bit grey and a transparent colour to 8-bit channels
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (transparent) {
        png_color_16 white{0, 255, 255, 255, 255};
        png_set_background_fixed(png, &white, PNG_BACKGROUND_GAMMA_SCREEN, 0, PNG_FP_1);
    }
    png_read_update_info(png, info);
    const quint32 width = png_get_image_width(png, info);
    const quint32 height = png_get_image_height(png, info);
    if (png_get_channels(png, info) != 3 || png_get_bit_depth(png, info) != 8 || size.isEmpty()
        || quint32(size.width()) > width || quint32(size.height()) > height)
        png_error(png, "not a picture to scale down");
    const quint32 outWidth = size.width();
    const quint32 outHeight = size.height();
    reading.image = QImage(size, QImage::Format_RGB888);
    if (reading.image.isNull())
        png_error(png, "no memory for the picture");
    reading.row.resize(png_get_rowbytes(png, info));
    reading.sums.resize(size_t(outWidth) * 3);
    reading.column.resize(width);
    reading.columnWidth.assign(outWidth, 0);
    for (quint32 x = 0; x < width; ++x) {
        reading.column[x] = quint32(quint64(x) * outWidth / width);
        ++reading.columnWidth[reading.column[x]];
    }
    quint32 y = 0;
    for (quint32 outY = 0; outY < outHeight; ++outY) {
        const quint32 endY = quint32(quint64(outY + 1) * height / outHeight);
        const quint32 rows = endY - y;
        std::fill(reading.sums.begin(), reading.sums.end(), 0);
        for (; y < endY; ++y) {
            png_read_row(png, reading.row.data(), nullptr);
            const png_byte *pixel = reading.row.data();
            for (quint32 x = 0; x < width; ++x, pixel += 3) {
                quint32 *sum = &reading.sums[size_t(reading.column[x]) * 3];
                sum[0] += pixel[0];
                sum[1] += pixel[1];
                sum[2] += pixel[2];
            }
        }
        uchar *line = reading.image.scanLine(int(outY));
        for (quint32 x = 0; x < outWidth; ++x) {
            const quint32 count = rows * reading.columnWidth[x];
            for (int channel = 0; channel < 3; ++channel)
                line[x * 3 + channel] = uchar((reading.sums[x * 3 + channel] + count / 2) / count);
        }
    }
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
