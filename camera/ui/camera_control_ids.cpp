// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_control_ids.h"

#include <cstring>
#include <utility>

// Supplies the control numbers of a camera dialog: the full set for a family, the order its fields
// are exchanged in, and the controls of one grid cell. The set starts from the struct's defaults,
// and a family replaces only the rows it numbers differently. The other two functions work from
// that set, so they follow a family's changes.
CameraControlIds cameraControlIds(CameraDialogKind kind) {
    CameraControlIds ids;
    if (kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380) {
        ids.beepSound = {1041, 1042};
        ids.sdCycle = {1045, 1046};
        // The second timer's default label and first field are 1041 and 1042, which the beep row
        // uses here, so the timer has to move.
        ids.timer2 = {
            1047,        1052, 1061, 1063, {1048, 1049, 1050, 1051}, {1121, 1125, 1120, 1124},
            {1156, 1157}};
        ids.timer1.unitLabels = {1118, 1122, 1119, 1123};
    }
    if (kind == CameraDialogKind::B450) {
        // The default SD cycle and side PIR numbers overlap the latitude row's 1012, 1051 and
        // 1052, so these rows get others.
        ids.sdCycle = {1050, 1081};
        ids.sidePir = {1136, 1028};
    }
    return ids;
}

QList<int> exchangeOrder(const CameraControlIds& ids, CameraDialogKind kind) {
    const auto& timer1 = ids.timer1.edits;
    const auto& timer2 = ids.timer2.edits;
    const auto& lapse = ids.lapseEdits;
    // The time lapse goes minute, second, hour, and timer 1 stop minute, stop hour, start hour,
    // start minute. Sorting them would change which of two wrong values is reported.
    QList<int> order{ids.videoLengthEdit, ids.intervalEdit, lapse[1],  lapse[2], lapse[0],
                     timer1[3],           timer1[2],        timer1[0], timer1[1]};
    // The B450 reads its position between timer 1 and the clock.
    if (kind == CameraDialogKind::B450) {
        for (const AngleRowIds* row : {&ids.position.longitude, &ids.position.latitude}) {
            for (int edit : row->edits)
                order << edit;
        }
    }
    order << ids.clockEdit << ids.folderEdit << timer2[3] << timer2[2];
    // The timer 2 start fields: the C140 and C380 dialogs read the hour first, as for timer 1.
    if (kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380)
        order << timer2[0] << timer2[1];
    else
        order << timer2[1] << timer2[0];
    return order;
}

GridCellIds gridCellIds(const CameraControlIds& ids, const char* fieldKey) {
    const auto list = [](const ChoiceRowIds& row) { return GridCellIds{row.label, row.list}; };
    const std::pair<const char*, GridCellIds> cells[] = {
        {"mode", list(ids.mode)},
        {"image-size", list(ids.imageSize)},
        {"video-size", list(ids.videoSize)},
        {"pictures", list(ids.pictureNo)},
        {"time-stamp", list(ids.timeStamp)},
        {"sensor-level", list(ids.sensorLevel)},
        {"side-pir", list(ids.sidePir)},
        {"video-length", {ids.videoLengthLabel, ids.videoLengthEdit, ids.videoLengthUnit}},
        {"interval-unit", {ids.intervalLabel, ids.intervalUnitList}},
        {"interval", {0, ids.intervalEdit}},
        {"date-format", list(ids.dateFormat)},
        {"sd-cycle", list(ids.sdCycle)},
        {"beep", list(ids.beepSound)},
    };
    // Keys are compared by their text, not by pointer. An unknown key stops a debug build;
    // otherwise it gives a cell of zeros.
    for (const auto& [key, cell] : cells) {
        if (std::strcmp(key, fieldKey) == 0)
            return cell;
    }
    Q_ASSERT_X(false, "gridCellIds", fieldKey);
    return {};
}
