// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_file.h"
#include "camera/menu_reader.h"
#include "common/text_table.h"
#include "fixtures/generated_bytes.h"

#include <QTest>

// menu.dat read back: every value each camera family writes comes back as the dialog held it,
// and a file that is not a menu.dat is refused with the reason, never read.

namespace {
// Both values fit in one byte and come back unchanged. 0xC7 lies above 127, so reading it through
// a signed char would show up as a negative display mode.
const CameraFileContext kContext{15, 0xC7};

// Which end of its list or range each value takes: all the low end, all the high end, or
// taking turns, so that two values read from each other's place cannot go unnoticed.
enum class Ends { Low, High, TurnsFromLow, TurnsFromHigh };

// Picks one end of a list or range at each call. In the two modes that take turns the result
// depends on how many picks went before, so the order of the calls is part of the outcome and
// adding a pick flips those after it.
class EdgePicker {
  public:
    explicit EdgePicker(Ends ends) : m_ends(ends) {}

    // The high end is the last index, count - 1. The list must not be empty, or the high end would
    // be -1.
    int list(qsizetype count) { return high() ? int(count) - 1 : 0; }
    // The first or last entry of one of the dialogs' option lists.
    int option(const char* list) {
        // The parameter hides the method of the same name, hence the `this->`. Only the number of
        // entries matters, and the English texts are used to count them.
        return this->list(localOptions(QString::fromLatin1(list), kLanguageEnglish).size());
    }
    int number(IntRange range) { return high() ? range.max : range.min; }

  private:
    bool high() {
        switch (m_ends) {
        case Ends::Low:
            return false;
        case Ends::High:
            return true;
        case Ends::TurnsFromLow:
            // The count is raised after it is used, so the first pick sees 0: TurnsFromLow gives
            // low, high, low, and TurnsFromHigh the opposite.
            return m_picks++ % 2 == 1;
        case Ends::TurnsFromHigh:
            return m_picks++ % 2 == 0;
        }
        // Reached only by a value outside the enumeration; it gives the function a result on every
        // path.
        return false;
    }

    Ends m_ends;
    int m_picks = 0;
};

// A form of the layout's dialog with every list and every number at an end of what the
// dialog takes.
CameraForm edgeForm(const CameraLayout& layout, Ends listEnds, Ends numberEnds) {
    // Lists and numbers have a picker each, so their ends can be chosen apart and a new list entry
    // does not shift the turns of the numbers.
    EdgePicker lists(listEnds);
    CameraForm form;
    form.cameraMode = lists.list(layout.cameraModeCount);
    form.imageSize = lists.list(layout.imageSizes.size());
    form.videoSize = lists.list(layout.videoSizes.size());
    form.pictureNo = lists.option("camera.picture_list");
    form.timeStamp = lists.option("camera.on_off");
    form.sensorLevel = lists.option("camera.sensor_list");
    form.sidePir = lists.option("camera.off_on");
    form.intervalUnit = lists.option("camera.interval_unit");
    form.dateFormat = lists.option("camera.date_format_list");
    form.timer1 = lists.option("camera.off_on");
    form.timer2 = lists.option("camera.off_on");
    form.serialNo = lists.option("camera.off_on");
    // Each digit is an index into the serial characters, so the high end is the last character and
    // not the digit 9.
    for (int& digit : form.serialDigits)
        digit = lists.list(serialCharacters().size());
    form.timeLapse = lists.option("camera.on_off");
    form.sdCycle = lists.option("camera.off_on");
    form.beepSound = lists.option("camera.off_on");
    form.wirelessSwitch = lists.option("camera.off_on");
    form.longitudeDir = lists.option("camera.longitude_dir");
    form.latitudeDir = lists.option("camera.latitude_dir");

    EdgePicker numbers(numberEnds);
    form.videoLength = numbers.number(kVideoLengthRange);
    // An interval in minutes starts at 1; the dialog corrects a 0.
    const IntRange minutes{1, kIntervalRange.max};
    // This needs the interval unit chosen above. At the low end, minutes give 1 and seconds give
    // the lower end of kIntervalRange.
    form.interval = numbers.number(form.intervalUnit == 1 ? minutes : kIntervalRange);
    form.lapseHour = numbers.number(kHourRange);
    form.lapseMinute = numbers.number(kMinuteRange);
    form.lapseSecond = numbers.number(kMinuteRange);
    // Start and stop stand next to each other, so when the ends take turns each timer gets
    // opposite values for the two. Reading one from the place of the other would then show.
    for (int* time :
         {&form.timer1StartHour, &form.timer1StopHour, &form.timer2StartHour, &form.timer2StopHour})
        *time = numbers.number(kHourRange);
    for (int* time : {&form.timer1StartMinute, &form.timer1StopMinute, &form.timer2StartMinute,
                      &form.timer2StopMinute})
        *time = numbers.number(kMinuteRange);
    form.longitudeDegrees = numbers.number(kLongitudeRange);
    form.longitudeMinutes = numbers.number(kMinuteRange);
    form.longitudeSeconds = numbers.number(kMinuteRange);
    form.latitudeDegrees = numbers.number(kLatitudeRange);
    form.latitudeMinutes = numbers.number(kMinuteRange);
    form.latitudeSeconds = numbers.number(kMinuteRange);
    // The year stays within what the writer stores without limiting it, otherwise it could not
    // read back the same. January and December both have 31 days, so any mix of ends is a real
    // date. Values in braces are evaluated from left to right, which keeps the turns in a fixed
    // order.
    form.clock = {numbers.number({kMenuYearBase, kMenuLastYear}),
                  numbers.number({1, 12}),
                  numbers.number({1, 31}),
                  numbers.number(kHourRange),
                  numbers.number(kMinuteRange),
                  numbers.number(kMinuteRange)};
    // Made last from the finished clock and date format, because the B450 writes its clock from
    // the text. Without it the clock read back would not match form.clock.
    form.clockText = formatClock(form.clock, form.dateFormat);
    // Adds one digit at a time, giving 0000 or 9999 at a fixed end and 0909 or 9090 when taking
    // turns. A password of full length reads back the same, with no places filled up.
    for (int digit = 0; digit < kWirelessPasswordDigits; ++digit)
        form.wirelessPassword += QString::number(numbers.number({0, 9}));
    return form;
}

// A list of named values, for comparing forms with a readable difference.
class NamedValues {
  public:
    // Each value becomes one text such as month=13, so a failed list comparison shows the name
    // along with the number. The tests also search for these texts, so the names are part of what
    // they expect.
    void add(const char* name, int value) {
        m_values << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    }
    void add(const char* name, const QString& value) {
        m_values << QStringLiteral("%1=%2").arg(QLatin1String(name), value);
    }
    QStringList values() const { return m_values; }

  private:
    QStringList m_values;
};

// The values every family keeps at the same place.
QStringList commonValues(const CameraForm& form) {
    // The order and names must be the same for the written and the read form, which holds because
    // both go through this function. A value left out here is not compared by the tests at all.
    NamedValues values;
    values.add("cameraMode", form.cameraMode);
    values.add("imageSize", form.imageSize);
    values.add("videoSize", form.videoSize);
    values.add("pictureNo", form.pictureNo);
    values.add("videoLength", form.videoLength);
    values.add("timeStamp", form.timeStamp);
    values.add("intervalUnit", form.intervalUnit);
    values.add("interval", form.interval);
    values.add("sensorLevel", form.sensorLevel);
    values.add("timer1", form.timer1);
    values.add("timeLapse", form.timeLapse);
    values.add("lapseHour", form.lapseHour);
    values.add("lapseMinute", form.lapseMinute);
    values.add("lapseSecond", form.lapseSecond);
    values.add("clockYear", form.clock.year);
    values.add("clockMonth", form.clock.month);
    values.add("clockDay", form.clock.day);
    values.add("clockHour", form.clock.hour);
    values.add("clockMinute", form.clock.minute);
    values.add("clockSecond", form.clock.second);
    values.add("timer1StartHour", form.timer1StartHour);
    values.add("timer1StartMinute", form.timer1StartMinute);
    values.add("timer1StopHour", form.timer1StopHour);
    values.add("timer1StopMinute", form.timer1StopMinute);
    values.add("serialNo", form.serialNo);
    // All four share one name, and their order in the list tells them apart. Two swapped
    // characters still make the lists differ.
    for (const int digit : form.serialDigits)
        values.add("serialDigit", digit);
    values.add("dateFormat", form.dateFormat);
    return values.values();
}

// The values only some families keep, or keep at a place of their own.
QStringList familyValues(const CameraLayout& layout, const CameraForm& form) {
    // Timer 2 is added without a condition because all families store it, though at different
    // offsets. The other values depend on the layout: a family without them has no byte to read
    // them from, and comparing them would fail on values that were never written.
    NamedValues values;
    values.add("timer2", form.timer2);
    values.add("timer2StartHour", form.timer2StartHour);
    values.add("timer2StartMinute", form.timer2StartMinute);
    values.add("timer2StopHour", form.timer2StopHour);
    values.add("timer2StopMinute", form.timer2StopMinute);
    if (layout.hasSidePir)
        values.add("sidePir", form.sidePir);
    if (layout.hasSdCycle)
        values.add("sdCycle", form.sdCycle);
    if (layout.hasBeepSound)
        values.add("beepSound", form.beepSound);
    if (layout.hasCoordinates) {
        values.add("longitudeDir", form.longitudeDir);
        values.add("longitudeDegrees", form.longitudeDegrees);
        values.add("longitudeMinutes", form.longitudeMinutes);
        values.add("longitudeSeconds", form.longitudeSeconds);
        values.add("latitudeDir", form.latitudeDir);
        values.add("latitudeDegrees", form.latitudeDegrees);
        values.add("latitudeMinutes", form.latitudeMinutes);
        values.add("latitudeSeconds", form.latitudeSeconds);
    }
    if (layout.hasWirelessPassword) {
        values.add("wirelessPassword", form.wirelessPassword);
        values.add("wirelessSwitch", form.wirelessSwitch);
    }
    return values.values();
}

// Every value a dialog of the layout writes into menu.dat.
QStringList storedValues(const CameraLayout& layout, const CameraForm& form) {
    return commonValues(form) + familyValues(layout, form);
}

// The earlier interval of 0 has no effect, since edgeForm always chooses an interval unit.
QByteArray generate(const CameraLayout& layout, const CameraForm& form) {
    return generatedBytes(generateMenuFile(layout, form, 0, kContext).file);
}

// A valid file with the lowest values, used as the starting point for changing single bytes. Most
// of its bytes are small, so a changed one stands out.
QByteArray lowestFile(int model) {
    const CameraLayout layout = cameraLayoutForModel(model);
    return generate(layout, edgeForm(layout, Ends::Low, Ends::Low));
}

// `file` with `value` at `offset` and the checksum mended, as a camera or another tool might
// have left it.
QByteArray withByte(QByteArray file, int offset, int value) {
    // `file` is taken by value, so the caller's array keeps its bytes and one base file can serve
    // many changes. Values up to 255 are stored as a single byte.
    file[offset] = char(value);
    // Without a new checksum the reader would report a mismatch, and the tests could not see how
    // the changed value itself is read. A change to the checksum bytes themselves would be
    // overwritten here.
    finishMenuBytes(reinterpret_cast<uchar*>(file.data()));
    return file;
}
} // namespace

// Tests the reading side of menu.dat, mostly by a round trip: edgeForm fills a form, generate
// writes it, and readMenuFile has to give the same values back. The further tests start from a
// valid file and change single bytes, either with the checksum mended by withByte to look at
// values or without it to look at refusals. Forms are compared through the named lists, which
// leave out what a family does not store.
class TestMenuReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyValueReadsBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<Ends>("lists");
        QTest::addColumn<Ends>("numbers");
        // Six rows for each model: the four pairings of low and high ends for lists and numbers,
        // and two with taking turns. The mixed pairings show a number that is read as a list entry
        // or the other way round.
        for (int model = 1; model <= kModelCount; ++model) {
            const char* name = modelInfo(model).listEntry;
            QTest::addRow("%s, first entries, lowest numbers", name)
                << model << Ends::Low << Ends::Low;
            QTest::addRow("%s, last entries, highest numbers", name)
                << model << Ends::High << Ends::High;
            QTest::addRow("%s, first entries, highest numbers", name)
                << model << Ends::Low << Ends::High;
            QTest::addRow("%s, last entries, lowest numbers", name)
                << model << Ends::High << Ends::Low;
            QTest::addRow("%s, ends taking turns from the low one", name)
                << model << Ends::TurnsFromLow << Ends::TurnsFromLow;
            QTest::addRow("%s, ends taking turns from the high one", name)
                << model << Ends::TurnsFromHigh << Ends::TurnsFromHigh;
        }
    }
    void everyValueReadsBack() {
        QFETCH(int, model);
        QFETCH(Ends, lists);
        QFETCH(Ends, numbers);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm written = edgeForm(layout, lists, numbers);
        const QByteArray bytes = generate(layout, written);

        const MenuFileReading reading = readMenuFile(bytes, layout);

        QVERIFY(reading.wellFormed);
        // The reader's own explanation is printed on failure. Checking this before the values
        // avoids a long list of differences when the whole file was refused.
        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(reading.problem, QString());
        QCOMPARE(reading.form, MenuFileForm::Settings);
        QCOMPARE(reading.context.language, kContext.language);
        QCOMPARE(reading.context.tvMode, kContext.tvMode);
        // Only what the layout stores is compared, because a form also has fields that this family
        // never writes.
        QCOMPARE(storedValues(layout, reading.values), storedValues(layout, written));
        // What a window filled from the card would write again is the very same file.
        QCOMPARE(generate(layout, reading.values).toHex(' '), bytes.toHex(' '));
    }

    // Without the model only the values every family keeps have a meaning; the family's own
    // bytes come as they are stored.
    void readsWithoutTheModel_data() {
        QTest::addColumn<int>("model");
        for (const int model : {1, 4, 6, 8, 13, 14})
            QTest::addRow("%s", modelInfo(model).listEntry) << model;
    }
    // Reads files of six families without telling the reader which one wrote them. Lists and
    // numbers take opposite turns here, so neighbouring values differ.
    void readsWithoutTheModel() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm written = edgeForm(layout, Ends::TurnsFromHigh, Ends::TurnsFromLow);
        const QByteArray bytes = generate(layout, written);

        const MenuFileReading reading = readMenuFile(bytes, std::nullopt);

        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(commonValues(reading.values), commonValues(written));
        // Two runs are expected because byte 48, the date format, belongs to all families and
        // splits the family's part in 31 to 47 and 49 to 55. The size is checked first so that the
        // indexing below is valid.
        QCOMPARE(reading.familyBytes.size(), 2);
        QCOMPARE(reading.familyBytes[0].offset, 31);
        QCOMPARE(reading.familyBytes[0].bytes.toHex(' '), bytes.mid(31, 17).toHex(' '));
        QCOMPARE(reading.familyBytes[1].offset, 49);
        QCOMPARE(reading.familyBytes[1].bytes.toHex(' '), bytes.mid(49, 7).toHex(' '));
    }

    void factoryForm_data() {
        QTest::addColumn<int>("model"); // 0: read without the model
        for (const int model : {0, 1, 4, 13, 14})
            QTest::addRow("model %d", model) << model;
    }
    void factoryForm() {
        QFETCH(int, model);
        // Model 0 stands for no layout in this test. The factory form has to be recognized with
        // and without one, as its bytes do not depend on the model.
        const std::optional<CameraLayout> layout =
            model ? std::optional(cameraLayoutForModel(model)) : std::nullopt;
        const MenuFileReading reading = readMenuFile(factoryMenuBytes(), layout);
        QVERIFY(reading.wellFormed);
        QVERIFY(reading.valid);
        QCOMPARE(reading.form, MenuFileForm::Factory);
    }

    // Values no dialog offers are read as stored, for the window to judge; a wireless digit
    // above 9 cannot be shown as one.
    void valuesOutsideTheDialogReadAsStored_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("read");
        // The video length is stored less one, so 255 reads as 256.
        QTest::newRow("video length 255") << 1 << 4 << 255 << "videoLength=256";
        // A byte of 128 or more means seconds: 255 less 128 is 127. The next row has 127, just
        // below that border, which is read as minutes, unit 1.
        QTest::newRow("interval 255") << 1 << 6 << 255 << "interval=127";
        QTest::newRow("interval 127") << 1 << 6 << 127 << "intervalUnit=1";
        // The reader adds 2010 to the byte and does not limit the result, unlike the writer, which
        // stops at 2031. So 255 gives 2265.
        QTest::newRow("year byte 255") << 1 << 14 << 255 << "clockYear=2265";
        QTest::newRow("month 13") << 4 << 15 << 13 << "clockMonth=13";
        QTest::newRow("serial character 36") << 6 << 28 << 36 << "serialDigit=36";
        QTest::newRow("date format 3") << 8 << 48 << 3 << "dateFormat=3";
        QTest::newRow("C140 beep 2") << 4 << 31 << 2 << "beepSound=2";
        QTest::newRow("B450 longitude 200") << 13 << 41 << 200 << "longitudeDegrees=200";
        QTest::newRow("B450 latitude direction 9") << 13 << 44 << 9 << "latitudeDir=9";
        // Offset 37 is the second of the four password digits. The question mark takes the place
        // of the 10, and the digits around it keep their positions.
        QTest::newRow("A270 wireless digit 10") << 14 << 37 << 10 << "wirelessPassword=0?00";
    }
    void valuesOutsideTheDialogReadAsStored() {
        QFETCH(int, model);
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, read);
        const CameraLayout layout = cameraLayoutForModel(model);
        const MenuFileReading reading =
            readMenuFile(withByte(lowestFile(model), offset, value), layout);
        QVERIFY2(reading.valid, qPrintable(reading.problem));
        // Looks for the one changed value by name among all values of the family, and prints the
        // whole list if it is not there.
        QVERIFY2(storedValues(layout, reading.values).contains(read),
                 qPrintable(storedValues(layout, reading.values).join(QLatin1Char(' '))));
    }

    void refusesWhatIsNoMenuFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed"); // the values are read all the same
        QTest::addColumn<QString>("reason");  // how the problem starts

        const QByteArray valid = withByte(lowestFile(4), 0, 1);
        QByteArray changed = valid;
        // Flips one bit and leaves the old checksum in place, so length and line end are still
        // right and only the sum disagrees.
        changed[3] = char(changed[3] ^ 0x01);
        QByteArray changedChecksum = valid;
        changedChecksum[57] = char(changedChecksum[57] ^ 0x80);
        QByteArray noLineEnd = valid;
        // Replaces only the final LF. The length is still 60, so the refusal has to come from the
        // line end.
        noLineEnd[59] = '\0';
        // Exactly 60 bytes long, to get past the length check. The four signature bytes replace
        // four others, which keeps the length.
        QByteArray photo(60, 'x');
        photo.replace(0, 4, "\x89PNG");

        QTest::newRow("empty") << QByteArray() << false << "truncated: the file has 0 bytes";
        QTest::newRow("one byte") << QByteArray(1, '\0') << false << "truncated";
        // One byte short of 60, and the row after it has one too many. Together they fix the
        // length from both sides, with different reasons for too short and too long.
        QTest::newRow("cut short") << valid.left(59) << false << "truncated";
        QTest::newRow("one byte too many") << valid + '\n' << false << "not a menu.dat";
        QTest::newRow("a record file") << QByteArray(720, '\r') << false << "not a menu.dat";
        QTest::newRow("no CR LF") << noLineEnd << false
                                  << "not a menu.dat: it does not end in CR LF";
        QTest::newRow("a photo") << photo << false << "not a menu.dat";
        QTest::newRow("a setting changed") << changed << true << "checksum mismatch";
        QTest::newRow("the checksum changed") << changedChecksum << true << "checksum mismatch";
        // The checksum of zeros is 0, so zeros alone would agree with a stored checksum of 0. The
        // FF FF makes them disagree, and both numbers have to appear in the message.
        QTest::newRow("zeros with a wrong checksum")
            << QByteArray(56, '\0') + "\xFF\xFF\r\n"
            << true << "checksum mismatch: the file holds 0xFFFF, its bytes give 0x0000";
    }
    void refusesWhatIsNoMenuFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        QFETCH(QString, reason);
        // Each file is read without a layout and with that of the B450, as the refusal must not
        // depend on knowing the model.
        for (const std::optional<CameraLayout>& layout :
             {std::optional<CameraLayout>(), std::optional(cameraLayoutForModel(13))}) {
            const MenuFileReading reading = readMenuFile(bytes, layout);
            // This tells two kinds of refusal apart: a wrong length or line end is not well
            // formed, while a checksum mismatch is well formed but still not valid.
            QCOMPARE(reading.wellFormed, wellFormed);
            QVERIFY(!reading.valid);
            QVERIFY2(reading.problem.startsWith(reason), qPrintable(reading.problem));
        }
    }

    // Every byte value at every offset, in the layout of every family: read without fault.
    void anyByteAnywhere_data() {
        QTest::addColumn<int>("model");
        for (const int model : {1, 4, 6, 8, 13, 14})
            QTest::addRow("%s", modelInfo(model).listEntry) << model;
    }
    void anyByteAnywhere() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const QByteArray file = lowestFile(model);
        // Stops before the checksum, since withByte writes that anew and would undo a change
        // there.
        for (int offset = 0; offset < MenuOffset::Checksum; ++offset) {
            for (int value = 0; value < 256; ++value) {
                // Each reading starts from the same unchanged file, so exactly one byte is varied
                // at a time and changes do not add up.
                const MenuFileReading reading = readMenuFile(withByte(file, offset, value), layout);
                // Valid means that the frame and the checksum are right. It says nothing about
                // whether the dialog offers the value, so it has to hold for all 256 values.
                QVERIFY(reading.valid);
            }
        }
    }
};

// Runs the tests with a QCoreApplication and without any window system.
QTEST_GUILESS_MAIN(TestMenuReader)
#include "test_menu_reader.moc"
