/*
 * Lays out a Printout as a rich-text document on A4 pages with 20 mm margins, and paints it page
 * by page on a PDF writer or a printer. document() puts a centred heading and picture paragraph in
 * front of a clone of the text. paint() sets the page, lays that document out at the device's
 * resolution and draws each page's slice. writePdf() and print() wrap paint() and turn a failure
 * into a German message for the user.
 */
#include "host/printout.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <cerrno>

namespace {

constexpr double marginMillimetres = 20;
// The picture's largest extent on paper, in pixels of a 96 dpi screen (about 85 × 80 mm), so that
// it leaves room for the text below it on the first page.
constexpr double pictureWidth = 320;
constexpr double pictureHeight = 300;

void setPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres,
                                               marginMillimetres),
                                     QPageLayout::Millimeter));
}

} // namespace

std::unique_ptr<QTextDocument> Printout::document() const
{
    // Without text the pages start from an empty document; only the clone is edited, so the pane's
    // text never changes.
    std::unique_ptr<QTextDocument> pages(text ? text->clone() : new QTextDocument);
    if (title.isEmpty() && picture.isNull())
        return pages;
    QTextCursor cursor(pages.get());
    cursor.beginEditBlock();
    // A paragraph of its own above the text for the heading and the picture; the text's first
    // paragraph keeps its formats.
    cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
    // After the split the cursor sits in the text's first paragraph; Start moves it into the new
    // empty paragraph above.
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(12);
    cursor.setBlockFormat(centred);
    if (!title.isEmpty()) {
        QTextCharFormat heading;
        heading.setFontFamilies({QStringLiteral("Times New Roman")});
        heading.setFontPointSize(16);
        heading.setFontWeight(QFont::Bold);
        cursor.insertText(title, heading);
    }
    if (!picture.isNull()) {
        // Under a heading the picture gets a centred paragraph of its own; without a title it uses
        // the first one.
        if (!title.isEmpty())
            cursor.insertBlock(centred);
        const QString name = QStringLiteral("quintara-printout-picture");
        pages->addResource(QTextDocument::ImageResource, QUrl(name), picture);
        // Shrinks to fit 320 × 300 but never enlarges: a 640 × 400 picture gets min(1, 0.5, 0.75)
        // = 0.5 and is set at 320 × 200.
        const double scale = std::min({1.0, pictureWidth / picture.width(), pictureHeight / picture.height()});
        QTextImageFormat image;
        image.setName(name);
        image.setWidth(picture.width() * scale);
        image.setHeight(picture.height() * scale);
        cursor.insertImage(image);
    }
    cursor.endEditBlock();
    return pages;
}

bool Printout::paint(QPagedPaintDevice& device) const
{
    setPage(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const std::unique_ptr<QTextDocument> pages = document();
    // Laid out with the device's own resolution, so that fonts and pictures keep their size on paper.
    pages->documentLayout()->setPaintDevice(&device);
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    pages->setPageSize(page);
    const int count = pages->pageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        // Page i draws the document's slice starting i page heights down, shifted up to the page's
        // top; the clip rectangle keeps the neighbouring pages out.
        painter.translate(0, -i * page.height());
        pages->drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
    return painter.end();
}

QString Printout::writePdf(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quintara Office"));
        writer.setResolution(300);
        // Cleared first, so that an error code read after the flush comes from this write.
        errno = 0;
        if (!paint(writer)) {
            file.cancelWriting();
            return QStringLiteral("Die PDF-Datei kann nicht geschrieben werden.");
        }
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // A failure that shows only at the flush reports the system's reason when errno holds one.
        const QString error = errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString Printout::print(QPrinter& printer) const
{
    // A printer left in its error state counts as a failure even when painting succeeded.
    if (!paint(printer) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Der Drucker %1 hat den Auftrag nicht angenommen.").arg(printer.printerName());
    return {};
}
