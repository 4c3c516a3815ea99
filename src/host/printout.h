#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

// What "Drucken…" and "Als PDF speichern…" put on paper: a heading, a picture above the text (the
// card of a card page, the laid cards of a reading) and a pane's text with its fonts, on A4 pages.
struct Printout {
    QString title;
    QImage picture;
    const QTextDocument* text = nullptr;

    // The pages' document: the title, the picture at its size on paper, then a copy of the text.
    std::unique_ptr<QTextDocument> document() const;

    // Writes the pages as a PDF file, through a temporary file so that a failure leaves an earlier
    // file of that name as it was. Returns the reason of a failure, or nothing.
    QString writePdf(const QString& path) const;
    // Prints the pages on the printer the print dialog set up; the reason of a failure, or nothing.
    QString print(QPrinter& printer) const;

private:
    bool paint(QPagedPaintDevice& device) const;
};
