// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// A camera file read back: what kind it is, whether the camera would take it, and every
// field under the name of its command-line key.
struct InspectedField {
    QString key;
    QJsonValue value; // a list position, a number or a text
    QString text;     // the English entry of a list position, when known
    bool secret = false;
};

struct InspectedFile {
    QString path;
    QString kind; // "menu.dat", "setup.dat", "smtp.dat"; empty when not recognised
    QString form; // menu.dat: "settings" or "factory"; smtp.dat: its header variant
    bool valid = false;
    QString problem; // why the file is not valid
    QList<InspectedField> fields;
};

// A file's kind, and what every reader tells of it: whether the camera takes it and why not.
template <typename Reading>
InspectedFile inspectedFileOf(const char* kind, const Reading& reading) {
    InspectedFile file;
    file.kind = QString::fromLatin1(kind);
    file.valid = reading.valid;
    file.problem = reading.problem;
    return file;
}

InspectedField numberField(const QString& key, int value, const QString& text = QString());
// A list position; `options` empty when the list depends on a model that is not known.
InspectedField listField(const QString& key, int index, const QStringList& options);
InspectedField textField(const QString& key, const QString& text, bool secret = false);
