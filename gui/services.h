// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_file.h"
#include "cards/card_volumes.h"
#include "common/clock.h"
#include "common/preference_store.h"
#include "common/system_locale.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class ProfileFileChooser;
struct Session;
class QMessageBox;
class QWidget;

// What the windows need from the platform, behind small interfaces so that tests can stand in
// for the message box, the folder browser, the web browser, the mounted cards and the profile file
// browser.

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows `text` in the common message box and returns when the user has pressed OK. The box
    // belongs to `parent`, the window that has something to say: it opens over it and keeps
    // the rest of that window waiting, not the other windows of the desktop.
    virtual void show(QWidget* parent, const QString& text) = 0;
    // Asks `question` over `parent` with a button named `action` and Cancel, which is the
    // default for Enter and what Escape gives; true when the user chose `action`.
    virtual bool confirm(QWidget* parent, const QString& question, const QString& action) = 0;
    // Shows `text` over `parent` with `detail` below it, as after a write: what happened, then
    // where.
    virtual void show(QWidget* parent, const QString& text, const QString& detail) = 0;
    // The same with OK, the default, and a button named `action` that offers a next step; true
    // when the user chose `action`.
    virtual bool offer(QWidget* parent, const QString& text, const QString& detail,
                       const QString& action) = 0;
};

class FolderChooser {
  public:
    virtual ~FolderChooser() = default;
    // The chosen folder, or an empty text when the user cancelled.
    virtual QString choose(QWidget* parent, const QString& current) = 0;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

// Card writes run on a thread of their own, so that the window keeps painting while a slow card,
// or one that stopped answering, takes its time.
class CardWriteRunner {
  public:
    using Write = std::function<std::optional<CardWriteFailure>()>;
    virtual ~CardWriteRunner() = default;
    // Called on the write's thread: does `write` and gives its result.
    virtual std::optional<CardWriteFailure> run(const Write& write) = 0;
};

// The platform's warning sound: a field that refuses a key or a paste beeps, as a desktop's own
// fields do, so that a refusal is heard by someone looking at the keyboard or at paper.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

struct Services {
    PreferenceStore* preferences = nullptr;
    const ClockSource* clock = nullptr;
    MessageSink* messages = nullptr;
    FolderChooser* folders = nullptr;
    UrlOpener* urls = nullptr;
    const VolumeSource* volumes = nullptr;
    ProfileFileChooser* profiles = nullptr;
    SystemLocale system;
    CardWriteRunner* writes = nullptr;
    const CardEjector* ejector = nullptr;
    Beeper* beeper = nullptr;
    // How a written file is read back from the card to be compared.
    const CardReadBack* readBack = &systemCardReadBack();
    // The run's shared values; the run that opens the windows owns it.
    Session* session = nullptr;
};

// The platform's own implementations.
class MessageBoxSink : public MessageSink {
  public:
    // Its buttons speak the interface language of `session`.
    explicit MessageBoxSink(const Session& session) : m_session(session) {}
    void show(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question, const QString& action) override;
    void show(QWidget* parent, const QString& text, const QString& detail) override;
    bool offer(QWidget* parent, const QString& text, const QString& detail,
               const QString& action) override;

  private:
    const Session& m_session;
};

class DirectCardWriteRunner : public CardWriteRunner {
  public:
    std::optional<CardWriteFailure> run(const Write& write) override { return write(); }
};

// The common message box: caption "Vell Tarn", the program icon, `text` and one OK button
// named in `language`, in the platform's own look. A window manager ties it to the window of
// `parent` and opens it centred over that window.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, int language);

class FolderDialogChooser : public FolderChooser {
  public:
    QString choose(QWidget* parent, const QString& current) override;
};

class DesktopUrlOpener : public UrlOpener {
  public:
    void open(const QUrl& url) override;
};

class PlatformBeeper : public Beeper {
  public:
    void beep() override;
};
