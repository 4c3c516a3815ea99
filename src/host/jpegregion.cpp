#include "host/jpegregion.h"

#include "host/filebytes.h"
#include "host/rowshrinker.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// step that was running. Only plain data lives in the frames it jumps over and into.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1); }

// Warnings about damaged data are not written out; the decoder goes on with what it has, as the
// toolkit's reader does.
void keepQuiet(j_common_ptr) {}

// The part of the reduced picture to keep, in its pixels.
struct Kept {
    JDIMENSION left, top, width, height;
};

// Reads the header and sets the decoder to n/8 of the picture's size, four bytes a pixel in the
// order of RGB32.
bool start(jpeg_decompress_struct* info, ErrorExit* error, int eighths)
{
    if (setjmp(error->jump))
        return false;
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Four-channel pictures (CMYK) are left to the toolkit's reader, which knows their inversions.
    if (info->jpeg_color_space != JCS_GRAYSCALE && info->jpeg_color_space != JCS_YCbCr &&
        info->jpeg_color_space != JCS_RGB)
        return false;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info->out_color_space = JCS_EXT_BGRX;
#else
    info->out_color_space = JCS_EXT_XRGB;
#endif
    info->scale_num = unsigned(eighths);
    info->scale_denom = 8;
    jpeg_calc_output_dimensions(info);
    return true;
}

// Decodes the rows of the kept part into row, one at a time, and hands the kept columns of each to
// take. The rows above the part are skipped, and only the columns of the blocks under it decoded.
template <typename Take>
bool decodeRows(jpeg_decompress_struct* info, ErrorExit* error, const Kept* kept, JSAMPLE* row, Take* take)
{
    if (setjmp(error->jump))
        return false;
    jpeg_start_decompress(info);
    // A block more on either side, where there is one: the colours of a block are smoothed with
    // its neighbours', which the decoder leaves out at the edges of what it decodes. It widens the
    // columns to whole blocks itself.
    const JDIMENSION block = JDIMENSION(info->max_h_samp_factor * info->min_DCT_scaled_size);
    JDIMENSION firstColumn = kept->left > block ? kept->left - block : 0;
    JDIMENSION columns = std::min(kept->left + kept->width + block, info->output_width) - firstColumn;
    if (columns < info->output_width)
        jpeg_crop_scanline(info, &firstColumn, &columns);
    const JSAMPLE* keptColumns = row + (kept->left - firstColumn) * 4;
    if (kept->top > 0 && jpeg_skip_scanlines(info, kept->top) != kept->top)
        return false;
    for (JDIMENSION y = 0; y < kept->height; ++y) {
        JSAMPROW rows[] = {row};
        if (jpeg_read_scanlines(info, rows, 1) != 1)
            return false;
        (*take)(keptColumns, y);
    }
    jpeg_abort_decompress(info); // the rows below the part are not needed
    return true;
}

// Makes image an RGB32 image of that size, keeping its memory where it has it.
bool prepare(QImage* image, QSize size)
{
    if (image->size() != size || image->format() != QImage::Format_RGB32 || !image->isDetached()) {
        *image = QImage(); // the old memory goes before the new is taken
        *image = QImage(size, QImage::Format_RGB32);
    }
    return !image->isNull();
}

// Decodes the part (in the picture's own pixels) at n/8 of the picture's size into image, its far
// edges rounded up to whole pixels there. Where that is larger than shown, the rows are shrunk to
// shown as they come; otherwise image has the decoded size. Image's memory is reused where it has
// the size it gets.
bool decode(const QString& file, const QRect& part, int n, QSize shown, QImage* image)
{
    if (part.isEmpty() || part.x() < 0 || part.y() < 0)
        return false;
    const FileBytes in(file);
    const uchar* bytes = in.data();
    const qint64 size = in.size();
    if (size < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF)
        return false;

    jpeg_decompress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leave;
    error.manager.output_message = keepQuiet;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));

    bool done = false;
    if (start(&info, &error, n)) {
        const auto reduced = [n](int v) { return JDIMENSION((qint64(v) * n + 7) / 8); };
        const JDIMENSION left = reduced(part.x());
        const JDIMENSION top = reduced(part.y());
        const JDIMENSION right = std::min(reduced(part.x() + part.width()), info.output_width);
        const JDIMENSION bottom = std::min(reduced(part.y() + part.height()), info.output_height);
        if (right > left && bottom > top) {
            const Kept kept{left, top, right - left, bottom - top};
            const QSize decoded(int(kept.width), int(kept.height));
            std::vector<JSAMPLE> row(size_t(info.output_width) * 4);
            const bool shrink = decoded != shown && decoded.width() >= shown.width() &&
                                decoded.height() >= shown.height() && !shown.isEmpty();
            if (shrink && prepare(image, shown)) {
                RowShrinker shrinker(decoded, image);
                auto take = [&shrinker](const JSAMPLE* pixels, JDIMENSION) { shrinker.add(pixels); };
                done = decodeRows(&info, &error, &kept, row.data(), &take);
            } else if (!shrink && prepare(image, decoded)) {
                uchar* lines = image->bits();
                const qsizetype bytesPerLine = image->bytesPerLine();
                auto take = [&](const JSAMPLE* pixels, JDIMENSION y) {
                    std::memcpy(lines + y * bytesPerLine, pixels, kept.width * 4);
                };
                done = decodeRows(&info, &error, &kept, row.data(), &take);
            }
        }
    }
    jpeg_destroy_decompress(&info);
    if (!done)
        *image = QImage();
    return done;
}

} // namespace

namespace JpegRegion {

int eighths(const QRect& part, QSize atLeast)
{
    for (int n = 1; n < 8; ++n) {
        const bool covers = qint64(part.width()) * n >= qint64(atLeast.width()) * 8 &&
                            qint64(part.height()) * n >= qint64(atLeast.height()) * 8;
        const bool whole = part.x() * n % 8 == 0 && part.y() * n % 8 == 0;
        if (covers && whole)
            return n;
    }
    return 8;
}

bool read(const QString& file, const QRect& part, QSize shown, QImage* image)
{
    if (!decode(file, part, eighths(part, shown), shown, image))
        return false;
    // Drawn larger than the file's pixels.
    if (image->size() != shown)
        *image = image->scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return true;
}

} // namespace JpegRegion
