#include "camera/ui/choice_grid_section.h"

#include "camera/camera_rules.h"
#include "common/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

ChoiceGridSection::ChoiceGridSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    const CameraControlIds& id = ids();
    addChoice(id.mode);
    addChoice(id.imageSize);
    addChoice(id.videoSize);
    addChoice(id.pictureNo);
    addChoice(id.timeStamp);
    addChoice(id.sensorLevel);
    if (layout().hasSidePir)
        addChoice(id.sidePir);

    auto* videoLength = new QWidget(this);
    auto* videoLengthRow = new QHBoxLayout(videoLength);
    videoLengthRow->setContentsMargins(0, 0, 0, 0);
    QLineEdit* videoLengthEdit = makeNumberEdit(videoLength, id.videoLengthEdit, 2);
    videoLengthRow->addWidget(videoLengthEdit);
    videoLengthRow->addWidget(makeLabel(videoLength, id.videoLengthUnit));
    videoLengthRow->addStretch();
    addCell(id.videoLengthLabel, videoLength, videoLengthEdit);
    videoLength->setFocusProxy(videoLengthEdit);

    auto* interval = new QWidget(this);
    auto* intervalRow = new QHBoxLayout(interval);
    intervalRow->setContentsMargins(0, 0, 0, 0);
    QComboBox* unit = makeCombo(interval, id.intervalUnitList);
    intervalRow->addWidget(unit);
    intervalRow->addWidget(makeNumberEdit(interval, id.intervalEdit, 2));
    intervalRow->addStretch();
    addCell(id.intervalLabel, interval, unit);
    interval->setFocusProxy(unit);

    addChoice(id.dateFormat);
    // The standard dialog always has the SD-cycle list: models without the setting hide it
    // but still write its selection.
    if (layout().hasSdCycle || layout().kind == CameraDialogKind::Standard)
        addChoice(id.sdCycle);
    if (layout().hasBeepSound)
        addChoice(id.beepSound);
    m_grid->setColumnMinimumWidth(2, 16);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(4, 1);
    if (!layout().hasSdCycle) {
        if (auto* label = control<QLabel>(id.sdCycle.label))
            label->hide();
        if (auto* list = control<QComboBox>(id.sdCycle.list))
            list->hide();
    }

    exchange().bindInt(videoLengthEdit, &form().videoLength, kVideoLengthRange);
    exchange().bindInt(control<QLineEdit>(id.intervalEdit), &form().interval, kIntervalRange);
    connectRules();
}

void ChoiceGridSection::addCell(int labelId, QWidget* field, QWidget* named) {
    QLabel* label = makeLabel(this, labelId);
    label->setBuddy(named ? named : field);
    const int row = m_cells / 2;
    const int column = (m_cells % 2) * 3;
    m_grid->addWidget(label, row, column);
    m_grid->addWidget(field, row, column + 1);
    ++m_cells;
}

void ChoiceGridSection::addChoice(const ChoiceRowIds& row) {
    addCell(row.label, makeCombo(this, row.list));
}

void ChoiceGridSection::connectRules() {
    const CameraControlIds& id = ids();
    connect(control<QLineEdit>(id.videoLengthEdit), &QLineEdit::textEdited, this, [this] {
        exchange().save(DataExchange::Strictness::WhileTyping);
        correctAfterTyping(&form().videoLength, correctedVideoLength(form().videoLength));
    });
    const auto intervalRule = [this] {
        const int unit = selection(ids().intervalUnitList);
        exchange().save(DataExchange::Strictness::WhileTyping);
        correctAfterTyping(&form().interval, correctedInterval(form().interval, unit));
    };
    connect(control<QLineEdit>(id.intervalEdit), &QLineEdit::textEdited, this, intervalRule);
    connect(control<QComboBox>(id.intervalUnitList), &QComboBox::activated, this, intervalRule);
    for (int list : {id.mode.list, id.imageSize.list}) {
        connect(control<QComboBox>(list), &QComboBox::activated, this,
                [this] { exchange().save(DataExchange::Strictness::WhileTyping); });
    }
    connect(control<QComboBox>(id.dateFormat.list), &QComboBox::activated, this,
            &ChoiceGridSection::dateFormatChosen);
}

bool ChoiceGridSection::showsSdCycle() const {
    return control<QComboBox>(ids().sdCycle.list) != nullptr;
}

void ChoiceGridSection::fillTexts() {
    const CameraControlIds& id = ids();
    const CameraForm& values = form();
    const auto fill = [this](int list, const QStringList& items, int selected) {
        setComboItems(control<QComboBox>(list), items, selected);
    };
    const auto label = [this](int labelId, const char* key) {
        setLabelText(control<QLabel>(labelId), uiText(key));
    };
    fill(id.mode.list, uiOptions("camera.mode_list").mid(0, layout().cameraModeCount),
         values.cameraMode);
    fill(id.imageSize.list, layout().imageSizes, values.imageSize);
    fill(id.videoSize.list, layout().videoSizes, values.videoSize);
    fill(id.pictureNo.list, uiOptions("camera.picture_list"), values.pictureNo);
    fill(id.timeStamp.list, uiOptions("camera.on_off"), values.timeStamp);
    fill(id.sensorLevel.list, uiOptions("camera.sensor_list"), values.sensorLevel);
    fill(id.intervalUnitList, uiOptions("camera.interval_unit"), values.intervalUnit);
    fill(id.dateFormat.list, uiOptions("camera.date_format_list"), values.dateFormat);
    if (layout().hasSidePir)
        fill(id.sidePir.list, uiOptions("camera.off_on"), values.sidePir);
    if (showsSdCycle())
        fill(id.sdCycle.list, uiOptions("camera.off_on"), values.sdCycle);
    if (layout().hasBeepSound)
        fill(id.beepSound.list, uiOptions("camera.off_on"), values.beepSound);

    label(id.mode.label, "camera.mode");
    label(id.imageSize.label, "camera.image_size");
    label(id.videoSize.label, "camera.video_size");
    label(id.pictureNo.label, "camera.picture_no");
    label(id.timeStamp.label, "camera.time_stamp");
    label(id.sensorLevel.label, "camera.sensor_level");
    if (layout().hasSidePir)
        label(id.sidePir.label, "camera.side_pir");
    label(id.videoLengthLabel, "camera.video_length");
    label(id.videoLengthUnit, "camera.second");
    label(id.intervalLabel, "camera.interval");
    label(id.dateFormat.label, "camera.date_format");
    if (layout().hasSdCycle)
        label(id.sdCycle.label, "camera.sd_cycle");
    if (layout().hasBeepSound)
        label(id.beepSound.label, "camera.beep_sound");
    control<QLineEdit>(id.intervalEdit)->setAccessibleName(uiText("camera.interval"));
    control<QComboBox>(id.intervalUnitList)->setAccessibleName(uiText("camera.interval_unit_name"));
}

void ChoiceGridSection::showSelections(const CameraForm& values) {
    const CameraControlIds& id = ids();
    select(id.mode.list, values.cameraMode);
    select(id.imageSize.list, values.imageSize);
    select(id.videoSize.list, values.videoSize);
    select(id.pictureNo.list, values.pictureNo);
    select(id.timeStamp.list, values.timeStamp);
    select(id.sensorLevel.list, values.sensorLevel);
    if (layout().hasSidePir)
        select(id.sidePir.list, values.sidePir);
    select(id.intervalUnitList, values.intervalUnit);
    select(id.dateFormat.list, values.dateFormat);
    select(id.sdCycle.list, values.sdCycle);
    if (layout().hasBeepSound)
        select(id.beepSound.list, values.beepSound);
}

void ChoiceGridSection::readSelections(CameraForm& values) const {
    const CameraControlIds& id = ids();
    values.cameraMode = selection(id.mode.list);
    values.imageSize = selection(id.imageSize.list);
    values.videoSize = selection(id.videoSize.list);
    values.pictureNo = selection(id.pictureNo.list);
    values.timeStamp = selection(id.timeStamp.list);
    values.sensorLevel = selection(id.sensorLevel.list);
    if (layout().hasSidePir)
        values.sidePir = selection(id.sidePir.list);
    values.intervalUnit = selection(id.intervalUnitList);
    values.dateFormat = selection(id.dateFormat.list);
    // A dialog without the list writes the value no list can change.
    values.sdCycle = showsSdCycle() ? selection(id.sdCycle.list) : 0;
    if (layout().hasBeepSound)
        values.beepSound = selection(id.beepSound.list);
}

int ChoiceGridSection::dateFormat() const {
    return selection(ids().dateFormat.list);
}
