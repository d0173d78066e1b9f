/*
 * Shows a camera's settings for editing and turns them into the menu file on the card. The edit
 * fields are bound to members of m_form and move through ExchangeData: true reads the fields into
 * the form, false writes the form back to them. List selections are not bound; currentForm reads
 * them from the widgets and applySelections sets them. While the user edits, small rules read the
 * fields, correct one value and write back only if needed. Generate and Default both end in
 * writeMenu, which sends the finished bytes to the folder held in m_form.
 */
#include "camera/ui/camera_menu_dialog.h"

#include "app/app_state.h"
#include "app/program_settings.h"
#include "camera/camera_messages.h"
#include "camera/camera_rules.h"
#include "camera/menu_file.h"
#include "common/card_file.h"
#include "common/text_table.h"
#include "common/ui/colours.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Keeps the first `count` entries, so the indices of the remaining ones do not shift and a stored
// selection keeps its meaning. With a count of 2, entries 0 and 1 stay; a list shorter than
// `count` comes back whole.
QStringList firstOptions(const QString& key, int count) {
    return localOptions(key, g_nLanguage).mid(0, count);
}
} // namespace

// The control IDs are derived from m_layout.kind, which works only because the class declares
// m_layout before m_ids. In the body, the controls must exist before bindMembers looks them up by
// ID, and the bindings must exist before the first ExchangeData can fill the fields.
CameraMenuDialog::CameraMenuDialog(const Services& services, int model, QWidget* parent)
    : SettingsDialog(services, model, parent), m_layout(cameraLayoutForModel(model)),
      m_ids(cameraControlIds(m_layout.kind)) {
    m_form = openingForm(m_layout, CaptureClock(services.clock->now()), defaultCardFolder(),
                         wirelessPasswordSetting(*services.preferences));
    buildControls();
    bindMembers();
    ExchangeData(false);
    updateLocks();
    if (!m_layout.hasSdCycle)
        ArrangeLayout();
    FillOptions();
    FillLabels();
    connectRules();
}

void CameraMenuDialog::buildControls() {
    // Created without a parent; the dialog's top layout takes ownership when it is added at the
    // end of this function.
    m_choices = new QGridLayout;
    int cell = 0;
    // Places a label and its field in the next free cell. `named` is for a field that is only a
    // container: the label then points at the widget inside it that should get the focus.
    const auto addCell = [&](int labelId, QWidget* field, QWidget* named = nullptr) {
        QLabel* label = makeLabel(labelId);
        label->setBuddy(named ? named : field);
        // Two cells share a row, and each half starts three columns after the other. Cell 6 goes
        // to row 3, columns 0 and 1; cell 7 goes to row 3, columns 3 and 4. As cells are counted
        // when added, a row the model lacks leaves no hole: the next one moves up into its place.
        const int row = cell / 2;
        const int column = (cell % 2) * 3;
        m_choices->addWidget(label, row, column);
        m_choices->addWidget(field, row, column + 1);
        ++cell;
    };
    const auto addChoice = [&](const ChoiceRowIds& ids) {
        addCell(ids.label, makeCombo(ids.list));
    };

    addChoice(m_ids.mode);
    addChoice(m_ids.imageSize);
    addChoice(m_ids.videoSize);
    addChoice(m_ids.pictureNo);
    addChoice(m_ids.timeStamp);
    addChoice(m_ids.sensorLevel);
    if (m_layout.hasSidePir)
        addChoice(m_ids.sidePir);

    // A bare widget lets the number and its unit share one grid cell. Its margins are zero so that
    // the number lines up with the lists around it.
    auto* videoLength = new QWidget(this);
    auto* videoLengthRow = new QHBoxLayout(videoLength);
    videoLengthRow->setContentsMargins(0, 0, 0, 0);
    QLineEdit* videoLengthEdit = makeNumberEdit(m_ids.videoLengthEdit, 2);
    videoLengthRow->addWidget(videoLengthEdit);
    videoLengthRow->addWidget(makeLabel(m_ids.videoLengthUnit));
    videoLengthRow->addStretch();
    addCell(m_ids.videoLengthLabel, videoLength, videoLengthEdit);
    // Focus given to the container is passed on to the number field, as the container has nothing
    // to type into.
    videoLength->setFocusProxy(videoLengthEdit);

    auto* interval = new QWidget(this);
    auto* intervalRow = new QHBoxLayout(interval);
    intervalRow->setContentsMargins(0, 0, 0, 0);
    QComboBox* unit = makeCombo(m_ids.intervalUnitList);
    intervalRow->addWidget(unit);
    intervalRow->addWidget(makeNumberEdit(m_ids.intervalEdit, 2));
    intervalRow->addStretch();
    // The label's buddy is the unit list, the first control in the cell. The number beside it has
    // no label of its own, which is why FillLabels gives it an accessible name.
    addCell(m_ids.intervalLabel, interval, unit);
    interval->setFocusProxy(unit);

    addChoice(m_ids.dateFormat);
    // The standard dialog always has the SD-cycle list: models without the setting hide it
    // but still write its selection.
    if (m_layout.hasSdCycle || m_layout.kind == CameraDialogKind::Standard)
        addChoice(m_ids.sdCycle);
    if (m_layout.hasBeepSound)
        addChoice(m_ids.beepSound);
    // Column 2 stays empty and separates the two halves. Columns 1 and 4, which hold the fields,
    // share any spare width equally.
    m_choices->setColumnMinimumWidth(2, 16);
    m_choices->setColumnStretch(1, 1);
    m_choices->setColumnStretch(4, 1);

    auto* clock = new QGroupBox(this);
    auto* clockRow = new QHBoxLayout(clock);
    QLabel* clockLabel = makeLabel(m_ids.clockLabel);
    QLineEdit* clockEdit = makeTextEdit(m_ids.clockEdit);
    // The clock text can be typed only where the layout allows it; elsewhere it changes through
    // ShowClock.
    setFieldLocked(clockEdit, !m_layout.clockEditable);
    clockEdit->setAlignment(Qt::AlignCenter);
    clockLabel->setBuddy(clockEdit);
    clockRow->addWidget(clockLabel);
    clockRow->addWidget(clockEdit, 1);
    clockRow->addWidget(makeButton(m_ids.getTimeButton));

    QGroupBox* timer1 = buildTimeRow(m_ids.timer1);
    QGroupBox* timer2 = buildTimeRow(m_ids.timer2);

    auto* serial = new QGroupBox(this);
    auto* serialRow = new QHBoxLayout(serial);
    QLabel* serialLabel = makeLabel(m_ids.serialLabel);
    QComboBox* serialList = makeCombo(m_ids.serialList);
    serialLabel->setBuddy(serialList);
    serialRow->addWidget(serialLabel);
    serialRow->addWidget(serialList);
    for (int id : m_ids.serialDigits)
        serialRow->addWidget(makeCombo(id));
    serialRow->addStretch();

    auto* lapse = new QGroupBox(this);
    auto* lapseGrid = new QGridLayout(lapse);
    addSwitch(lapseGrid, m_ids.lapseLabel, m_ids.lapseList);
    // The switch takes columns 0 and 1. The three numbers go to columns 2, 4 and 6 with colons in
    // 3 and 5, and the stretch in column 8 keeps them packed to the left.
    addTimeFields(lapseGrid, 2, m_ids.lapseEdits, m_ids.lapseUnits, m_ids.lapseColons);
    lapseGrid->setColumnStretch(8, 1);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(makeButton(m_ids.folderButton));
    QLineEdit* folder = makeTextEdit(m_ids.folderEdit);
    folderRow->addWidget(folder, 1);

    auto* buttonRow = new QHBoxLayout;
    QPushButton* generate = makeButton(m_ids.generateButton);
    // Makes Enter press Generate.
    generate->setDefault(true);
    buttonRow->addWidget(generate);
    buttonRow->addWidget(makeButton(m_ids.defaultButton));
    buttonRow->addWidget(makeButton(m_ids.exitButton));

    auto* top = new QVBoxLayout(this);
    top->addLayout(m_choices);
    top->addWidget(clock);
    top->addWidget(timer1);
    top->addWidget(timer2);
    top->addWidget(serial);
    top->addWidget(lapse);
    top->addLayout(folderRow);
    top->addLayout(buttonRow);
    // The dialog keeps the size its contents ask for, so it follows longer label texts and hidden
    // rows, and the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

// Both timers use this row. The ID arrays run start hour, start minute, stop hour, stop minute,
// and bindMembers, connectRules and FillLabels index them in the same order, so a change here must
// be made there too.
QGroupBox* CameraMenuDialog::buildTimeRow(const TimeRowIds& ids) {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    addSwitch(grid, ids.label, ids.list);
    // Start hour : minute, stop hour : minute.
    grid->addWidget(makeLabel(ids.startLabel), 1, 2);
    // N is deduced from the edits, here 2, and the colon array must then have exactly one entry; a
    // wrong count does not compile. The start fields take columns 3 to 5, the stop label column 6
    // and the stop fields columns 7 to 9.
    addTimeFields(grid, 3, std::array{ids.edits[0], ids.edits[1]},
                  std::array{ids.unitLabels[0], ids.unitLabels[1]}, std::array{ids.colons[0]});
    grid->addWidget(makeLabel(ids.stopLabel), 1, 6);
    addTimeFields(grid, 7, std::array{ids.edits[2], ids.edits[3]},
                  std::array{ids.unitLabels[2], ids.unitLabels[3]}, std::array{ids.colons[1]});
    grid->setColumnStretch(10, 1);
    return group;
}

// Uses row 1 because addTimeFields puts the unit names in row 0, so the switch lines up with the
// numbers below them.
void CameraMenuDialog::addSwitch(QGridLayout* grid, int labelId, int listId) {
    QLabel* label = makeLabel(labelId);
    QComboBox* list = makeCombo(listId);
    label->setBuddy(list);
    grid->addWidget(label, 1, 0);
    grid->addWidget(list, 1, 1);
}

template <size_t N>
void CameraMenuDialog::addTimeFields(QGridLayout* grid, int column, const std::array<int, N>& edits,
                                     const std::array<int, N>& units,
                                     const std::array<int, N - 1>& colons) {
    // Number fields in one row with ":" between them and their unit names above.
    for (size_t i = 0; i < N; ++i) {
        // Every second column is left for a colon: starting at column 3, two fields land in
        // columns 3 and 5 with the colon in 4.
        const int at = column + 2 * int(i);
        QLabel* unit = makeLabel(units[i]);
        unit->setAlignment(Qt::AlignCenter);
        grid->addWidget(unit, 0, at);
        grid->addWidget(makeNumberEdit(edits[i], 2), 1, at);
        // The last field has no colon after it, hence N - 1 colon IDs for N fields.
        if (i + 1 < N) {
            QLabel* colon = makeLabel(colons[i]);
            // The text is set here because a colon needs no translation; FillLabels does not touch
            // these labels.
            colon->setText(QStringLiteral(":"));
            grid->addWidget(colon, 1, at + 1);
        }
    }
}

// The bindings hold the addresses of m_form's members. The form may be overwritten as a whole, as
// onDefault does, but it must stay the same object for as long as the bindings are used.
void CameraMenuDialog::bindMembers() {
    const auto edit = [this](int id) { return control<QLineEdit>(id); };
    const auto& t1 = m_ids.timer1.edits;
    const auto& t2 = m_ids.timer2.edits;
    bindInt(edit(m_ids.videoLengthEdit), &m_form.videoLength, kVideoLengthRange);
    bindInt(edit(m_ids.intervalEdit), &m_form.interval, kIntervalRange);
    // The lapse fields run hour, minute, second. Seconds use the minute range, as both have the
    // same limits.
    bindInt(edit(m_ids.lapseEdits[1]), &m_form.lapseMinute, kMinuteRange);
    bindInt(edit(m_ids.lapseEdits[2]), &m_form.lapseSecond, kMinuteRange);
    bindInt(edit(m_ids.lapseEdits[0]), &m_form.lapseHour, kHourRange);
    bindInt(edit(t1[3]), &m_form.timer1StopMinute, kMinuteRange);
    bindInt(edit(t1[2]), &m_form.timer1StopHour, kHourRange);
    bindInt(edit(t1[0]), &m_form.timer1StartHour, kHourRange);
    bindInt(edit(t1[1]), &m_form.timer1StartMinute, kMinuteRange);
    bindText(edit(m_ids.clockEdit), &m_form.clockText, 0);
    bindText(edit(m_ids.folderEdit), &m_form.folder, 0);
    bindInt(edit(t2[3]), &m_form.timer2StopMinute, kMinuteRange);
    bindInt(edit(t2[2]), &m_form.timer2StopHour, kHourRange);
    bindInt(edit(t2[1]), &m_form.timer2StartMinute, kMinuteRange);
    bindInt(edit(t2[0]), &m_form.timer2StartHour, kHourRange);
}

// The rules listen to textEdited and activated, which Qt emits for user actions but not for
// setText or setCurrentIndex. That lets a rule change a control without starting itself again.
void CameraMenuDialog::connectRules() {
    const auto onEdit = [this](int id, auto rule) {
        connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, rule);
    };
    onEdit(m_ids.videoLengthEdit, [this] { videoLengthRule(); });
    onEdit(m_ids.intervalEdit, [this] { intervalRule(); });
    const std::pair<int, int*> hours[] = {
        {m_ids.timer1.edits[0], &m_form.timer1StartHour},
        {m_ids.timer1.edits[2], &m_form.timer1StopHour},
        {m_ids.timer2.edits[0], &m_form.timer2StartHour},
        {m_ids.timer2.edits[2], &m_form.timer2StopHour},
        {m_ids.lapseEdits[0], &m_form.lapseHour},
    };
    // The pointer is copied into the lambda under its own name because not every C++ standard lets
    // a lambda capture a structured binding directly. It points into m_form, so it stays valid
    // after this table is gone.
    for (const auto& [id, value] : hours)
        onEdit(id, [this, value = value] { limitRule(value, kHourRange); });
    const std::pair<int, int*> minutes[] = {
        {m_ids.timer1.edits[1], &m_form.timer1StartMinute},
        {m_ids.timer1.edits[3], &m_form.timer1StopMinute},
        {m_ids.timer2.edits[1], &m_form.timer2StartMinute},
        {m_ids.timer2.edits[3], &m_form.timer2StopMinute},
        {m_ids.lapseEdits[1], &m_form.lapseMinute},
        {m_ids.lapseEdits[2], &m_form.lapseSecond},
    };
    for (const auto& [id, value] : minutes)
        onEdit(id, [this, value = value] { limitRule(value, kMinuteRange); });

    // activated also passes the chosen index. The handlers take no argument, so Qt drops it and
    // they read the list themselves.
    const auto onChoice = [this](int id, auto handler) {
        connect(control<QComboBox>(id), &QComboBox::activated, this, handler);
    };
    onChoice(m_ids.intervalUnitList, [this] { intervalUnitRule(); });
    onChoice(m_ids.mode.list, [this] { ExchangeData(true); });
    onChoice(m_ids.imageSize.list, [this] { ExchangeData(true); });
    // These four lists switch other fields on or off, so a choice in them must refresh the locks.
    for (int id : {m_ids.timer1.list, m_ids.timer2.list, m_ids.lapseList, m_ids.serialList})
        onChoice(id, [this] { switchRule(); });
    // A new date format captures the time again as well as changing its text, so a clock typed by
    // hand is replaced.
    onChoice(m_ids.dateFormat.list, [this] { ShowClock(); });

    connect(control<QPushButton>(m_ids.getTimeButton), &QPushButton::clicked, this,
            &CameraMenuDialog::ShowClock);
    connect(control<QPushButton>(m_ids.folderButton), &QPushButton::clicked, this,
            [this] { SelectFolder(&m_form.folder); });
    connect(control<QPushButton>(m_ids.defaultButton), &QPushButton::clicked, this,
            &CameraMenuDialog::onDefault);
    connect(control<QPushButton>(m_ids.generateButton), &QPushButton::clicked, this,
            &CameraMenuDialog::OnOK);
    connect(control<QPushButton>(m_ids.exitButton), &QPushButton::clicked, this,
            &CameraMenuDialog::reject);
}

// Gives each list its items and selects the entry m_form holds. The selection is passed along with
// the items because an index has no meaning until the list is filled.
void CameraMenuDialog::FillOptions() {
    const auto fill = [this](int id, const QStringList& items, int selection) {
        setComboItems(control<QComboBox>(id), items, selection);
    };
    // The two lists run in opposite order, so an index means different things: the timers and the
    // serial number are on at index 1, the time lapse at index 0. updateLocks depends on this.
    const QString offOn = QStringLiteral("camera.off_on");
    const QString onOff = QStringLiteral("camera.on_off");
    fill(m_ids.mode.list,
         firstOptions(QStringLiteral("camera.mode_list"), m_layout.cameraModeCount),
         m_form.cameraMode);
    fill(m_ids.imageSize.list, m_layout.imageSizes, m_form.imageSize);
    fill(m_ids.videoSize.list, m_layout.videoSizes, m_form.videoSize);
    fill(m_ids.pictureNo.list, localOptions(QStringLiteral("camera.picture_list"), g_nLanguage),
         m_form.pictureNo);
    fill(m_ids.timeStamp.list, localOptions(onOff, g_nLanguage), m_form.timeStamp);
    fill(m_ids.sensorLevel.list, localOptions(QStringLiteral("camera.sensor_list"), g_nLanguage),
         m_form.sensorLevel);
    if (m_layout.hasSidePir)
        fill(m_ids.sidePir.list, localOptions(offOn, g_nLanguage), m_form.sidePir);
    fill(m_ids.intervalUnitList, localOptions(QStringLiteral("camera.interval_unit"), g_nLanguage),
         m_form.intervalUnit);
    // Looked up with a null check because the list is built only for some layouts. Where it is
    // built but hidden it is filled all the same, as currentForm reads its selection.
    if (auto* sdCycle = control<QComboBox>(m_ids.sdCycle.list))
        setComboItems(sdCycle, localOptions(offOn, g_nLanguage), m_form.sdCycle);
    if (m_layout.hasBeepSound)
        fill(m_ids.beepSound.list, localOptions(offOn, g_nLanguage), m_form.beepSound);
    fill(m_ids.timer1.list, localOptions(offOn, g_nLanguage), m_form.timer1);
    fill(m_ids.timer2.list, localOptions(offOn, g_nLanguage), m_form.timer2);
    fill(m_ids.serialList, localOptions(offOn, g_nLanguage), m_form.serialNo);
    // The form stores each serial digit as an index into serialCharacters(), not as the character
    // itself.
    for (size_t i = 0; i < 4; ++i)
        fill(m_ids.serialDigits[i], serialCharacters(), m_form.serialDigits[i]);
    fill(m_ids.lapseList, localOptions(onOff, g_nLanguage), m_form.timeLapse);
    fill(m_ids.dateFormat.list,
         localOptions(QStringLiteral("camera.date_format_list"), g_nLanguage), m_form.dateFormat);
}

void CameraMenuDialog::FillLabels() {
    // An ID without a label in this dialog is passed over.
    const auto label = [this](int id, const char* key) {
        if (auto* widget = control<QLabel>(id))
            setLabelText(widget, text(key));
    };
    label(m_ids.mode.label, "camera.mode");
    label(m_ids.imageSize.label, "camera.image_size");
    label(m_ids.videoSize.label, "camera.video_size");
    label(m_ids.pictureNo.label, "camera.picture_no");
    label(m_ids.timeStamp.label, "camera.time_stamp");
    label(m_ids.sensorLevel.label, "camera.sensor_level");
    if (m_layout.hasSidePir)
        label(m_ids.sidePir.label, "camera.side_pir");
    label(m_ids.videoLengthLabel, "camera.video_length");
    label(m_ids.videoLengthUnit, "camera.second");
    label(m_ids.intervalLabel, "camera.interval");
    label(m_ids.dateFormat.label, "camera.date_format");
    if (m_layout.hasSdCycle)
        label(m_ids.sdCycle.label, "camera.sd_cycle");
    if (m_layout.hasBeepSound)
        label(m_ids.beepSound.label, "camera.beep_sound");
    label(m_ids.clockLabel, "camera.set_clock");
    // Only a layout that asks for it numbers the first timer. Both timer labels must be set before
    // the loop below, which reads their text back.
    label(m_ids.timer1.label, m_layout.timer1LabelNumbered ? "camera.timer1" : "camera.timer");
    label(m_ids.timer2.label, "camera.timer2");
    for (const TimeRowIds* row : {&m_ids.timer1, &m_ids.timer2}) {
        label(row->startLabel, "camera.start");
        label(row->stopLabel, "camera.stop");
        label(row->unitLabels[0], "camera.hour");
        label(row->unitLabels[1], "camera.minute");
        label(row->unitLabels[2], "camera.hour");
        label(row->unitLabels[3], "camera.minute");
        // Both timers have the same unit names, so each field's accessible name starts with its
        // row's label: the row name, a colon, then for example the words for start and hour.
        const QString rowName = control<QLabel>(row->label)->text();
        const QString parts[] = {text("camera.start") + QLatin1Char(' ') + text("camera.hour"),
                                 text("camera.start") + QLatin1Char(' ') + text("camera.minute"),
                                 text("camera.stop") + QLatin1Char(' ') + text("camera.hour"),
                                 text("camera.stop") + QLatin1Char(' ') + text("camera.minute")};
        for (size_t i = 0; i < 4; ++i)
            control<QLineEdit>(row->edits[i])
                ->setAccessibleName(rowName + QStringLiteral(": ") + parts[i]);
    }
    label(m_ids.serialLabel, "camera.serial_no");
    // The digits have no visible label of their own, so each gets a spoken name, counted from 1
    // for the user.
    for (size_t i = 0; i < 4; ++i)
        control<QComboBox>(m_ids.serialDigits[i])
            ->setAccessibleName(text("camera.serial_digit_name").arg(i + 1));
    label(m_ids.lapseLabel, "camera.time_lapse");
    const char* lapseUnits[] = {"camera.hour", "camera.minute", "camera.second"};
    for (size_t i = 0; i < 3; ++i) {
        label(m_ids.lapseUnits[i], lapseUnits[i]);
        control<QLineEdit>(m_ids.lapseEdits[i])
            ->setAccessibleName(text("camera.time_lapse") + QStringLiteral(": ") +
                                text(lapseUnits[i]));
    }
    control<QLineEdit>(m_ids.intervalEdit)->setAccessibleName(text("camera.interval"));
    control<QComboBox>(m_ids.intervalUnitList)
        ->setAccessibleName(text("camera.interval_unit_name"));
    const std::pair<int, const char*> buttons[] = {{m_ids.getTimeButton, "camera.get_time"},
                                                   {m_ids.defaultButton, "camera.default"},
                                                   {m_ids.generateButton, "common.generate"},
                                                   {m_ids.exitButton, "common.exit"},
                                                   {m_ids.folderButton, "common.select"}};
    for (const auto& [id, key] : buttons)
        control<QPushButton>(id)->setText(text(key));
    control<QLineEdit>(m_ids.folderEdit)->setAccessibleName(text("common.folder_name"));
}

// Hiding leaves the list in place, so its selection can still be read and set by ID.
void CameraMenuDialog::ArrangeLayout() {
    control<QLabel>(m_ids.sdCycle.label)->hide();
    control<QComboBox>(m_ids.sdCycle.list)->hide();
}

// Starts from m_form, so numbers, clock and folder are as of the last exchange, and then replaces
// the selections with what the lists show. A caller that needs the numbers just typed must call
// ExchangeData(true) first.
CameraForm CameraMenuDialog::currentForm() const {
    CameraForm form = m_form;
    // A list this dialog does not have counts as index 0; one with nothing selected gives -1.
    const auto selection = [this](int id) {
        const auto* combo = control<QComboBox>(id);
        return combo ? combo->currentIndex() : 0;
    };
    form.cameraMode = selection(m_ids.mode.list);
    form.imageSize = selection(m_ids.imageSize.list);
    form.videoSize = selection(m_ids.videoSize.list);
    form.pictureNo = selection(m_ids.pictureNo.list);
    form.timeStamp = selection(m_ids.timeStamp.list);
    form.sensorLevel = selection(m_ids.sensorLevel.list);
    // Without the row, the value the form already had is kept instead of the 0 that `selection`
    // would return.
    form.sidePir = m_layout.hasSidePir ? selection(m_ids.sidePir.list) : m_form.sidePir;
    form.intervalUnit = selection(m_ids.intervalUnitList);
    form.dateFormat = selection(m_ids.dateFormat.list);
    form.sdCycle = selection(m_ids.sdCycle.list);
    form.beepSound = m_layout.hasBeepSound ? selection(m_ids.beepSound.list) : m_form.beepSound;
    form.timer1 = selection(m_ids.timer1.list);
    form.timer2 = selection(m_ids.timer2.list);
    form.serialNo = selection(m_ids.serialList);
    for (size_t i = 0; i < 4; ++i)
        form.serialDigits[i] = selection(m_ids.serialDigits[i]);
    form.timeLapse = selection(m_ids.lapseList);
    return form;
}

// Sets the lists only. Since setCurrentIndex does not emit activated, no rule runs, and the caller
// has to refresh the locks and the edit fields itself.
void CameraMenuDialog::applySelections(const CameraForm& form) {
    const auto select = [this](int id, int index) {
        if (auto* combo = control<QComboBox>(id))
            combo->setCurrentIndex(index);
    };
    select(m_ids.mode.list, form.cameraMode);
    select(m_ids.imageSize.list, form.imageSize);
    select(m_ids.videoSize.list, form.videoSize);
    select(m_ids.pictureNo.list, form.pictureNo);
    select(m_ids.timeStamp.list, form.timeStamp);
    select(m_ids.sensorLevel.list, form.sensorLevel);
    if (m_layout.hasSidePir)
        select(m_ids.sidePir.list, form.sidePir);
    select(m_ids.intervalUnitList, form.intervalUnit);
    select(m_ids.dateFormat.list, form.dateFormat);
    select(m_ids.sdCycle.list, form.sdCycle);
    if (m_layout.hasBeepSound)
        select(m_ids.beepSound.list, form.beepSound);
    select(m_ids.timer1.list, form.timer1);
    select(m_ids.timer2.list, form.timer2);
    select(m_ids.serialList, form.serialNo);
    for (size_t i = 0; i < 4; ++i)
        select(m_ids.serialDigits[i], form.serialDigits[i]);
    select(m_ids.lapseList, form.timeLapse);
}

// Derives the locks from the lists as shown, not from m_form, so the lists must hold their new
// selection before this is called.
void CameraMenuDialog::updateLocks() {
    const auto setReadOnly = [this](const auto& ids, bool readOnly) {
        for (int id : ids)
            setFieldLocked(control<QLineEdit>(id), readOnly);
    };
    const auto selection = [this](int id) { return control<QComboBox>(id)->currentIndex(); };
    // With index 0 the timer is off; -1, nothing selected, is treated the same, so the fields open
    // only for a definite choice.
    setReadOnly(m_ids.timer1.edits, selection(m_ids.timer1.list) <= 0);
    setReadOnly(m_ids.timer2.edits, selection(m_ids.timer2.list) <= 0);
    // Here index 0 means on, so every other index locks the fields, -1 included.
    setReadOnly(m_ids.lapseEdits, selection(m_ids.lapseList) != 0);
    const bool serialOn = selection(m_ids.serialList) > 0;
    for (int id : m_ids.serialDigits)
        control<QComboBox>(id)->setEnabled(serialOn);
}

// Serves both Get Time and a change of the date format. The captured clock is stored in either
// case, its text only when a format is selected.
void CameraMenuDialog::ShowClock() {
    const int format = control<QComboBox>(m_ids.dateFormat.list)->currentIndex();
    m_form.clock = CaptureClock(services().clock->now());
    if (format >= 0)
        m_form.clockText = formatClock(m_form.clock, format);
    // Writes back all bound fields, not just the clock. The numbers are current by then, since
    // typing in any number field runs a rule that reads the fields.
    ExchangeData(false);
}

// `value` must point into m_form, or the write-back would not show the correction. When the number
// is already right the fields are left alone, so the user can go on typing undisturbed.
void CameraMenuDialog::correctAfterExchange(int* value, int corrected) {
    if (*value == corrected)
        return;
    *value = corrected;
    ExchangeData(false);
}

// The field must be read first; otherwise the rule would judge the number from before the
// keystroke.
void CameraMenuDialog::videoLengthRule() {
    ExchangeData(true);
    correctAfterExchange(&m_form.videoLength, correctedVideoLength(m_form.videoLength));
}

void CameraMenuDialog::intervalRule() {
    ExchangeData(true);
    // The permitted interval depends on the unit, which is taken from the list because the
    // selection is not part of the exchange.
    const int unit = control<QComboBox>(m_ids.intervalUnitList)->currentIndex();
    correctAfterExchange(&m_form.interval, correctedInterval(m_form.interval, unit));
}

// Choosing another unit can put an unchanged number out of bounds, so the interval is checked
// again under the new unit.
void CameraMenuDialog::intervalUnitRule() {
    const int unit = control<QComboBox>(m_ids.intervalUnitList)->currentIndex();
    ExchangeData(true);
    correctAfterExchange(&m_form.interval, correctedInterval(m_form.interval, unit));
}

// Takes a pointer instead of a number because the value changes inside: it is looked at only after
// ExchangeData has stored what was typed.
void CameraMenuDialog::limitRule(int* value, IntRange range) {
    ExchangeData(true);
    correctAfterExchange(value, correctedTimePart(*value, range));
}

// Reads the fields before the locks change and writes the form back afterwards, so the fields show
// the stored values in their new state.
void CameraMenuDialog::switchRule() {
    ExchangeData(true);
    updateLocks();
    ExchangeData(false);
}

// Writes to m_form.folder, so the caller must have brought that member up to date. An empty result
// from writeCardFile means success; on failure its message is shown in place of `success`.
bool CameraMenuDialog::writeMenu(const QByteArray& bytes, const Message& success) {
    if (auto failure = writeCardFile(m_form.folder, QString::fromLatin1(kMenuFileName), bytes)) {
        showMessage(*failure);
        return false;
    }
    showMessage(success);
    return true;
}

void CameraMenuDialog::OnOK() {
    // The strict exchange can refuse the input; then nothing is written and the dialog stays as it
    // is.
    if (!ExchangeData(true, Strictness::BeforeWriting))
        return;
    // Taken after the exchange, so the checked numbers and the selections shown go into the file
    // together.
    const CameraForm form = currentForm();
    const QByteArray bytes = generateMenuFile(m_layout, form, g_CameraSettings, g_nBeepSound,
                                              {cameraLanguage(), g_nTvMode});
    // The result is not needed: the user has been told either way, and the dialog stays open for
    // another try or another card.
    writeMenu(bytes, menuGeneratedMessage(m_layout.kind));
}

void CameraMenuDialog::onDefault() {
    // The outcome is ignored here, unlike in OnOK, because the reset goes ahead whatever the
    // fields contain.
    ExchangeData(true);
    // The folder the field shows is the one written to, also when typed by hand just now.
    m_form.folder = control<QLineEdit>(m_ids.folderEdit)->text();
    // currentForm copies m_form, so the folder has to be stored before this call to be part of the
    // form the reset starts from.
    const CameraForm reset =
        defaultResetForm(m_layout, currentForm(), wirelessPasswordSetting(*services().preferences));
    // The order matters: updateLocks looks at the lists, so they are set first, and the edit
    // fields are filled last from the new m_form.
    m_form = reset;
    applySelections(reset);
    updateLocks();
    ExchangeData(false);
    // Default also writes the file at once, from the same form the dialog now shows, without
    // waiting for Generate.
    const QByteArray bytes = defaultMenuFile(m_layout, reset, g_CameraSettings, g_nBeepSound,
                                             {cameraLanguage(), g_nTvMode});
    writeMenu(bytes, menuDefaultMessage(m_layout.kind));
}
