// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "camera/camera_rules.h"
#include "mms/mms_rules.h"

#include <QTest>

// The corrections and locks that the dialogs apply while the user types and the command line
// turns into refusals: the last value a rule keeps and the first it changes.
class TestFieldRules : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Out-of-range values don't go to the nearest limit: a video length of 61 or 0 becomes 10, an
    // interval of 61 becomes 1, and hour 24 or minute 60 becomes 0. Zero is kept for an interval
    // in seconds but turned into 1 for one in minutes, which is why the rows carry a unit.
    void cameraCorrections_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("unit"); // interval unit where it matters
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("video length 1") << "video" << 0 << 1 << 1;
        QTest::newRow("video length 60") << "video" << 0 << 60 << 60;
        QTest::newRow("video length 61") << "video" << 0 << 61 << 10;
        QTest::newRow("video length 0") << "video" << 0 << 0 << 10;
        QTest::newRow("interval 0 seconds") << "interval" << kIntervalUnitSecond << 0 << 0;
        QTest::newRow("interval 60 seconds") << "interval" << kIntervalUnitSecond << 60 << 60;
        QTest::newRow("interval 61 seconds") << "interval" << kIntervalUnitSecond << 61 << 1;
        QTest::newRow("interval 0 minutes") << "interval" << kIntervalUnitMinute << 0 << 1;
        QTest::newRow("interval 1 minute") << "interval" << kIntervalUnitMinute << 1 << 1;
        QTest::newRow("interval 60 minutes") << "interval" << kIntervalUnitMinute << 60 << 60;
        QTest::newRow("interval 61 minutes") << "interval" << kIntervalUnitMinute << 61 << 1;
        QTest::newRow("hour 23") << "hour" << 0 << 23 << 23;
        QTest::newRow("hour 24") << "hour" << 0 << 24 << 0;
        QTest::newRow("minute 59") << "minute" << 0 << 59 << 59;
        QTest::newRow("minute 60") << "minute" << 0 << 60 << 0;
    }
    void cameraCorrections() {
        QFETCH(QString, field);
        QFETCH(int, unit);
        QFETCH(int, typed);
        QFETCH(int, kept);
        int corrected = -1;
        // A field name other than "video" or "interval" ends in the time-part rule, and there
        // anything but "hour" gets the minute range. A new kind of row needs its own branch here,
        // or it is checked against minutes.
        if (field == QLatin1String("video"))
            corrected = correctedVideoLength(typed);
        else if (field == QLatin1String("interval"))
            corrected = correctedInterval(typed, unit);
        else
            corrected = correctedTimePart(typed, field == QLatin1String("hour") ? kHourRange
                                                                                : kMinuteRange);
        QCOMPARE(corrected, kept);
    }

    // 100 falls back to 0 instead of being held at 99.
    void picturesPerDay_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("99") << 99 << 99;
        QTest::newRow("100") << 100 << 0;
    }
    void picturesPerDay() {
        QFETCH(int, typed);
        QFETCH(int, kept);
        QCOMPARE(correctedPicturesPerDay(typed), kept);
    }

    // The second recipient opens at five characters in the first one. Four digits, "0170", leave
    // it closed, and "01701" opens it.
    void recipientsOpen_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("secondOpen");
        QTest::newRow("empty") << 4 << ""
                               << "" << false;
        QTest::newRow("phone of 4") << 4 << "0170"
                                    << "" << false;
        QTest::newRow("phone of 5") << 4 << "01701"
                                    << "" << true;
        QTest::newRow("address of 5") << 4 << ""
                                      << "a@b.c" << true;
        // An address needs both an @ and five characters: "abcde" fails on the first condition,
        // "a@bc" in the next row on the second.
        QTest::newRow("5 characters without @") << 4 << ""
                                                << "abcde" << false;
        QTest::newRow("address of 4") << 4 << ""
                                      << "a@bc" << false;
        // The B381MG-1080P's first fields take a phone number or an address alike.
        QTest::newRow("phone-or-email model, 5 characters") << 17 << ""
                                                            << "01701" << true;
    }
    void recipientsOpen() {
        QFETCH(int, model);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(bool, secondOpen);
        QCOMPARE(secondRecipientOpen(mmsLayoutForModel(model), phone, email), secondOpen);
    }

    void thirdRecipient() {
        QVERIFY(!thirdRecipientOpen(QStringLiteral("0170")));
        QVERIFY(thirdRecipientOpen(QStringLiteral("01701")));
    }

    // The loop starts at 0, one below the first model number, so the layout returned for 0 must
    // also have the flag off.
    void phoneOrEmailOnlyForTheB381() {
        for (int model = 0; model <= kModelCount; ++model)
            QCOMPARE(mmsLayoutForModel(model).phoneOrEmail, model == 17);
    }

    // A position never passes the largest degree value with minutes or seconds, and minutes
    // and seconds stay within 0..59 below it.
    void positionRules_data() {
        // The last two columns belong to two separate rules. The degree rule returns the whole
        // angle and the arc rule a single part, both starting from the typed numbers.
        QTest::addColumn<QList<int>>("typed"); // degrees, minutes, seconds
        QTest::addColumn<int>("maxDegrees");
        QTest::addColumn<QList<int>>("afterDegrees");
        QTest::addColumn<int>("minutesAfterTyping");
        QTest::newRow("0:00:00") << QList<int>{0, 0, 0} << 180 << QList<int>{0, 0, 0} << 0;
        QTest::newRow("179:59:59 stands")
            << QList<int>{179, 59, 59} << 180 << QList<int>{179, 59, 59} << 59;
        QTest::newRow("180 with minutes")
            << QList<int>{180, 1, 0} << 180 << QList<int>{180, 0, 0} << 0;
        // The degree rule cuts 181 to 180 and clears the rest, while the arc rule, given 181
        // degrees, leaves the 30 minutes alone. It returns 0 in the row above, where the typed
        // degrees equal the maximum.
        QTest::newRow("181") << QList<int>{181, 30, 30} << 180 << QList<int>{180, 0, 0} << 30;
        // The degree rule doesn't repair minutes: 60 passes through it unchanged, and the arc rule
        // brings it down to 59.
        QTest::newRow("minutes 60 below the largest")
            << QList<int>{89, 60, 0} << 90 << QList<int>{89, 60, 0} << 59;
        QTest::newRow("negative degrees")
            << QList<int>{-5, 10, 0} << 90 << QList<int>{0, 10, 0} << 10;
        QTest::newRow("negative minutes")
            << QList<int>{10, -1, 0} << 90 << QList<int>{10, -1, 0} << 0;
    }
    void positionRules() {
        QFETCH(QList<int>, typed);
        QFETCH(int, maxDegrees);
        QFETCH(QList<int>, afterDegrees);
        QFETCH(int, minutesAfterTyping);
        const Angle corrected = correctedDegrees({typed[0], typed[1], typed[2]}, maxDegrees);
        // The outer parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE((QList<int>{corrected.degrees, corrected.minutes, corrected.seconds}),
                 afterDegrees);
        // The typed degrees go in here, not the corrected ones, so this result doesn't depend on
        // the call above.
        QCOMPARE(correctedArcPart(typed[1], typed[0], maxDegrees), minutesAfterTyping);
    }
};

// The rules are plain function calls, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestFieldRules)
#include "test_field_rules.moc"
