// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: there is no notice of another process's window being shown without a hook in that
// process, so the closer looks over the top-level windows every millisecond and posts WM_CLOSE
// (what the title bar's close button sends) to the first visible one of the process.
#include "tools/window-closer/window_closer.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <windows.h>

namespace {
struct Search {
    DWORD processId = 0;
    HWND found = nullptr;
};

BOOL CALLBACK visitWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}
} // namespace

struct WindowCloser::Platform {};

WindowCloser::WindowCloser() : m_platform(std::make_unique<Platform>()) {}

WindowCloser::~WindowCloser() = default;

QString WindowCloser::problem() const {
    return {};
}

bool WindowCloser::closeFirstWindowOf(qint64 processId, int timeoutMilliseconds) {
    const QDeadlineTimer deadline(timeoutMilliseconds);
    Search search;
    search.processId = DWORD(processId);
    while (!deadline.hasExpired()) {
        EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return PostMessageW(search.found, WM_CLOSE, 0, 0) != 0;
        QThread::msleep(1);
    }
    return false;
}
