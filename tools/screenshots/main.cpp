// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window, each camera dialog and the MMS and e-mail dialogs in English, German
// and Chinese into PNG files, with the focus on the first list so that the focus frame shows too.

#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "camera/ui/camera_dialog.h"
#include "common/session.h"
#include "fixtures/fake_volumes.h"
#include "fixtures/fixed_clock.h"
#include "fixtures/memory_preference_store.h"
#include "fixtures/profile_chooser.h"
#include "gui/controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>

namespace {
class SilentMessages : public MessageSink {
  public:
    void show(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void show(QWidget*, const QString&, const QString&) override {}
    bool offer(QWidget*, const QString&, const QString&, const QString&) override { return false; }
};

class NoFolders : public FolderChooser {
  public:
    QString choose(QWidget*, const QString&) override { return {}; }
};

class NoBrowser : public UrlOpener {
  public:
    void open(const QUrl&) override {}
};

void save(QWidget& window, const QString& path) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    window.grab().save(path);
    window.hide();
}
} // namespace

int main(int argc, char* argv[]) {
    // The off-screen platform's own screen is 800x600, on which the taller dialogs scroll; the
    // pictures show them whole, on a screen of a desktop.
    QTemporaryDir screenFolder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screen(screenFolder.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                           "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screen.close();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
        }
    }
    QApplication app(argc, argv);
    const QDir target(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    MemoryPreferenceStore preferences;
    const FixedClock clock(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    SilentMessages messages;
    NoFolders folders;
    NoBrowser urls;
    const FakeVolumeSource noCards;
    AnsweringProfileChooser noProfiles;
    PlatformBeeper beeper;
    Services services{&preferences, &clock,   &messages,   &folders,
                      &urls,        &noCards, &noProfiles, 1033};
    services.beeper = &beeper;
    Session session;
    services.session = &session;

    const std::pair<int, const char*> languages[] = {{2, "en"}, {3, "de"}, {1, "zh"}};
    for (const auto& [language, suffix] : languages) {
        session.language = language;
        session.chineseSystem = language == kLanguageChinese;
        session.model = 15;
        preferences.values.insert(QStringLiteral("model"), 15);
        MainWindow mainWindow(services);
        save(mainWindow,
             target.filePath(QStringLiteral("main-window-%1.png").arg(QLatin1String(suffix))));
        // One model of each camera dialog.
        const std::pair<int, const char*> dialogs[] = {
            {15, "standard"}, {2, "c140"}, {6, "b380"}, {8, "c380"}, {13, "b450"}, {14, "a270"}};
        for (const auto& [model, name] : dialogs) {
            session.model = model;
            CameraDialog dialog(services, model);
            save(dialog, target.filePath(QStringLiteral("camera-%1-%2.png")
                                             .arg(QLatin1String(name), QLatin1String(suffix))));
        }
        // The MMS dialog, its extended variant and the model whose first field takes a phone
        // number or an e-mail address, each in Auto and in Manual mode.
        // The MMS dialog, its extended variant and the model whose first field takes a phone
        // number or an e-mail address; the compact and the full e-mail dialog. Each in Auto and
        // in Manual mode.
        const std::tuple<SetupChoice, int, const char*> networkDialogs[] = {
            {SetupChoice::Mms, 3, "mms-standard"},
            {SetupChoice::Mms, 4, "mms-extended"},
            {SetupChoice::Mms, 17, "mms-phone-or-email"},
            {SetupChoice::Smtp, 3, "smtp-compact"},
            {SetupChoice::Smtp, 4, "smtp-full"}};
        for (const auto& [choice, model, name] : networkDialogs) {
            session.model = model;
            for (const int mode : {0, 1}) {
                const auto dialog = createSettingsDialog(choice, model, services);
                for (QComboBox* list : dialog->findChildren<QComboBox*>()) {
                    if (list->property(kFieldKeyProperty).toString() == QLatin1String("mode")) {
                        list->setCurrentIndex(mode);
                        Q_EMIT list->activated(mode);
                    }
                }
                save(*dialog, target.filePath(QStringLiteral("%1-%2-%3.png")
                                                  .arg(QLatin1String(name),
                                                       mode == 0 ? QStringLiteral("auto")
                                                                 : QStringLiteral("manual"),
                                                       QLatin1String(suffix))));
            }
        }
    }
    return 0;
}
