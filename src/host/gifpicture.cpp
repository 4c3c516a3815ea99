/*
 * Decodes the first picture of a GIF file held in memory into an indexed 8-bit image with giflib.
 * read checks the signature and opens giflib on the bytes through readBytes, then walks the
 * records. Extensions are skipped by skipExtension, which notes a transparent colour from a
 * graphics control block. The first image descriptor goes to decodeImage, which fills the rows in
 * their stored order from rowOrder. Any other record or giflib error ends in false.
 */
#include "host/gifpicture.h"

#include "host/filebytes.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace {

// The file's bytes as giflib reads them.
struct Bytes {
    const uchar* data;
    qint64 size;
    // How far giflib has read so far; readBytes advances it.
    qint64 at = 0;
};

int readBytes(GifFileType* gif, GifByteType* into, int count)
{
    auto* bytes = static_cast<Bytes*>(gif->UserData);
    // No more than what is left is copied, down to zero at the end, and the count copied is
    // returned: with 10 bytes left and 64 asked, 10 are given.
    const qint64 n = std::clamp<qint64>(bytes->size - bytes->at, 0, count);
    std::memcpy(into, bytes->data + bytes->at, std::size_t(n));
    bytes->at += n;
    return int(n);
}

struct Close {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        // Runs when the unique_ptr in read goes, on every return path; the error code is not
        // looked at.
        DGifCloseFile(gif, &error);
    }
};

// The transparent colour the extension gives, or -1; false for a damaged extension.
bool skipExtension(GifFileType* gif, int* transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    GraphicsControlBlock control{};
    // Only a graphics control extension is read: its first byte is the block's length and the rest
    // its data. A later one replaces the colour an earlier one gave.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        *transparent = control.TransparentColor;
    // The remaining sub-blocks are read through until giflib gives none, so the next record type
    // is read from the right place.
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

// The rows of a picture in the order they are stored: interlaced in four passes.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // For a height of 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (const auto& [first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
        for (int y = first; y < height; y += step)
            rows.push_back(y);
    return rows;
}

// Decodes the image whose descriptor comes next into image, one byte a pixel with its colour table.
bool decodeImage(GifFileType* gif, int transparent, QImage* image)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return false;
    const GifImageDesc& desc = gif->Image;
    // A local colour table wins over the file's global one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    // Only a picture at the canvas origin covering the whole canvas is taken; anything else
    // returns false for the toolkit's reader.
    if (!map || desc.Left != 0 || desc.Top != 0 || desc.Width != gif->SWidth || desc.Height != gif->SHeight ||
        desc.Width <= 0 || desc.Height <= 0 || map->ColorCount > 256)
        return false;
    QList<QRgb> colours(map->ColorCount);
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        colours[i] = qRgb(c.Red, c.Green, c.Blue);
    }
    if (transparent >= 0 && transparent < map->ColorCount)
        colours[transparent] &= 0x00ffffff; // no opacity, the colour kept
    QImage out(desc.Width, desc.Height, QImage::Format_Indexed8);
    if (out.isNull())
        return false;
    out.setColorTable(colours);
    for (const int y : rowOrder(desc.Height, desc.Interlace)) {
        GifPixelType* line = out.scanLine(y);
        if (DGifGetLine(gif, line, desc.Width) != GIF_OK)
            return false;
        // Each row is checked for indices past the colour table before the next is read.
        if (std::any_of(line, line + desc.Width, [map](GifPixelType index) { return index >= map->ColorCount; }))
            return false;
    }
    *image = std::move(out);
    return true;
}

} // namespace

namespace GifPicture {

bool read(const QString& file, QImage* image)
{
    const FileBytes in(file);
    Bytes bytes{in.data(), in.size()};
    // A header is six bytes ("GIF8" and two more); only the first four are compared here.
    if (bytes.size < 6 || std::memcmp(bytes.data, "GIF8", 4) != 0)
        return false;
    int error = 0;
    const std::unique_ptr<GifFileType, Close> gif(DGifOpen(&bytes, readBytes, &error));
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0)
        return false;
    // Stays -1 unless an extension before the picture names a transparent colour.
    int transparent = -1;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif.get(), &type) == GIF_OK) {
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (!decodeImage(gif.get(), transparent, image))
                return false;
            // A name ending in "@2x" (up to "@9x") gives the picture that device pixel ratio, as
            // the toolkit's reader has it.
            const QString name = QFileInfo(file).baseName();
            // For "face@2x", at points to '@' and the ratio comes out as 2.
            const qsizetype at = name.size() - 3;
            if (at >= 0 && name[at] == u'@' && name[at + 1] >= u'2' && name[at + 1] <= u'9' && name[at + 2] == u'x' &&
                qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING"))
                image->setDevicePixelRatio(name[at + 1].unicode() - u'0');
            return true;
        }
        // Before the first picture only extensions are accepted; the end of the file or any other
        // record fails.
        if (type != EXTENSION_RECORD_TYPE || !skipExtension(gif.get(), &transparent))
            return false;
    }
    // The records ran out without a picture.
    return false;
}

} // namespace GifPicture
