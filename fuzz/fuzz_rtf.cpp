// The RTF reader on any bytes: it must neither crash nor hang, and what it read must survive the
// writer and a second read with the same text.

#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Most inputs should get past the first check, so every input is read as a document.
    if (!Rtf::looksLikeRtf(bytes))
        bytes.prepend("{\\rtf1 ");

    QTextDocument first;
    Rtf::read(bytes, &first);
    const QByteArray written = Rtf::write(&first);
    QTextDocument second;
    if (!Rtf::read(written, &second))
        std::abort();
    if (first.toPlainText() != second.toPlainText()) {
        std::fprintf(stderr, "text changed by write and read:\n%s\n--- became ---\n%s\n",
                     qPrintable(first.toPlainText()), qPrintable(second.toPlainText()));
        std::abort();
    }
    return 0;
}
