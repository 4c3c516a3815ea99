#include "core/textzoom.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>

#include <cmath>

namespace {

// The resolution a document is laid out for, kept with the document. Fonts take whole dots per
// inch, so a text zooms in steps of about one per cent.
class LayoutDevice : public QObject {
public:
    explicit LayoutDevice(QTextDocument& document) : QObject(&document), m_image(1, 1, QImage::Format_RGB32)
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("TextZoom"); }

    double factor = 1.0;
    QImage* device(double zoom)
    {
        factor = zoom;
        // Qt takes the logical resolution from the dots per metre.
        const int dotsPerMetre = int(std::lround(96.0 * zoom / 0.0254));
        m_image.setDotsPerMeterX(dotsPerMetre);
        m_image.setDotsPerMeterY(dotsPerMetre);
        return &m_image;
    }

private:
    QImage m_image;
};

LayoutDevice* deviceOf(const QTextDocument& document)
{
    return static_cast<LayoutDevice*>(document.findChild<QObject*>(LayoutDevice::name(), Qt::FindDirectChildrenOnly));
}

} // namespace

namespace TextZoom {

void apply(QTextDocument& document, double factor)
{
    LayoutDevice* device = deviceOf(document);
    if (!device) {
        if (factor == 1.0)
            return;
        device = new LayoutDevice(document);
    }
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    if (device->factor == factor) {
        // An editor letting the document go takes the resolution from its layout: given back,
        // the lines laid out for it stand.
        if (factor != 1.0 && layout->paintDevice() == nullptr)
            layout->setPaintDevice(device->device(factor));
        return;
    }
    layout->setPaintDevice(factor == 1.0 ? nullptr : device->device(factor));
    device->factor = factor;
    document.markContentsDirty(0, document.characterCount());
}

double factorOf(const QTextDocument& document)
{
    const LayoutDevice* device = deviceOf(document);
    return device ? device->factor : 1.0;
}

} // namespace TextZoom
