// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_dialog.h"

#include "cards/card_reading.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "common/setting_list.h"
#include "common/text_table.h"
#include "gui/about_dialog.h"
#include "gui/access_keys.h"
#include "gui/button_row.h"
#include "gui/card_batch_summary.h"
#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/fitting_scroll_area.h"
#include "gui/focus_frame.h"
#include "gui/folder_section.h"
#include "gui/profile_button.h"
#include "gui/program_icon.h"
#include "gui/screen_reader_labels.h"
#include "gui/status_line.h"
#include "gui/typing_limit.h"
#include "gui/window_placement.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <memory>

// Runs the shared part of a settings window: it moves values between fields and settings, loads a
// card file into the fields, and writes or ejects cards on a worker thread. Writes and ejects go
// through runInBackground(), where `work` fills a shared result on the worker and `done` reads it
// on the window thread. A write that ends on an ejectable card can lead from its `done` into an
// eject, which is a second background run. m_task marks the run under way: it holds back further
// writes and delays closing. The Services pointers are copied, so what they point to must outlive
// the dialog.
SettingsDialog::SettingsDialog(const Services& services, int model, QWidget* parent)
    : QDialog(parent), m_services(services), m_model(model),
      m_exchange([this](const Message& message) { showMessage(message); }),
      m_status(new StatusLine(this)) {
    setInterfaceLanguage(this, services.session->language);
    setWindowTitle(QString::fromLatin1(modelInfo(model).title));
    setWindowIcon(programIcon());
    applyDialogColours(this);
    keepWithinScreen(*this);
    // F1 is where users look for help and the program's version, in every window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        AboutDialog about(*m_services.preferences, this);
        about.exec();
    });
}

// m_task is set here only when the finished handler of runInBackground() has not run yet. The wait
// must come before the delete, because destroying a running QThread ends the program. The handler
// is connected with this dialog as its context, so it is dropped with the dialog: the work
// completes, but its `done` and its messages do not follow.
SettingsDialog::~SettingsDialog() {
    if (m_task) {
        m_task->wait();
        delete m_task;
    }
}

void SettingsDialog::fillControls() {
    m_exchange.load();
}

bool SettingsDialog::readControls(Strictness strictness) {
    return m_exchange.save(strictness);
}

// Call this once, after all fields exist. watchTypingLimits() goes through the line edits it finds
// at that moment, so a field added later gets no watcher, and a second call would give each field
// a second one.
void SettingsDialog::finishTexts() {
    labelFieldsForScreenReaders(this);
    assignAccessKeys(this);
    watchTypingLimits(this, *m_services.beeper);
}

// Messages are turned into text only here, in the session's language at the time they are shown.
// The data exchange reports its failed checks through this overload too, by the callback set in
// the constructor.
void SettingsDialog::showMessage(const Message& message) {
    m_services.messages->show(this, message.forLanguage(m_services.session->language));
}

void SettingsDialog::showMessage(const QString& text) {
    m_services.messages->show(this, text);
}

void SettingsDialog::loadFromCard() {
    // Every card at once is for writing; which card's file to show, only the user can say.
    if (batchCards()) {
        showMessage(localText(QStringLiteral("cards.load_one"), m_services.session->language));
        return;
    }
    // The derived dialog says which file name, size and folder field apply, so this method serves
    // each of them unchanged.
    const CardFile file = cardFile();
    // The folder the field shows, as Generate writes to it, also when typed by hand just now.
    const LocalPath folder(control<QLineEdit>(file.folderField)->text());
    const CardFileReading reading = readCardFile(folder, QString::fromLatin1(file.name), file.size);
    std::optional<LoadRefusal> refusal = reading.refusal;
    if (!refusal) {
        // showCardFile() gets only the bytes and cannot know where they came from, so the path is
        // added to its refusal afterwards. A refusal from readCardFile() skips this step, and the
        // dialog's fields are then not touched.
        refusal = showCardFile(reading.bytes);
        if (refusal)
            refusal->path = reading.path.shown();
    }
    const int language = m_services.session->language;
    if (refusal) {
        // An earlier success must not stay on the status line while the box says that this load
        // failed.
        m_status->clear();
        showMessage(loadRefusalText(*refusal, language));
        return;
    }
    // Good news needs no OK: the window says it by the buttons.
    m_status->say(loadedText(reading.path.shown(), language));
}

// The optional is tested for presence, not for its value: a profile that names language 0 still
// wins over the session's choice. Until a profile has named one, the session decides.
int SettingsDialog::cameraLanguage() const {
    return m_profileContext.cameraLanguage.value_or(m_services.session->cameraLanguage());
}

int SettingsDialog::displayMode() const {
    return m_profileContext.displayMode.value_or(m_services.session->tvMode);
}

// The three callbacks keep `this` and run later, when the button needs them. `save` passes on an
// empty result when a check refused a value, and otherwise adds the language and, where the file
// holds it, the display mode. `open` hands over m_profileContext by reference, so what a profile
// names there is what cameraLanguage() and displayMode() return from then on, and what the next
// save stores.
void SettingsDialog::addProfileButton(ButtonRow* buttons, int beforeId) {
    const auto save = [this](bool withPasswords) {
        std::optional<QJsonObject> profile = profileValues(withPasswords);
        if (profile) {
            profile->insert(QLatin1String(kProfileLanguageKey), cameraLanguage());
            if (writesDisplayMode())
                profile->insert(QLatin1String(kProfileDisplayModeKey), displayMode());
        }
        return profile;
    };
    const auto open = [this](const QByteArray& json) {
        return showProfile(json, m_profileContext);
    };
    const auto holdsPasswords = [this] { return profileHoldsPasswords(); };
    auto* profile = new ProfileButton(buttons, {save, open, holdsPasswords}, *m_services.profiles,
                                      *m_services.messages, *m_services.preferences);
    profile->fillTexts();
    buttons->insertBefore(beforeId, profile);
}

void SettingsDialog::arrange(const QList<QWidget*>& fields, QWidget* buttons) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    // Room for the focus frame drawn around a control at the column's edge.
    const int frameRoom = FocusFrame::kOutset;
    columnLayout->setContentsMargins(frameRoom, frameRoom, frameRoom, frameRoom);
    for (QWidget* field : fields)
        columnLayout->addWidget(field);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new FittingScrollArea(column, this));
    // Moving the fields into the column put them after the buttons in the Tab order; taken out
    // and laid in again, the buttons come last, as they are shown.
    buttons->setParent(nullptr);
    top->addWidget(buttons);
    top->addWidget(m_status);
    // The window takes the size its layout asks for and follows it when that changes; the user
    // cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void SettingsDialog::accept() {
    generate();
}

// A focused push button is clicked here and the event is accepted, so that it does not go on to
// QDialog, whose handling of Enter presses the default button. Other keys, and Enter while
// something other than a push button has the focus, take the usual way.
void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// During a background run this only notes the wish to close. The finished handler in
// runInBackground() carries it out, after `done` has shown its message.
void SettingsDialog::reject() {
    if (isWriting()) {
        m_closeWhenDone = true;
        return;
    }
    QDialog::reject();
}

namespace {
// How long a card write or eject may run before the window says it is busy with it: a quick
// write should not flash a note.
constexpr int kBusyNoteMilliseconds = 400;
} // namespace

// Call this only when no run is under way: m_task and m_busyNote are overwritten without a check.
// `work` runs on the new thread and must not touch widgets; `done` runs on the window thread after
// `work` has returned, so the two can share a result without a lock.
void SettingsDialog::runInBackground(const QString& busyTextKey, std::function<void()> work,
                                     std::function<void()> done) {
    auto* note = new QProgressDialog(this);
    note->setWindowTitle(windowTitle());
    note->setLabelText(localText(busyTextKey, m_services.session->language));
    // An empty range makes the bar show activity without a percentage, since the length of a card
    // write is not known.
    note->setRange(0, 0);
    note->setCancelButton(nullptr);
    note->setWindowModality(Qt::WindowModal);
    // The note's own timer waits seconds before it shows itself; a write past a moment is
    // already long enough to say what the window is busy with.
    note->setMinimumDuration(std::numeric_limits<int>::max());
    // The note is the timer's context, so deleting the note cancels the timer. A write of 150 ms
    // deletes it before the 400 ms are over and nothing appears; one of 2 s shows the note for
    // about 1.6 s.
    QTimer::singleShot(kBusyNoteMilliseconds, note, &QProgressDialog::show);
    m_busyNote = note;

    QThread* task = QThread::create(std::move(work));
    m_task = task;
    connect(task, &QThread::finished, this, [this, task, done = std::move(done)] {
        // The note goes first, so that it does not stand beside the message `done` shows. m_task
        // is cleared before `done` because `done` may start an eject, which sets m_task again.
        delete m_busyNote;
        m_task.clear();
        task->deleteLater();
        done();
        // When `done` has started an eject, isWriting() is true again and the wish to close is
        // kept for the end of that run. The base class is called directly, as this is the close
        // that reject() put off.
        if (m_closeWhenDone && !isWriting()) {
            m_closeWhenDone = false;
            QDialog::reject();
        }
    });
    task->start();
}

// A dialog without a folder section gets a destination that holds just the folder;
// startCardWrite() then looks for the card itself. An empty result means the user has already been
// told why, so the caller only has to stop.
std::optional<CardDestination> SettingsDialog::cardDestination(const LocalPath& folder) {
    const auto* section = findChild<FolderSection*>();
    if (!section)
        return CardDestination(folder);
    if (const std::optional<CardVolume> gone = section->goneCard()) {
        const int language = m_services.session->language;
        showMessage(localText(QStringLiteral("cards.gone_refusal"), language)
                        .arg(cardDisplayName(*gone, language)));
        return std::nullopt;
    }
    return section->destinationFor(folder);
}

std::optional<QList<CardVolume>> SettingsDialog::batchCards() const {
    const auto* section = findChild<FolderSection*>();
    return section ? section->allCards() : std::nullopt;
}

void SettingsDialog::startBatchWrite(const QList<CardVolume>& cards, CardBatchWrite write,
                                     std::function<Message()> written) {
    // The busy note blocks the window only once it is shown, so Generate can be pressed again
    // before that; this check drops the second request.
    if (isWriting())
        return;
    auto result = std::make_shared<CardBatchResult>();
    CardWriteRunner* runner = m_services.writes;
    runInBackground(
        QStringLiteral("common.writing"),
        [result, runner, cards, write = std::move(write), volumes = m_services.volumes,
         ejector = m_services.ejector] {
            // Wraps the write for one destination so that it passes through the runner when there
            // is one. It refers to `write`, which belongs to the enclosing work, and is for use
            // only while that work runs.
            const CardBatchWrite each = [runner, &write](const CardDestination& destination) {
                const CardWriteRunner::Write one = [&write, &destination] {
                    return write(destination);
                };
                return runner ? runner->run(one) : one();
            };
            *result = writeEachCard(cards, each, *volumes, ejector);
        },
        [this, result, written = std::move(written)] {
            const int language = m_services.session->language;
            // What the dialog keeps of a Generate, and its success, need a card that holds it.
            const QString generated =
                result->writtenCount() > 0 ? written().forLanguage(language) : QString();
            // With three cards of which one failed, writtenCount() is 2, so `written` has run once
            // and `generated` holds its text. With all three failed, `written` has not run and
            // `generated` is empty.
            const CardBatchSummary summary = summarizeCardBatch(*result, generated, language);
            if (summary.ejectable.isEmpty()) {
                m_services.messages->show(this, summary.text, summary.detail);
                return;
            }
            if (m_services.messages->offer(this, summary.text, summary.detail,
                                           localText(QStringLiteral("cards.eject_all"), language)))
                ejectCards(summary.ejectable);
        });
}

void SettingsDialog::startCardWrite(const CardDestination& destination,
                                    CardWriteRunner::Write write,
                                    std::function<Message()> written) {
    if (isWriting())
        return;
    struct Outcome {
        std::optional<CardWriteFailure> failure;
        std::optional<CardVolume> card;
        bool ejectable = false;
    };
    auto outcome = std::make_shared<Outcome>();
    // The pointers are copied out so that the work on the other thread does not reach into the
    // dialog through `this`.
    CardWriteRunner* runner = m_services.writes;
    const CardEjector* ejector = m_services.ejector;
    runInBackground(
        QStringLiteral("common.writing"),
        [outcome, runner, ejector, destination, volumes = m_services.volumes,
         write = std::move(write)] {
            outcome->failure = runner ? runner->run(write) : write();
            if (outcome->failure)
                return;
            // The card the user chose is the card written. A folder typed by hand may be a
            // card's top folder too: the cards are listed afresh, since a card that stalled the
            // write may have been missing from the last listing. Which card, and whether it can
            // be ejected, may wait on the system as well.
            const LocalPath& folder = destination.folder;
            outcome->card = destination.card;
            if (!outcome->card && volumes)
                outcome->card = cardWithTopFolder(presentCards(*volumes), folder);
            outcome->ejectable = outcome->card && ejector && ejector->canEject(folder);
        },
        [this, outcome, folder = destination.folder, written = std::move(written)] {
            // The failure is tested first: after one, the work returned early, and the card and
            // the ejectable flag were left at their defaults.
            if (outcome->failure)
                showMessage(*outcome->failure);
            else
                finishCardWrite(folder, outcome->card, outcome->ejectable, written());
        });
}

void SettingsDialog::finishCardWrite(const LocalPath& folder, const std::optional<CardVolume>& card,
                                     bool ejectable, const Message& success) {
    const int language = m_services.session->language;
    const QString generated = success.forLanguage(language);
    if (!card) {
        // The whole file path is given here, since the user has to find the file and copy it; for
        // a card, its name and the folder are enough.
        const QString path = folder.child(QString::fromLatin1(cardFile().name)).shown();
        m_services.messages->show(
            this, generated,
            localText(QStringLiteral("common.written_not_card"), language).arg(path));
        return;
    }
    const QString name = cardDisplayName(*card, language);
    // Both texts go in by one call of arg(), which does not look for place markers in what it has
    // just inserted. With two calls, a card named "A%2" would have part of its name replaced by
    // the folder.
    const QString where =
        localText(QStringLiteral("common.written_to_card"), language).arg(name, folder.shown());
    if (!ejectable) {
        m_services.messages->show(this, generated, where);
        return;
    }
    if (m_services.messages->offer(this, generated, where,
                                   localText(QStringLiteral("common.eject"), language)))
        ejectCard(folder, name);
}

// Needs an ejector. finishCardWrite() gets here only when `ejectable` is true, which
// startCardWrite() sets only after finding one.
void SettingsDialog::ejectCard(const LocalPath& folder, const QString& cardName) {
    auto result = std::make_shared<EjectResult>();
    const CardEjector* ejector = m_services.ejector;
    runInBackground(
        QStringLiteral("common.ejecting"),
        [result, ejector, folder] { *result = ejector->eject(folder); },
        [this, result, cardName] {
            const int language = m_services.session->language;
            showMessage(
                result->ejected
                    ? localText(QStringLiteral("common.card_ejected"), language).arg(cardName)
                    : localText(QStringLiteral("common.card_not_ejected"), language)
                          .arg(result->error));
        });
}

void SettingsDialog::ejectCards(const QList<CardVolume>& cards) {
    auto results = std::make_shared<QList<EjectResult>>();
    const CardEjector* ejector = m_services.ejector;
    runInBackground(
        QStringLiteral("common.ejecting"),
        [results, ejector, cards] {
            // Each card gets one result, in the order of `cards`, so the same index in both lists
            // means the same card. A card that could not be ejected does not stop the ones after
            // it.
            for (const CardVolume& card : cards)
                results->append(ejector->eject(cardFolder(card)));
        },
        [this, results, cards] {
            showMessage(ejectedCardsText(cards, *results, m_services.session->language));
        });
}
