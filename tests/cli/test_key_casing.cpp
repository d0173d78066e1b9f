// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "common/catalogue.h"
#include "fixtures/cli_runner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// A setting's key is taken in any case, from --set and from a settings file (a profile) alike,
// for every kind of value a key holds: a key spelt "MODE" or "Time-Lapse-Period" sets the same
// value as its lower-case spelling, and never passes unnoticed as a key that sets nothing.
class TestKeyCasing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void keyInAnyCase_data();
    void keyInAnyCase();
};

namespace {
struct KeyedValue {
    const char* kind; // the kind of value, for the row's name
    QString command;
    int model = 0;
    QString key;
    QString value;
    QString otherValue;    // a value that writes another file
    QStringList alongside; // what makes the value count (a switch that turns it on)
    bool number = false;   // a settings file gives it as a JSON number
};

int firstCameraModel(bool CameraLayout::*feature) {
    for (int model = 1; model <= kModelCount; ++model) {
        if (cameraLayoutForModel(model).*feature)
            return model;
    }
    return 0;
}

int firstModelWith(bool ModelInfo::*module) {
    for (int model = 1; model <= kModelCount; ++model) {
        if (modelInfo(model).*module)
            return model;
    }
    return 0;
}

QList<KeyedValue> keyedValues() {
    const int positions = firstCameraModel(&CameraLayout::hasCoordinates);
    const int wireless = firstCameraModel(&CameraLayout::hasWirelessPassword);
    const int mms = firstModelWith(&ModelInfo::mmsEnabled);
    const int smtp = firstModelWith(&ModelInfo::smtpEnabled);
    const QString menu = QStringLiteral("menu");
    const QStringList usualMms{QStringLiteral("email=cam@example.org")};
    const QStringList usualSmtp{QStringLiteral("port=25"), QStringLiteral("sender=cam@example.org"),
                                QStringLiteral("sender-password=pw1234"),
                                QStringLiteral("recipient=me@example.org")};
    return {
        {"list",
         menu,
         1,
         QStringLiteral("mode"),
         QStringLiteral("VIDEO"),
         QStringLiteral("camera"),
         {},
         false},
        {"count",
         menu,
         1,
         QStringLiteral("pictures"),
         QStringLiteral("3"),
         QStringLiteral("2"),
         {},
         true},
        {"number",
         menu,
         1,
         QStringLiteral("video-length"),
         QStringLiteral("25"),
         QStringLiteral("26"),
         {},
         true},
        {"time",
         menu,
         1,
         QStringLiteral("timer1-start"),
         QStringLiteral("06:30"),
         QStringLiteral("06:31"),
         {QStringLiteral("timer1=on")},
         false},
        {"time with seconds",
         menu,
         1,
         QStringLiteral("time-lapse-period"),
         QStringLiteral("01:02:03"),
         QStringLiteral("01:02:04"),
         {QStringLiteral("time-lapse=on")},
         false},
        {"angle",
         menu,
         positions,
         QStringLiteral("latitude"),
         QStringLiteral("N45:06:07"),
         QStringLiteral("N45:06:08"),
         {},
         false},
        {"serial",
         menu,
         1,
         QStringLiteral("serial"),
         QStringLiteral("AB12"),
         QStringLiteral("AB13"),
         {QStringLiteral("serial-number=on")},
         false},
        {"digits",
         menu,
         wireless,
         QStringLiteral("wireless-password"),
         QStringLiteral("0907"),
         QStringLiteral("0908"),
         {QStringLiteral("wireless-password-switch=on")},
         false},
        {"text",
         QStringLiteral("mms"),
         mms,
         QStringLiteral("email"),
         QStringLiteral("ranger@example.org"),
         QStringLiteral("warden@example.org"),
         {},
         false},
        {"phone", QStringLiteral("mms"), mms, QStringLiteral("phone"),
         QStringLiteral("01701234567"), QStringLiteral("01701234568"), usualMms, false},
        {"text", QStringLiteral("smtp"), smtp, QStringLiteral("server"),
         QStringLiteral("smtp.example.org"), QStringLiteral("mail.example.org"), usualSmtp, false},
    };
}

// The spellings a user may give a key: as documented, in capitals, with capital initials and
// in alternating case.
QStringList spellings(const QString& key) {
    QString initials = key;
    QString alternating = key;
    for (qsizetype index = 0; index < key.size(); ++index) {
        if (index == 0 || key.at(index - 1) == QLatin1Char('-'))
            initials[index] = key.at(index).toUpper();
        if (index % 2 == 1)
            alternating[index] = key.at(index).toUpper();
    }
    return {key, key.toUpper(), initials, alternating};
}

QString fileOf(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("menu.dat");
    return command == QLatin1String("mms") ? QStringLiteral("setup.dat")
                                           : QStringLiteral("smtp.dat");
}

QStringList clockOf(const QString& command) {
    if (command != QLatin1String("menu"))
        return {};
    return {QStringLiteral("--clock"), QStringLiteral("2016-03-05T14:07:09")};
}

// The file written with `alongside` on --set and `key` set to `value` in a settings file.
QByteArray writtenFromProfile(const KeyedValue& row, const QString& key, const QString& value) {
    QTemporaryDir folder;
    QJsonObject profile;
    profile.insert(key, row.number ? QJsonValue(value.toInt()) : QJsonValue(value));
    const QString path = folder.filePath(QStringLiteral("profile.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(profile).toJson());
    file.close();
    return writtenByCommandLine(row.command, row.model, row.alongside, fileOf(row.command),
                                clockOf(row.command) +
                                    QStringList{QStringLiteral("--settings"), path});
}

QByteArray writtenFromSet(const KeyedValue& row, const QString& key, const QString& value) {
    return writtenByCommandLine(row.command, row.model,
                                row.alongside + QStringList{key + QLatin1Char('=') + value},
                                fileOf(row.command), clockOf(row.command));
}
} // namespace

void TestKeyCasing::keyInAnyCase_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("fromProfile");
    const QList<KeyedValue> rows = keyedValues();
    for (int row = 0; row < rows.size(); ++row) {
        const KeyedValue& value = rows.at(row);
        QVERIFY2(value.model > 0, value.kind);
        for (const QString& spelling : spellings(value.key)) {
            for (const bool fromProfile : {false, true})
                QTest::addRow("%s %s, %s, %s", qPrintable(value.command), value.kind,
                              qPrintable(spelling), fromProfile ? "profile" : "--set")
                    << row << spelling << fromProfile;
        }
    }
}

void TestKeyCasing::keyInAnyCase() {
    QFETCH(int, row);
    QFETCH(QString, spelling);
    QFETCH(bool, fromProfile);
    const KeyedValue value = keyedValues().at(row);
    const auto written = fromProfile ? writtenFromProfile : writtenFromSet;

    const QByteArray expected = written(value, value.key, value.value);
    const QByteArray other = written(value, value.key, value.otherValue);
    QVERIFY(!expected.isEmpty());
    // The value is in the file: a key that set nothing would write the same for both.
    QVERIFY(expected != other);
    QCOMPARE(written(value, spelling, value.value), expected);
}

QTEST_GUILESS_MAIN(TestKeyCasing)
#include "test_key_casing.moc"
