#pragma once

#include <QImage>

#include <vector>

class BackgroundPicture;

// The memory the windows' decoded background pictures share: one screenful of pixels at each
// screen's density, what the screens can show at once. Before a decode that would go beyond it,
// the pictures painted longest ago drop their pixels, to be decoded again when their window shows
// (on another thread, a small copy standing in meanwhile).
// The pixels dropped last are kept for the next decode to reuse, so that windows opening a
// screenful each share one buffer and the system need not hand out fresh memory for each.
class PictureBudget {
public:
    PictureBudget() = default;
    PictureBudget(const PictureBudget&) = delete;
    PictureBudget& operator=(const PictureBudget&) = delete;

    // The picture was painted just now: it is the last to give up its pixels.
    void painted(BackgroundPicture* picture);
    // The picture holds no pixels any more, or is gone.
    void forget(BackgroundPicture* picture);
    // Drops the pixels painted longest ago until they and bytes more fit; never those of the
    // picture asking, whose pixels stand in while it decodes another size, nor those of a picture
    // whose decode is still under way.
    void makeRoom(qint64 bytes, const BackgroundPicture* asking);

    // The pixels a decode may reuse; empty when none were dropped since.
    QImage takeSpare() { return std::exchange(m_spare, QImage()); }
    void keepSpare(QImage pixels) { m_spare = std::move(pixels); }

private:
    std::vector<BackgroundPicture*> m_recent; // the one painted last first
    QImage m_spare;
};
