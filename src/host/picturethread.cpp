#include "host/picturethread.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace PictureThread {

void standBack()
{
#ifdef __linux__
    // Lower, not idle: the window's thread sometimes waits for a picture, which must then still
    // get its share on a machine busy with other work.
    static constexpr int steps = 10;
    thread_local bool lowered = false;
    if (!lowered) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), steps);
        lowered = true;
    }
#endif
}

} // namespace PictureThread
