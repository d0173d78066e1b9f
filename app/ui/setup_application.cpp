// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/setup_application.h"

#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "common/preferences.h"
#include "common/session.h"
#include "gui/qt_translations.h"

// Fills the Session from the preferences before anything reads its language, then alternates main
// window and settings dialog until a main window closes without a choice.
SetupApplication::SetupApplication(const Services& services) : m_services(services) {}

int SetupApplication::run() {
    Session& session = *m_services.session;
    applyStartup(*m_services.preferences, m_services.system, session);
    useQtTranslations(session.language);
    for (;;) {
        SetupChoice choice = SetupChoice::None;
        {
            // The inner block destroys this window before the settings dialog is created.
            MainWindow mainWindow(m_services);
            mainWindow.exec();
            choice = mainWindow.choice();
        }
        if (choice == SetupChoice::None)
            return 0;
        // Without a dialog for this choice and model, the loop simply shows the main window again.
        const auto dialog = createSettingsDialog(choice, session.model, m_services);
        if (dialog)
            dialog->exec();
    }
}
