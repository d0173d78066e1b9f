// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_dialog.h"

#include "camera/camera_defaults.h"
#include "camera/camera_messages.h"
#include "camera/camera_profile.h"
#include "camera/menu_file.h"
#include "camera/menu_loading.h"
#include "camera/ui/choice_grid_section.h"
#include "camera/ui/clock_section.h"
#include "camera/ui/position_section.h"
#include "camera/ui/serial_section.h"
#include "camera/ui/time_fields_section.h"
#include "camera/ui/wireless_password_section.h"
#include "common/program_settings.h"
#include "common/session.h"
#include "gui/button_row.h"
#include "gui/controls.h"
#include "gui/field_controls.h"
#include "gui/folder_section.h"
#include "gui/generate_refusal.h"

#include <QLineEdit>
#include <QPushButton>

// Builds the camera dialog out of the sections the model's layout calls for and ties them to one
// shared form. Numbers reach that form through the data exchange, while list selections stay in
// their controls until readSelections copies them, so currentForm joins the two. Generating and
// resetting both bring the clock up to date before the fields are read, then pass the session's
// menu interval to the generator and keep the one it returns. A form about to be shown first gets
// the dialog's own clock in place of its own.
CameraDialog::CameraDialog(const Services& services, int model, QWidget* parent)
    : FormDialog(services, model, cameraLayoutForModel(model), parent),
      m_ids(cameraControlIds(m_layout.kind)) {
    // The folder section fills in the folder.
    m_form = openingForm(m_layout, captureClock(services.clock->now()), QString(),
                         wirelessPasswordSetting(*services.preferences));

    // Built in reading order, which is also the Tab order.
    const CameraSection::Context context{m_layout, m_ids, m_form, exchange()};
    // The context holds references to this dialog's layout, IDs, form and exchange. Later code
    // therefore assigns to m_form as a whole, and the sections see the new values without being
    // told.
    m_choices = new ChoiceGridSection(this, context);
    m_sections = {m_choices};
    // By default the password row and the latitude row both use IDs 1012 and 1049. Controls are
    // looked up by ID, so a layout with both rows would need separate numbers from
    // cameraControlIds.
    if (m_layout.hasWirelessPassword)
        m_sections << new WirelessPasswordSection(this, context);
    if (m_layout.hasCoordinates)
        m_sections << new PositionSection(this, context);
    // The date format is passed as a callback, so the clock section gets the format selected at
    // the time it asks, not the one at construction.
    m_clock = new ClockSection(this, context, *services.clock,
                               [this] { return m_choices->dateFormat(); });
    auto* timer1 = new TimeFieldsSection(this, context, timerDescription(m_ids, m_layout, 1));
    auto* timer2 = new TimeFieldsSection(this, context, timerDescription(m_ids, m_layout, 2));
    auto* serial = new SerialSection(this, context);
    auto* lapse = new TimeFieldsSection(this, context, timeLapseDescription(m_ids));
    m_sections << m_clock << timer1 << timer2 << serial << lapse;
    auto* folder = new FolderSection(this, {m_ids.folderButton, m_ids.folderEdit}, m_form.folder,
                                     exchange(), services);
    auto* buttons = new ButtonRow(this, {{m_ids.generateButton, "common.generate"},
                                         {m_ids.defaultButton, "camera.default"},
                                         {m_ids.loadButton, "loading.load"},
                                         {m_ids.exitButton, "common.exit"}});
    addProfileButton(buttons, m_ids.exitButton);

    // The folder section is arranged with the others but is not in m_sections, so loops over that
    // list do not reach it: its texts are filled separately below, and onDefault reads its field
    // directly.
    QList<QWidget*> fields(m_sections.begin(), m_sections.end());
    arrange(fields << folder, buttons);

    // The sections were built in Tab order; the exchange needs its own order, since that decides
    // which out-of-range value is reported first.
    exchange().setOrder(exchangeOrder(m_ids, m_layout.kind));
    fillControls();
    for (CameraSection* section : std::as_const(m_sections))
        section->fillTexts();
    folder->fillTexts();
    buttons->fillTexts();
    // Locks come after the texts because updateLocks reads the current index of each switch list,
    // which is -1 in a QComboBox without entries.
    for (CameraSection* section : std::as_const(m_sections))
        section->updateLocks();
    explainFields(
        this, cameraFields(), [](const CameraField& row) { return row.help; },
        services.session->language);
    finishTexts();

    connect(m_choices, &ChoiceGridSection::dateFormatChosen, m_clock,
            &ClockSection::takeComputerTime);
    connect(m_clock, &ClockSection::getTimePressed, m_clock, &ClockSection::takeComputerTime);
    connect(control<QPushButton>(m_ids.defaultButton), &QPushButton::clicked, this,
            &CameraDialog::onDefault);
    connect(control<QPushButton>(m_ids.generateButton), &QPushButton::clicked, this,
            &CameraDialog::generate);
    connect(control<QPushButton>(m_ids.loadButton), &QPushButton::clicked, this,
            &CameraDialog::loadFromCard);
    connect(control<QPushButton>(m_ids.exitButton), &QPushButton::clicked, this,
            &CameraDialog::reject);
}

// Works on a copy, so m_form keeps its older selections until a whole form is assigned to it.
CameraForm CameraDialog::currentForm() const {
    CameraForm form = m_form;
    for (const CameraSection* section : m_sections)
        section->readSelections(form);
    return form;
}

bool CameraDialog::readFields(Strictness strictness) {
    // Has to precede the base class's reading, or the fields would be read with the older clock.
    m_clock->catchUp();
    return FormDialog::readFields(strictness);
}

// Expects the new date format already in `shown` while the lists still show the old one, because
// clockTextIn compares the two. It must therefore run before showForm.
void CameraDialog::prepareShown(CameraForm& shown) const {
    shown.clock = m_form.clock;
    shown.clockText = clockTextIn(shown.dateFormat);
}

void CameraDialog::showForm() {
    for (CameraSection* section : std::as_const(m_sections))
        section->showSelections();
    for (CameraSection* section : std::as_const(m_sections))
        section->updateLocks();
}

QString CameraDialog::clockTextIn(int dateFormat) const {
    const QString shown = control<QLineEdit>(m_ids.clockEdit)->text();
    const int shownFormat = m_choices->dateFormat();
    // With the same format the text is kept as it stands, even when only half typed.
    if (dateFormat == shownFormat)
        return shown;
    if (!m_layout.clockEditable)
        return formatClock(m_form.clock, dateFormat);
    // The B450's clock may have been typed: the time typed, in the new order. A text that gives
    // no whole time stays for Generate to refuse.
    if (!isCompleteClockText(shown, shownFormat))
        return shown;
    // The text is read in the shown order and written in the new one. Carried over unchanged, a
    // day-first 05 03 for 5 March would be read month-first as 3 May.
    return formatClock(readClockText(shown, shownFormat, m_form.clock).clock, dateFormat);
}

GenerateResult CameraDialog::generateFile(const CameraForm& form) {
    const MenuGeneration generated = generateMenuFile(
        m_layout, form, services().session->menuInterval, {cameraLanguage(), displayMode()});
    // Stored even when the generation ended in a refusal.
    services().session->menuInterval = generated.interval;
    return generated.file;
}

Message CameraDialog::generatedMessage() const {
    return menuGeneratedMessage(m_layout.kind);
}

void CameraDialog::onDefault() {
    if (isWriting())
        return;
    // Default sits beside Generate and reads like "reset this form", but it resets the camera:
    // ask before anything changes, in the dialog or on the card.
    if (!services().messages->confirm(this, uiText(this, "camera.default_question"),
                                      uiText(this, "camera.default_confirm")))
        return;
    // Done after the question is answered, since it may have stayed open for a while. This path
    // does not go through readFields, so it has to catch the clock up itself.
    m_clock->catchUp();
    readControls();
    // The folder the field shows is the one written to, also when typed by hand just now.
    m_form.folder = control<QLineEdit>(m_ids.folderEdit)->text();
    CameraForm reset =
        defaultResetForm(m_layout, currentForm(), wirelessPasswordSetting(*services().preferences));
    // The clock text follows the date format Default selects, or the B450's Generate would read
    // the day as the month.
    prepareShown(reset);
    // Assigned before showForm and fillControls, so the dialog shows the same values that go into
    // the file below.
    m_form = reset;
    showForm();
    fillControls();
    const MenuGeneration generated = defaultMenuFile(
        m_layout, reset, services().session->menuInterval, {cameraLanguage(), displayMode()});
    services().session->menuInterval = generated.interval;
    // std::get throws if the result holds a refusal, so defaultMenuFile has to yield bytes here.
    // The lambda copies the kind and so does not depend on the dialog when it is called.
    writeToCard(std::get<QByteArray>(generated.file),
                [kind = m_layout.kind] { return menuDefaultMessage(kind); });
}
