#pragma once

// The threads that decode and scale pictures for later stand back for the window's thread: on a
// machine with few cores, a window's paint is not held up by a picture it does not need yet.
namespace PictureThread {

// Lowers the calling thread's priority a few steps below the window's thread (once per thread).
void standBack();

} // namespace PictureThread
