// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_defaults.h"
#include "camera/menu_file.h"
#include "common/program_settings.h"
#include "fixtures/generated_bytes.h"
#include "fixtures/record_bytes.h"

#include <QTest>
#include <cstring>

namespace {
// Stored in bytes 14 to 19, this clock reads 06 03 05 0e 07 09, since the year is written as its
// distance from 2010. Tests that expect the captured clock spell out those six bytes, so a change
// here has to be made there too.
const ClockReading kClock{2016, 3, 5, 14, 7, 9};
// Language 2 lands in byte 29 and display mode 0 in byte 30. The tests that compare those two
// bytes under this context expect 2 and 0.
const CameraFileContext kEnglish{2, 0};

// Every menu.dat ends in the CRC of bytes 0..49, low byte first, and CR LF.
void verifyFrame(const QByteArray& bytes) {
    // The size comes first because a failed QCOMPARE returns, which keeps the indexing below
    // within the array. It returns from this helper only, not from the calling test, so callers
    // make this their last step.
    QCOMPARE(bytes.size(), 60);
    // The expected checksum is worked out by the fixture's referenceCrc instead of being read back
    // from the builder. Bytes 50 to 55 lie between the summed part and the checksum and are not
    // covered by it.
    const quint16 crc = referenceCrc(bytes, 50);
    QCOMPARE(uchar(bytes[56]), uchar(crc & 0xFF));
    QCOMPARE(uchar(bytes[57]), uchar(crc >> 8));
    QCOMPARE(bytes.mid(58), hex("0d0a"));
}

// Gives the form as the model's dialog starts with it, holding kClock. Tests change single fields
// of it, so whatever they leave alone keeps the model's opening value.
CameraForm opening(int model) {
    return openingForm(cameraLayoutForModel(model), kClock, QStringLiteral("/card"),
                       QString::fromLatin1(kDefaultWirelessPassword));
}

// Pairs the finished bytes with the interval that generateMenuFile hands back, so that one call
// can be checked for both the file and what it passes on.
struct Generated {
    QByteArray bytes;
    int interval = 0; // what the Generate leaves for the next one
};

// Takes the path through generateMenuFile, including its checks of the form, whereas buildMenuFile
// is called directly where a test wants the bytes without them. The earlier interval matters only
// to a form whose unit is -1, so most callers leave it at 0.
Generated generate(int model, const CameraForm& form, int earlierInterval = 0,
                   const CameraFileContext& context = kEnglish) {
    const MenuGeneration generated =
        generateMenuFile(cameraLayoutForModel(model), form, earlierInterval, context);
    return {generatedBytes(generated.file), generated.interval};
}

// A form whose every byte is 0: the video length is stored less one.
CameraForm zeroForm() {
    // Fields not set here rely on the defaults of CameraForm. A new field with a default other
    // than 0 that reaches the file must be cleared here as well, or allZeroForm fails.
    CameraForm form;
    form.sidePir = 0;
    form.dateFormat = 0;
    form.timeLapse = 0;
    form.beepSound = 0;
    form.videoLength = 1;
    // The interval unit keeps its default. Byte 6 is expected to be 0, which a unit of seconds
    // would not give, because seconds are written with 128 added.
    form.interval = 0;
    // Year 2010 is the base and is stored as 0. Month 0 and day 0 are no calendar date, but they
    // are written as they stand.
    form.clock = {2010, 0, 0, 0, 0, 0};
    return form;
}

// `count` bytes from `first`, zero but for the given offset, value pairs.
QByteArray withBytes(int first, int count, const QList<int>& pairs) {
    // Pairs name offsets in the file, and `first` is taken off to index the slice: with first 31,
    // the pair 48, 1 sets index 17. Each offset must lie from `first` to `first` + `count` - 1. A
    // last value without a partner is ignored by the loop condition.
    QByteArray bytes(count, '\0');
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        bytes[pairs[i] - first] = char(pairs[i + 1]);
    return bytes;
}

// A form with a distinct value in every control, for checking where each one lands.
CameraForm distinctForm(int model) {
    // Starting from the opening form gives any field not listed below a valid value for the model.
    // The numbers chosen here are spelled out again in everyFieldLandsAtItsOffset and partly in
    // defaultFile, so they have to change together.
    CameraForm form = opening(model);
    form.cameraMode = 2;
    form.imageSize = 2;
    form.videoSize = 1;
    form.pictureNo = 2;
    form.videoLength = 60;
    form.timeStamp = 1;
    // Unit 1 is minutes, so interval 7 is written as plain 7. With unit 0 the same interval would
    // be written as 135.
    form.intervalUnit = 1;
    form.interval = 7;
    form.sensorLevel = 3;
    form.timer1 = 1;
    // Off in the form, so that a 1 in byte 9 can only come from a family that forces it on.
    form.sidePir = 0;
    form.timeLapse = 0;
    form.lapseHour = 23;
    form.lapseMinute = 58;
    form.lapseSecond = 57;
    form.clock = {2030, 12, 25, 8, 1, 2};
    form.dateFormat = 2;
    // The text must be made after both the clock and the date format are set. The B450 family
    // writes its clock from this text, and a stale one would put the opening clock of 2016 into
    // bytes 14 to 19.
    form.clockText = formatClock(form.clock, form.dateFormat);
    form.timer1StartHour = 5;
    form.timer1StartMinute = 6;
    form.timer1StopHour = 7;
    form.timer1StopMinute = 8;
    form.serialNo = 1;
    // Each entry is an index into the serial characters, not a character code. They are written
    // unchanged, here as 0a 14 1e 23 in bytes 25 to 28.
    form.serialDigits = {10, 20, 30, 35};
    form.timer2 = 1;
    form.timer2StartHour = 9;
    form.timer2StartMinute = 10;
    form.timer2StopHour = 11;
    form.timer2StopMinute = 12;
    form.sdCycle = 1;
    form.beepSound = 0;
    form.longitudeDir = 1;
    form.longitudeDegrees = 179;
    form.longitudeMinutes = 59;
    form.longitudeSeconds = 58;
    form.latitudeDir = 1;
    form.latitudeDegrees = 89;
    form.latitudeMinutes = 59;
    form.latitudeSeconds = 57;
    form.wirelessPassword = QStringLiteral("4321");
    form.wirelessSwitch = 1;
    return form;
}
} // namespace

// Tests the writing side of menu.dat by comparing whole runs of bytes with values spelled out by
// hand. A data function names the models and expected bytes, and the test of the same name builds
// a form, runs it through generate or buildMenuFile and compares. Bytes 0 to 30 and byte 48 have
// the same meaning in all families, while 31 to 47 and 49 to 55 depend on the family, which is why
// many tests split the file at 31. No state passes between tests; an earlier interval is handed in
// as an argument.
class TestMenuFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every byte but the language and display mode comes from the form.
    void allZeroForm_data() {
        QTest::addColumn<int>("model");
        // One model stands for each family: 1 standard, 2 C140, 6 B380, 8 C380, 13 B450 and 14
        // A270.
        for (const int model : {1, 2, 6, 8, 13, 14})
            QTest::addRow("model %d", model) << model;
    }
    void allZeroForm() {
        QFETCH(int, model);
        // Display mode 0x1FE does not fit in a byte. Only its low byte, 0xFE, may reach byte 30,
        // and the upper bit must not spill into byte 31.
        const QByteArray bytes =
            buildMenuFile(cameraLayoutForModel(model), zeroForm(), 0, CameraFileContext{7, 0x1FE});
        // Covers the 56 bytes in front of the checksum. The last four are left to verifyFrame, as
        // their values follow from these.
        QByteArray expected(56, '\0');
        expected[29] = 7;
        expected[30] = char(0xFE);
        // The B380 family has its side PIR always on.
        if (cameraLayoutForModel(model).kind == CameraDialogKind::B380)
            expected[9] = 1;
        QCOMPARE(bytes.left(56).toHex(' '), expected.toHex(' '));
        verifyFrame(bytes);
    }

    // Default of the standard dialog for model 1, English, display mode 0, clock captured at
    // 5 March 2016 14:07:09.
    void standardDefaultWorkedExample() {
        const CameraLayout layout = cameraLayoutForModel(1);
        // The reset keeps the clock of the form it is given but not its sizes: model 1 opens with
        // 0 in bytes 1 and 2, and the reset writes 1 in both.
        const CameraForm reset = defaultResetForm(layout, opening(1), QString());
        const QByteArray bytes = generatedBytes(defaultMenuFile(layout, reset, 0, kEnglish).file);
        QByteArray expected = hex("00010100090001000001010000000603050e0709");
        expected.append(36, '\0');
        expected[29] = 0x02;
        expected[48] = 0x01;
        expected[51] = 0x01;
        // The checksum 0xF0B6 appears low byte first as b6 f0. As it is written out here, this
        // example checks the sum without relying on referenceCrc.
        expected.append(hex("b6f00d0a"));
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    void byte51IsOutsideTheChecksum() {
        CameraForm form = zeroForm();
        form.sidePir = 1;
        QByteArray withPir = buildMenuFile(cameraLayoutForModel(1), form, 0, kEnglish);
        QCOMPARE(withPir[51], char(1));
        QByteArray withoutPir = withPir;
        // Only the copy at 51 is cleared and byte 9 keeps its 1, so the two arrays differ in a
        // single byte. Writing to withoutPir detaches it from the shared data, and withPir keeps
        // its own bytes.
        withoutPir[51] = 0;
        // The checksum has to be worked out anew, otherwise the comparison below would only
        // compare the copied value with itself. A CRC that covered byte 51 would come out
        // different after this change.
        finishMenuBytes(reinterpret_cast<uchar*>(withoutPir.data()));
        QCOMPARE(withPir.mid(56, 2), withoutPir.mid(56, 2));
    }

    // Right after opening, with English and display mode 0, each model writes its opening values.
    void generateRightAfterOpening_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("head");   // bytes 0..13
        QTest::addColumn<QList<int>>("family"); // offset, value of the non-zero bytes 31..55

        // Standard: 48 date format, 51 side PIR. C140 and C380: 31 beep, 48 date format.
        // B450: 48 date format, 51 side PIR. B380 and A270: 48 date format.
        const QList<int> standard{48, 1, 51, 1};
        const QList<int> c140{31, 1, 48, 1};
        const QList<int> dateFormatOnly{48, 1};
        // Turns the hex text into bytes and adds one row, which keeps the table below to one line
        // for each model.
        const auto row = [](const char* name, int model, const char* head,
                            const QList<int>& family) {
            QTest::newRow(name) << model << hex(head) << family;
        };
        // Bytes 1 and 2 are the picture and video size entries and differ most between models. The
        // common part reads 09 for a video length of 10, 01 in byte 6 for an interval of one
        // minute, then the side PIR in byte 9 and the time lapse in byte 10.
        row("model 0", 0, "0001000009000100000101000000", standard);
        row("B140M", 1, "0000000009000100000101000000", standard);
        row("B140MG", 3, "0000000009000100000101000000", standard);
        row("B270MG", 5, "0000000009000100000101000000", standard);
        row("B140MG-1080P", 15, "0001010009000100000101000000", standard);
        row("B270MG-1080P", 16, "0001010009000100000101000000", standard);
        row("C140M", 2, "0000010009000100000101000000", c140);
        row("C140MG", 4, "0000010009000100000101000000", c140);
        row("C270MG", 7, "0000010009000100000101000000", c140);
        row("C381MG side PIR off", 10, "0000010009000100000001000000", c140);
        row("C140M PLUS", 18, "0000010009000100000101000000", c140);
        row("C140MG PLUS", 19, "0000010009000100000101000000", c140);
        row("C380MG", 8, "0000010009000100000001000000", c140);
        row("B380MG", 6, "0000000009000100000101000000", dateFormatOnly);
        row("B381MG", 9, "0000000009000100000101000000", dateFormatOnly);
        row("B450A", 11, "0002010009000100000101000000", standard);
        row("B450WA", 12, "0002010009000100000101000000", standard);
        row("B450MG", 13, "0003010009000100000101000000", standard);
        row("B381MG-1080P side PIR off", 17, "0001010009000100000001000000", dateFormatOnly);
        row("A270", 14, "0001000009000100000001000000", dateFormatOnly);
    }
    void generateRightAfterOpening() {
        QFETCH(int, model);
        QFETCH(QByteArray, head);
        QFETCH(QList<int>, family);
        const QByteArray bytes = generate(model, opening(model)).bytes;
        QCOMPARE(bytes.left(14).toHex(' '), head.toHex(' '));
        // The B450 rows get these bytes from the opening clock text and the other families from
        // the captured clock, so both ways have to agree here.
        QCOMPARE(bytes.mid(14, 6), hex("0603050e0709"));
        // Bytes 20 to 28 hold the timer 1 times, the serial number switch and its four characters,
        // which are all 0 after opening.
        QCOMPARE(bytes.mid(20, 9), QByteArray(9, '\0'));
        QCOMPARE(uchar(bytes[29]), uchar(2));
        QCOMPARE(uchar(bytes[30]), uchar(0));
        QCOMPARE(bytes.mid(31, 25).toHex(' '), withBytes(31, 25, family).toHex(' '));
        verifyFrame(bytes);
    }

    void everyFieldLandsAtItsOffset_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("byte9");
        QTest::addColumn<QList<int>>("family"); // offset, value of the non-zero bytes 31..55
        // Timer 2 and its times fill 31 to 35 and the SD cycle is at 36. Byte 51 is not listed
        // because the side PIR is off in distinctForm.
        QTest::newRow("standard") << 15 << 0
                                  << QList<int>{31, 1, 32, 9, 33, 10, 34, 11, 35, 12, 36, 1, 48, 2};
        // In the C140 and C380 families byte 31 belongs to the beep sound, off here, and the timer
        // 2 times move up to 34 to 37.
        QTest::newRow("C140") << 2 << 0
                              << QList<int>{32, 1, 33, 1, 34, 9, 35, 10, 36, 11, 37, 12, 48, 2};
        QTest::newRow("C380") << 8 << 0
                              << QList<int>{32, 1, 33, 1, 34, 9, 35, 10, 36, 11, 37, 12, 48, 2};
        QTest::newRow("B450") << 13 << 0 << QList<int>{31, 1, 32, 9,  33, 10,  34, 11, 35, 12,
                                                       36, 1, 40, 1,  41, 179, 42, 59, 43, 58,
                                                       44, 1, 45, 89, 46, 59,  47, 57, 48, 2};
        // This form has the side PIR off, yet byte 9 is expected to be 1. The SD cycle is on in
        // the form but has no byte in this family, so 36 stays 0.
        QTest::newRow("B380") << 6 << 1 << QList<int>{31, 1, 32, 9, 33, 10, 34, 11, 35, 12, 48, 2};
        // The digits of the password 4321 take 36 to 39 and the wireless switch takes 40. Byte 36
        // is thus a password digit here and the SD cycle in the standard family.
        QTest::newRow("A270") << 14 << 0 << QList<int>{31, 1,  32, 9,  33, 10, 34, 11, 35, 12, 36,
                                                       4,  37, 3,  38, 2,  39, 1,  40, 1,  48, 2};
    }
    void everyFieldLandsAtItsOffset() {
        QFETCH(int, model);
        QFETCH(int, byte9);
        QFETCH(QList<int>, family);
        const QByteArray bytes =
            generate(model, distinctForm(model), 0, CameraFileContext{5, 0x1FF}).bytes;
        // Follows distinctForm in file order: 3b is the video length 60 less one, 17 3a 39 is the
        // lapse time 23:58:57, and 14 0c 19 08 01 02 is the clock with 2030 as 20. The closing 05
        // ff is the language and the low byte of 0x1FF.
        QByteArray head = hex("020201023b01070301000017"
                              "3a39140c190801020506070801"
                              "0a141e2305ff");
        head[9] = char(byte9);
        QCOMPARE(bytes.left(31).toHex(' '), head.toHex(' '));
        QCOMPARE(bytes.mid(31, 25).toHex(' '), withBytes(31, 25, family).toHex(' '));
        verifyFrame(bytes);
    }

    void interval_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("byte6");
        // Seconds are marked by adding 128, so 30 becomes 158, while 30 minutes stays 30. The 77
        // in the rows without a unit is the earlier interval that the test hands in, written in
        // place of the form's 30.
        QTest::newRow("30 seconds") << 1 << 0 << 30 << 158;
        QTest::newRow("45 seconds") << 1 << 0 << 45 << 173;
        QTest::newRow("0 seconds") << 1 << 0 << 0 << 128;
        QTest::newRow("60 seconds") << 1 << 0 << 60 << 188;
        QTest::newRow("30 minutes") << 1 << 1 << 30 << 30;
        QTest::newRow("60 minutes") << 1 << 1 << 60 << 60;
        QTest::newRow("no unit writes the earlier Generate's interval") << 1 << -1 << 30 << 77;
        QTest::newRow("C140 45 seconds") << 4 << 0 << 45 << 173;
        QTest::newRow("B450 45 seconds") << 13 << 0 << 45 << 173;
        QTest::newRow("B380 30 minutes") << 6 << 1 << 30 << 30;
        QTest::newRow("C380 no unit") << 8 << -1 << 30 << 77;
        QTest::newRow("A270 30 seconds") << 14 << 0 << 30 << 158;
    }
    void interval() {
        QFETCH(int, model);
        QFETCH(int, unit);
        QFETCH(int, interval);
        QFETCH(int, byte6);
        CameraForm form = opening(model);
        form.intervalUnit = unit;
        form.interval = interval;
        const Generated result = generate(model, form, 77);
        QCOMPARE(int(uchar(result.bytes[6])), byte6);
        // The interval handed on is the byte as written, with the 128 for seconds still in it. A
        // later form without a unit can therefore write it unchanged.
        QCOMPARE(result.interval, byte6);
    }

    void clockYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("byte14");
        // Years are held to 2010 to 2031 before 2010 is taken off: 2040 gives 21 and 2005 gives 0.
        // The other clock values are not touched by this limit.
        QTest::newRow("2040 as 2031") << 2040 << 21;
        QTest::newRow("2031") << 2031 << 21;
        QTest::newRow("2016") << 2016 << 6;
        QTest::newRow("2010") << 2010 << 0;
        QTest::newRow("2005 as 2010") << 2005 << 0;
    }
    void clockYear() {
        QFETCH(int, year);
        QFETCH(int, byte14);
        CameraForm form = opening(1);
        form.clock = {year, 12, 31, 23, 59, 58};
        const Generated result = generate(1, form);
        QCOMPARE(int(uchar(result.bytes[14])), byte14);
        QCOMPARE(result.bytes.mid(15, 5), hex("0c1f173b3a"));
    }

    void b450ReadsItsClockText_data() {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("clock"); // bytes 14..19
        // The clock that opening puts into the form. Any number the text does not supply is
        // expected to keep its value from here.
        const QByteArray captured = hex("0603050e0709");
        QTest::newRow("MMDDYY") << 1 << "12/25/2030 08:00:00" << hex("140c19080000");
        QTest::newRow("MMDDYY 2040 as 2031") << 1 << "12/25/2040 08:00:00" << hex("150c19080000");
        QTest::newRow("YYMMDD") << 0 << "2030/12/25 08:00:00" << hex("140c19080000");
        QTest::newRow("DDMMYY") << 2 << "25/12/2030 08:00:00" << hex("140c19080000");
        QTest::newRow("year 2005 as 2010") << 1 << "12/25/2005 08:00:00" << hex("000c19080000");
        QTest::newRow("blanks before numbers") << 1 << " 7/ 4/2030   9:5:1" << hex("140704090501");
        QTest::newRow("out of calendar range as read")
            << 1 << "13/40/2030 25:61:61" << hex("140d28193d3d");
        QTest::newRow("not starting with a number") << 1 << "abc" << captured;
        QTest::newRow("empty") << 1 << "" << captured;
        // Reading goes from left to right and stops at the first thing that does not fit. Here
        // month 0c and day 19 are taken from the text, and the year 06 and the time 0e 07 09 stay
        // as captured.
        QTest::newRow("month and day only") << 1 << "12/25" << hex("060c190e0709");
        QTest::newRow("stops at a wrong separator") << 1 << "12-25-2030" << hex("060c050e0709");
        QTest::newRow("no blank allowed before a slash") << 1 << "7 /4/2030" << hex("0607050e0709");
        QTest::newRow("seconds missing") << 1 << "12/25/2030 08:00" << hex("140c19080009");
    }
    void b450ReadsItsClockText() {
        QFETCH(int, dateFormat);
        QFETCH(QString, text);
        QFETCH(QByteArray, clock);
        CameraForm form = opening(13);
        // The date format decides the order in which the first three numbers are taken: 0 is year
        // first, 1 month first and 2 day first. It has to match the way the text is written.
        form.dateFormat = dateFormat;
        form.clockText = text;
        // How the builder reads any clock text, also those Generate refuses before building.
        const CameraLayout layout = cameraLayoutForModel(13);
        const QByteArray bytes = buildMenuFile(layout, form, 0, kEnglish);
        QCOMPARE(bytes.mid(14, 6).toHex(' '), clock.toHex(' '));
        QCOMPARE(uchar(bytes[48]), uchar(dateFormat));
    }

    void otherFamiliesWriteTheCapturedClock_data() {
        QTest::addColumn<int>("model");
        for (const int model : {1, 2, 6, 8, 14})
            QTest::addRow("model %d", model) << model;
    }
    void otherFamiliesWriteTheCapturedClock() {
        QFETCH(int, model);
        CameraForm form = opening(model);
        // The text names another moment than the captured clock, so a family that read it by
        // mistake would show 14 0c 19 instead of 06 03 05.
        form.clockText = QStringLiteral("12/25/2030 08:00:00");
        QCOMPARE(generate(model, form).bytes.mid(14, 6), hex("0603050e0709"));
    }

    void b450PositionExample() {
        CameraForm form = opening(13);
        form.longitudeDir = 0;
        form.longitudeDegrees = 12;
        form.longitudeMinutes = 34;
        form.longitudeSeconds = 56;
        form.latitudeDir = 1;
        form.latitudeDegrees = 45;
        form.latitudeMinutes = 6;
        form.latitudeSeconds = 7;
        const QByteArray bytes = generate(13, form).bytes;
        // The slice starts at byte 40, so the offsets here count from 0. The two directions
        // differ, 0 and 1, which shows a swap that distinctForm, with 1 in both, would not.
        QCOMPARE(bytes.mid(40, 8),
                 withBytes(0, 8, {0, 0, 1, 12, 2, 34, 3, 56, 4, 1, 5, 45, 6, 6, 7, 7}));
    }

    // The B450 SD cycle goes into byte 36, as the standard one does.
    void b450SdCycleByte_data() {
        QTest::addColumn<int>("selection");
        QTest::newRow("On") << 1;
        QTest::newRow("Off") << 0;
    }
    void b450SdCycleByte() {
        QFETCH(int, selection);
        CameraForm form = opening(11);
        form.sdCycle = selection;
        QCOMPARE(int(generate(11, form).bytes[36]), selection);
    }

    void standardSdCycleByte_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("B140MG-1080P") << 15;
        QTest::newRow("B270MG-1080P") << 16;
    }
    void standardSdCycleByte() {
        QFETCH(int, model);
        CameraForm form = opening(model);
        form.sdCycle = 1;
        const Generated result = generate(model, form);
        QCOMPARE(int(result.bytes[36]), 1);
    }

    // Byte 9 and its copy at 51 with the side PIR switched on, in each family.
    void sidePirBytes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("byte9");
        QTest::addColumn<int>("byte51");
        QTest::newRow("standard") << 1 << 1 << 1;
        QTest::newRow("C140 has no copy at 51") << 2 << 1 << 0;
        QTest::newRow("B450") << 13 << 1 << 1;
        QTest::newRow("B380 always on") << 6 << 1 << 0;
        QTest::newRow("C380 has none") << 8 << 0 << 0;
        QTest::newRow("A270 has none") << 14 << 0 << 0;
    }
    void sidePirBytes() {
        QFETCH(int, model);
        QFETCH(int, byte9);
        QFETCH(int, byte51);
        CameraForm form = opening(model);
        // Switched on for every family, because some models open with it off. A 0 in byte 9 then
        // means that the family ignores the setting.
        form.sidePir = 1;
        const Generated result = generate(model, form);
        QCOMPARE(int(result.bytes[9]), byte9);
        QCOMPARE(int(result.bytes[51]), byte51);
    }

    // What an earlier Generate of the run wrote reaches a file only through the interval of a
    // form without an interval unit; every other byte is the form's own, in every family.
    void onlyTheIntervalCarriesOver_data() {
        QTest::addColumn<int>("model");
        for (int model = 0; model <= 19; ++model)
            QTest::addRow("model %d", model) << model;
    }
    void onlyTheIntervalCarriesOver() {
        QFETCH(int, model);
        const CameraForm form = distinctForm(model);
        const Generated fresh = generate(model, form, 0);
        const Generated after = generate(model, form, 200);
        // The unit is minutes in distinctForm, so an earlier interval of 200 must leave no trace,
        // not even in the checksum.
        QCOMPARE(after.bytes.toHex(' '), fresh.bytes.toHex(' '));
        QCOMPARE(after.interval, fresh.interval);
        CameraForm noUnit = form;
        noUnit.intervalUnit = -1;
        const Generated noUnitAfter = generate(model, noUnit, 200);
        // The byte goes through uchar because 200 would come out negative where char is signed.
        QCOMPARE(int(uchar(noUnitAfter.bytes[6])), 200);
        QCOMPARE(noUnitAfter.interval, 200);
        QCOMPARE(noUnitAfter.bytes.left(6), fresh.bytes.left(6));
        // Bytes 7 to 55 are compared and the checksum is left out, since it covers byte 6 and so
        // changes with the interval.
        QCOMPARE(noUnitAfter.bytes.mid(7, 49), fresh.bytes.mid(7, 49));
    }

    // A refused Generate writes nothing and leaves the interval as it was.
    void refusalKeepsTheEarlierInterval() {
        CameraForm form = opening(13);
        form.clockText = QStringLiteral("not a clock");
        const MenuGeneration generated =
            generateMenuFile(cameraLayoutForModel(13), form, 150, kEnglish);
        // The result holds either bytes or a refusal. Clock text that cannot be read makes
        // generateMenuFile refuse for the B450, although buildMenuFile would fall back on the
        // captured clock.
        QVERIFY(std::holds_alternative<GenerateRefusal>(generated.file));
        QCOMPARE(generated.interval, 150);
    }

    void a270WirelessPassword_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("switchOn");
        QTest::addColumn<QByteArray>("bytes"); // 36..40
        QTest::newRow("four digits, On") << "1234" << 1 << hex("0102030401");
        QTest::newRow("two digits, Off") << "57" << 0 << hex("0507000000");
        QTest::newRow("empty, On") << "" << 1 << hex("0000000001");
        // A character that is no digit keeps its place as 0, so 1a3b gives 1, 0, 3, 0. A short
        // password is filled up with 0 behind its digits.
        QTest::newRow("non-digits as 0") << "1a3b" << 0 << hex("0100030000");
        QTest::newRow("only four are written") << "98765" << 0 << hex("0908070600");
    }
    void a270WirelessPassword() {
        QFETCH(QString, password);
        QFETCH(int, switchOn);
        QFETCH(QByteArray, bytes);
        CameraForm form = opening(14);
        form.wirelessPassword = password;
        form.wirelessSwitch = switchOn;
        // Set although this family has no side PIR, so that the checks of bytes 9 and 51 below
        // prove that it is dropped.
        form.sidePir = 1;
        const QByteArray file = generate(14, form).bytes;
        QCOMPARE(file.mid(36, 5).toHex(' '), bytes.toHex(' '));
        QCOMPARE(int(file[9]), 0);
        QCOMPARE(int(file[51]), 0);
        QCOMPARE(file.mid(41, 7), QByteArray(7, '\0'));
    }

    void factoryForm() {
        QByteArray expected = hex("ffffffff");
        // Four bytes of FF and 44 zeros fill 0 to 47, a 1 follows at 48 where the date format is
        // kept, and seven zeros reach 55. With checksum and line end this makes 60 bytes.
        expected.append(44, '\0');
        expected.append(char(1));
        expected.append(7, '\0');
        expected.append(hex("a1bb0d0a"));
        QCOMPARE(factoryMenuBytes().toHex(' '), expected.toHex(' '));
    }

    // Default writes the factory form for every family but the standard one, which writes its
    // reset settings; the factory form leaves the earlier interval as it was.
    void defaultFile_data() {
        QTest::addColumn<int>("model");
        for (int model = 0; model <= 19; ++model)
            QTest::addRow("model %d", model) << model;
    }
    void defaultFile() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm reset =
            defaultResetForm(layout, distinctForm(model), QStringLiteral("0000"));
        const MenuGeneration generated = defaultMenuFile(layout, reset, 77, kEnglish);
        const QByteArray bytes = generatedBytes(generated.file);
        // The factory bytes are the same for all these models and take nothing from the reset
        // form. The 77 handed in has to come back unchanged.
        if (layout.kind != CameraDialogKind::Standard) {
            QCOMPARE(bytes, factoryMenuBytes());
            QCOMPARE(generated.interval, 77);
            return;
        }
        QCOMPARE(generated.interval, 1);
        // Of distinctForm only the clock survives the reset, as 14 0c 19 08 01 02. The video
        // length is back to 09 and the interval to one minute, which is also the interval handed
        // on.
        QCOMPARE(bytes.left(20).toHex(' '),
                 hex("0001010009000100000101000000140c19080102").toHex(' '));
        QCOMPARE(bytes.mid(20, 9), QByteArray(9, '\0'));
        QCOMPARE(int(bytes[29]), 2);
        // Timer 2 and the SD cycle, which distinctForm had set in 31 to 36, are cleared again.
        // Only the date format and the side PIR copy remain.
        QCOMPARE(bytes.mid(31, 25).toHex(' '), withBytes(31, 25, {48, 1, 51, 1}).toHex(' '));
        verifyFrame(bytes);
    }
};

QTEST_APPLESS_MAIN(TestMenuFile)
#include "test_menu_file.moc"
