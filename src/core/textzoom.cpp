#include "core/textzoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QTextDocument>

#include <cmath>

namespace {

// Qt takes the logical resolution from the dots per metre.
int dotsPerMetre(double zoom) { return int(std::lround(96.0 * zoom / 0.0254)); }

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
        m_image.setDotsPerMeterX(dotsPerMetre(zoom));
        m_image.setDotsPerMeterY(dotsPerMetre(zoom));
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

QFont font(const QFont& font, double factor)
{
    if (factor == 1.0)
        return font;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(dotsPerMetre(factor));
    device.setDotsPerMeterY(dotsPerMetre(factor));
    return QFont(font, &device);
}

} // namespace TextZoom
