// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>

// Closes a program's first window from outside, as a window manager does when the user clicks
// the window's close button: it waits until the process shows a top-level window and then asks
// that window to close (WM_DELETE_WINDOW on X11, WM_CLOSE on Windows). The start-up bench and
// the install check use it to prove the program opens its window and ends cleanly, without any
// switch in the program itself.
class WindowCloser {
  public:
    // Create it before starting the program, so that no window is shown before it listens.
    WindowCloser();
    ~WindowCloser();
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

    // Empty when it can watch windows; otherwise why not (no display, for example).
    QString problem() const;

    // Waits up to `timeoutMilliseconds` for a window of `processId` to be shown, then asks it to
    // close. False when no such window was shown in time.
    bool closeFirstWindowOf(qint64 processId, int timeoutMilliseconds);

  private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};
