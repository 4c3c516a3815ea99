/*
 * Keeps the background pictures in order of painting, newest first. Before a decode, it drops the
 * pixels of the oldest until the total held plus the new bytes fits in one screenful at each
 * screen's density.
 */
#include "host/picturebudget.h"

#include "host/backgroundpicture.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// One screenful of pixels at each screen's density.
qint64 screenfulBytes()
{
    qint64 bytes = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        // For example, a 1920x1080 screen at ratio 1.5 counts 2880 x 1620 x 4 bytes.
        bytes += qint64(screen->size().width() * ratio) * qint64(screen->size().height() * ratio) * 4;
    }
    // With no screens reported, a single 1920x1200 screen is assumed.
    return bytes > 0 ? bytes : qint64(1920) * 1200 * 4;
}

} // namespace

void PictureBudget::painted(BackgroundPicture* picture)
{
    forget(picture);
    m_recent.insert(m_recent.begin(), picture);
}

void PictureBudget::forget(BackgroundPicture* picture)
{
    std::erase(m_recent, picture);
}

void PictureBudget::makeRoom(qint64 bytes, const BackgroundPicture* asking)
{
    qint64 total = bytes;
    for (const BackgroundPicture* picture : m_recent)
        total += picture->heldBytes();
    const qint64 budget = screenfulBytes();
    // Nor those still being decoded: the window's thread would wait for them.
    std::vector<BackgroundPicture*> others = m_recent;
    std::erase_if(others, [asking](const BackgroundPicture* p) { return p == asking || !p->decoded(); });
    while (total > budget && !others.empty()) {
        BackgroundPicture* oldest = others.back();
        others.pop_back();
        total -= oldest->heldBytes();
        // The pixels given up become the spare; when several pictures go, only the last one's
        // pixels are kept.
        m_spare = oldest->giveUp(); // forgets it
    }
}
