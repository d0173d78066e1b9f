// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_help.h"
#include "app/ui/setup_application.h"
#include "cards/system_cards.h"
#include "common/session.h"
#include "common/system_locale.h"
#include "gui/profile_file_chooser.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// QApplication aborts the process when it cannot reach a display, so this is asked first. A
// platform named in QT_QPA_PLATFORM is accepted as it stands, because some, such as offscreen,
// need no display.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
} // namespace

int main(int argc, char* argv[]) {
    // Help and the version are printed without a window, so they work without a display too.
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (const auto answer = setupInformationAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!displayAvailable()) {
        std::fputs("velltarn-setup needs a graphical display, and none was found.\n"
                   "To write the camera files without one, use the command-line tool:\n"
                   "    velltarn --help\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velltarn-setup"));
    // Lets Wayland and X11 desktops match the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLTARN_APP_ID));

    const std::unique_ptr<PreferenceStore> preferences = userPreferenceStore();
    // The run's shared values: start-up fills them, the windows read and change them.
    Session session;
    const SystemClock clock;
    MessageBoxSink messages(session);
    FolderDialogChooser folders;
    DesktopUrlOpener urls;
    const SystemVolumeSource volumes;
    ProfileFileDialogChooser profiles(*preferences);
    DirectCardWriteRunner writes;
    const std::unique_ptr<CardEjector> ejector = systemCardEjector();
    PlatformBeeper beeper;
    Services services{preferences.get(), &clock,         &messages, &folders,      &urls,  &volumes,
                      &profiles,         systemLocale(), &writes,   ejector.get(), &beeper};
    services.session = &session;
    return SetupApplication(services).run();
}
