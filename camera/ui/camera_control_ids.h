// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"

#include <QList>
#include <array>

// Control IDs of a camera dialog's rows. The families share most of them; the rows they lay out
// differently (second timer, SD cycle, beep) carry other IDs per family.
struct TimeRowIds {
    int label;
    int list;
    int startLabel;
    int stopLabel;
    std::array<int, 4> edits;      // start hour, start minute, stop hour, stop minute
    std::array<int, 4> unitLabels; // above the four edits: hour, minute, hour, minute
    std::array<int, 2> colons;
};

struct ChoiceRowIds {
    int label;
    int list;
};

// A longitude or latitude row: its direction list and degree, minute and second fields.
struct AngleRowIds {
    int label;
    int list;
    std::array<int, 3> edits;
};

struct PositionIds {
    int title = 1080;
    int directionHead = 1076;
    std::array<int, 3> unitHeads{1077, 1078, 1079}; // degree, minute, second
    AngleRowIds longitude{1054, 1055, {1056, 1058, 1071}};
    AngleRowIds latitude{1012, 1049, {1051, 1052, 1053}};
};

struct WirelessPasswordIds {
    int label = 1012;
    int list = 1049;
    int edit = 1028;
};

struct CameraControlIds {
    ChoiceRowIds mode{1004, 1013};
    ChoiceRowIds imageSize{1005, 1014};
    ChoiceRowIds videoSize{1006, 1015};
    ChoiceRowIds pictureNo{1007, 1016};
    ChoiceRowIds timeStamp{1011, 1026};
    ChoiceRowIds sensorLevel{1010, 1027};
    ChoiceRowIds sidePir{1012, 1028};
    ChoiceRowIds dateFormat{1043, 1044};
    ChoiceRowIds sdCycle{1051, 1052};
    ChoiceRowIds beepSound{1041, 1042};
    int videoLengthLabel = 1008;
    int videoLengthEdit = 1002;
    int videoLengthUnit = 1144;
    int intervalLabel = 1009;
    int intervalUnitList = 1029;
    int intervalEdit = 1003;
    int clockLabel = 1018;
    int clockEdit = 1030;
    int getTimeButton = 1031;
    TimeRowIds timer1{
        1019, 1025, 1059, 1060, {1017, 1022, 1023, 1024}, {1118, 1122, 1120, 1123}, {1154, 1155}};
    TimeRowIds timer2{
        1041, 1048, 1061, 1063, {1042, 1045, 1046, 1047}, {1119, 1124, 1121, 1125}, {1156, 1157}};
    int serialLabel = 1021;
    int serialList = 1032;
    std::array<int, 4> serialDigits{1034, 1035, 1036, 1037};
    int lapseLabel = 1020;
    int lapseList = 1033;
    std::array<int, 3> lapseEdits{1038, 1039, 1040}; // hour, minute, second
    std::array<int, 3> lapseUnits{1126, 1127, 1128};
    std::array<int, 2> lapseColons{1158, 1159};
    PositionIds position;         // B450 only
    WirelessPasswordIds wireless; // A270 only
    int folderButton = 1057;
    int folderEdit = 1064;
    int generateButton = 1;
    int defaultButton = 1062;
    int loadButton = 1201;
    int exitButton = 2;
};

CameraControlIds cameraControlIds(CameraDialogKind kind);

// The controls of one cell of the grid of choices: its label (0 for a field joined to the list
// before it), the field's own control and the unit label after a number (0: none).
struct GridCellIds {
    int label = 0;
    int control = 0;
    int unit = 0;
};
GridCellIds gridCellIds(const CameraControlIds& ids, const char* fieldKey);

// The order in which the dialog's data exchange walks its fields, by control ID; the first
// value out of its range in this order is the one reported.
QList<int> exchangeOrder(const CameraControlIds& ids, CameraDialogKind kind);
