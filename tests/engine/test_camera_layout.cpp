// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "common/program_settings.h"

#include <QTest>

namespace {
// Month and day differ and four parts have one digit, so the clock text shows both the order of
// the parts and the padding: 3, 5, 7 and 9 must appear as 03, 05, 07 and 09.
const ClockReading kClock{2016, 3, 5, 14, 7, 9};

// Splits at each single space, so an entry cannot contain one: "5MP 12MP 1.3MP" gives three
// entries, in the order that fixes their indexes.
QStringList list(const char* entries) {
    return QString::fromLatin1(entries).split(QLatin1Char(' '));
}

// A form on which every control has been moved away from its opening value.
CameraForm editedForm() {
    CameraForm form;
    form.cameraMode = 2;
    form.imageSize = 2;
    form.videoSize = 2;
    form.pictureNo = 2;
    form.timeStamp = 1;
    form.sensorLevel = 3;
    form.sidePir = 0;
    // The interval unit opens at 1, as do time lapse and beep sound below, so 0 is the edited
    // value for these three.
    form.intervalUnit = 0;
    form.dateFormat = 2;
    form.timer1 = 1;
    form.timer2 = 1;
    form.serialNo = 1;
    // 35 is the last index into the 36 serial characters, so the edited digits reach the end of
    // that list.
    form.serialDigits = {1, 2, 3, 35};
    form.timeLapse = 0;
    form.sdCycle = 1;
    form.beepSound = 0;
    form.wirelessSwitch = 1;
    form.longitudeDir = 1;
    form.latitudeDir = 1;
    form.videoLength = 30;
    // Neither the opening value nor the reset value, which are both 1, so an interval that Default
    // keeps can be told from one that it resets.
    form.interval = 45;
    form.lapseHour = 1;
    form.lapseMinute = 2;
    form.lapseSecond = 3;
    // The eight timer values run from 4 to 11 without a repeat, so a swapped hour, minute or timer
    // cannot pass for the right one. defaultReset repeats the last four as literals; change both
    // together.
    form.timer1StartHour = 4;
    form.timer1StartMinute = 5;
    form.timer1StopHour = 6;
    form.timer1StopMinute = 7;
    form.timer2StartHour = 8;
    form.timer2StartMinute = 9;
    form.timer2StopHour = 10;
    form.timer2StopMinute = 11;
    form.longitudeDegrees = 12;
    form.longitudeMinutes = 34;
    form.longitudeSeconds = 56;
    form.latitudeDegrees = 45;
    form.latitudeMinutes = 6;
    form.latitudeSeconds = 7;
    form.clock = kClock;
    // Deliberately not a date: if Default formatted the clock again, this text would be lost and
    // the comparison in defaultReset would fail.
    form.clockText = QStringLiteral("typed clock");
    // Differs from the passwords that the reset tests pass in, so a restored password must have
    // come from the argument and not from the form.
    form.wirelessPassword = QStringLiteral("9876");
    form.folder = QStringLiteral("/media/card");
    return form;
}
} // namespace

// Checks the camera dialog rules without opening a dialog. Each model number is turned into a
// layout by cameraLayoutForModel; openingForm or defaultResetForm then builds a form from that
// layout, and the tests compare both with expected values written out here. The expectations are
// literals on purpose, so a change in the layout code cannot change them along with it.
class TestCameraLayout : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The seven flags after the model are all bool, so the compiler cannot notice two of them in
    // the wrong order: keep the values of a row in the order of the columns.
    void rowsOfEachFamily_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("sidePir");
        QTest::addColumn<bool>("sdCycle");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<bool>("coordinates");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<bool>("timer1Numbered");
        QTest::addColumn<bool>("defaultWritesFactory");
        QTest::newRow("standard 1")
            << 1 << true << false << false << false << false << false << false;
        QTest::newRow("standard 5")
            << 5 << true << false << false << false << false << false << false;
        QTest::newRow("standard 15")
            << 15 << true << true << false << false << false << false << false;
        QTest::newRow("standard 16")
            << 16 << true << true << false << false << false << false << false;
        // The number that ends a row name is the model. This family is the first here whose
        // Default button writes the factory values, the last flag.
        QTest::newRow("C140 2") << 2 << true << true << true << false << false << false << true;
        QTest::newRow("B380 6") << 6 << false << false << false << false << false << false << true;
        QTest::newRow("C380 8") << 8 << false << true << true << false << false << false << true;
        // B450 has two rows because its models differ in one flag: 11 numbers the label of timer
        // 1, 17 does not.
        QTest::newRow("B450 11") << 11 << true << true << false << true << false << true << true;
        QTest::newRow("B450 17") << 17 << true << true << false << true << false << false << true;
        QTest::newRow("A270 14") << 14 << false << false << false << false << true << true << true;
    }
    void rowsOfEachFamily() {
        QFETCH(int, model);
        QFETCH(bool, sidePir);
        QFETCH(bool, sdCycle);
        QFETCH(bool, beep);
        QFETCH(bool, coordinates);
        QFETCH(bool, wireless);
        QFETCH(bool, timer1Numbered);
        QFETCH(bool, defaultWritesFactory);
        const CameraLayout layout = cameraLayoutForModel(model);
        QCOMPARE(layout.hasSidePir, sidePir);
        QCOMPARE(layout.hasSdCycle, sdCycle);
        QCOMPARE(layout.hasBeepSound, beep);
        QCOMPARE(layout.hasCoordinates, coordinates);
        QCOMPARE(layout.hasWirelessPassword, wireless);
        QCOMPARE(layout.timer1LabelNumbered, timer1Numbered);
        QCOMPARE(layout.defaultWritesFactory, defaultWritesFactory);
        // The clock has no column of its own: it must be editable exactly where coordinates are
        // offered, which among these rows means models 11 and 17.
        QCOMPARE(layout.clockEditable, coordinates);
    }

    // The option index is what the file stores, so the lists and the opening selections are
    // part of the file format.
    void openingLists_data() {
        // The selected image and video are given as text, not as an index, so a row checks the
        // list order and the opening index together. A side PIR of -1 means that the dialog does
        // not have that control.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("modes");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("sidePir");

        // The order matters as much as the entries: 12MP is index 1 in this list but index 0 in
        // the C140 and twelve-first lists below, so the same selection is stored as a different
        // number.
        const QStringList standardImages = list("5MP 12MP 1.3MP");
        const QStringList smallVideos = list("640x480 320x240");
        const QStringList fullHdVideos = list("1920x1080 1280x720 640x480 320x240");
        const QStringList c140Images = list("12MP 5MP 2MP");
        const QStringList c140Videos = list("1440x1080 1280x720 640x480");
        const QStringList twelveFirstImages = list("12MP 5MP 1.3MP");
        const QStringList hdFirstVideos = list("1280x720 640x480 320x240");
        // Model 0 offers two camera modes; the other rows all offer three.
        QTest::newRow("model 0") << 0 << 2 << standardImages << "12MP" << smallVideos << "640x480"
                                 << 1;
        QTest::newRow("B140M") << 1 << 3 << standardImages << "5MP" << smallVideos << "640x480"
                               << 1;
        QTest::newRow("B140MG") << 3 << 3 << standardImages << "5MP" << smallVideos << "640x480"
                                << 1;
        QTest::newRow("B270MG") << 5 << 3 << twelveFirstImages << "12MP" << hdFirstVideos
                                << "1280x720" << 1;
        QTest::newRow("B140MG-1080P")
            << 15 << 3 << standardImages << "12MP" << fullHdVideos << "1280x720" << 1;
        QTest::newRow("B270MG-1080P")
            << 16 << 3 << standardImages << "12MP" << fullHdVideos << "1280x720" << 1;
        // These models share one expectation. The model number goes into the row name to keep the
        // names distinct.
        for (const int model : {2, 4, 7, 18, 19})
            QTest::addRow("C140 dialog, model %d", model)
                << model << 3 << c140Images << "12MP" << c140Videos << "1280x720" << 1;
        QTest::newRow("C381MG opens with side PIR off")
            << 10 << 3 << c140Images << "12MP" << c140Videos << "1280x720" << 0;
        QTest::newRow("C380MG") << 8 << 3 << c140Images << "12MP" << c140Videos << "1280x720" << -1;
        QTest::newRow("B380MG") << 6 << 3 << twelveFirstImages << "12MP" << hdFirstVideos
                                << "1280x720" << -1;
        QTest::newRow("B381MG") << 9 << 3 << twelveFirstImages << "12MP" << hdFirstVideos
                                << "1280x720" << -1;
        // 14MP is index 2 here but index 3 for model 13, whose list also holds 1.3MP before it.
        QTest::newRow("B450A") << 11 << 3 << list("5MP 12MP 14MP") << "14MP" << fullHdVideos
                               << "1280x720" << 1;
        QTest::newRow("B450WA") << 12 << 3 << list("5MP 12MP 14MP") << "14MP" << fullHdVideos
                                << "1280x720" << 1;
        QTest::newRow("B450MG") << 13 << 3 << list("5MP 12MP 1.3MP 14MP") << "14MP" << fullHdVideos
                                << "1280x720" << 1;
        // Model 17 has the B450 flags in rowsOfEachFamily, yet its image list is the standard one
        // without 14MP, and its side PIR opens switched off.
        QTest::newRow("B381MG-1080P")
            << 17 << 3 << standardImages << "12MP" << fullHdVideos << "1280x720" << 0;
        QTest::newRow("A270") << 14 << 3 << list("3MP 5MP 1.3MP") << "5MP" << smallVideos
                              << "640x480" << -1;
    }
    void openingLists() {
        QFETCH(int, model);
        QFETCH(int, modes);
        QFETCH(QStringList, images);
        QFETCH(QString, image);
        QFETCH(QStringList, videos);
        QFETCH(QString, video);
        QFETCH(int, sidePir);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm form =
            openingForm(layout, kClock, QStringLiteral("/card"), QStringLiteral("0000"));
        QCOMPARE(layout.cameraModeCount, modes);
        QCOMPARE(layout.imageSizes, images);
        QCOMPARE(layout.videoSizes, videos);
        // value() gives an empty string for an index outside the list, so a wrong selection fails
        // the comparison instead of stopping the program.
        QCOMPARE(layout.imageSizes.value(form.imageSize), image);
        QCOMPARE(layout.videoSizes.value(form.videoSize), video);
        // Without the control its value is not compared, but the check after this one still
        // requires the layout to report it as absent.
        if (sidePir >= 0)
            QCOMPARE(form.sidePir, sidePir);
        QCOMPARE(layout.hasSidePir, sidePir >= 0);
    }

    void openingValuesSharedByAllFamilies_data() {
        QTest::addColumn<int>("model");
        for (int model = 0; model <= 19; ++model)
            QTest::addRow("model %d", model) << model;
    }
    void openingValuesSharedByAllFamilies() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm form =
            openingForm(layout, kClock, QStringLiteral("/card"), QStringLiteral("0000"));
        QCOMPARE(form.cameraMode, 0);
        QCOMPARE(form.pictureNo, 0);
        QCOMPARE(form.timeStamp, 0);
        QCOMPARE(form.sensorLevel, 0);
        QCOMPARE(form.intervalUnit, 1);
        QCOMPARE(form.interval, 1);
        QCOMPARE(form.videoLength, 10);
        QCOMPARE(form.dateFormat, 1);
        QCOMPARE(form.timer1, 0);
        QCOMPARE(form.timer2, 0);
        QCOMPARE(form.serialNo, 0);
        QCOMPARE(form.timeLapse, 1);
        // A form carries this field and the beep sound even when the layout does not offer them:
        // model 14 has neither control and must still open with 0 and 1.
        QCOMPARE(form.sdCycle, 0);
        QCOMPARE(form.beepSound, 1);
        QCOMPARE(form.folder, QStringLiteral("/card"));
        // The year is enough here, because the clock text below shows all six parts of the
        // reading.
        QCOMPARE(form.clock.year, 2016);
        // Only the B450 dialog shows its (editable) clock month first.
        QCOMPARE(form.clockText, layout.kind == CameraDialogKind::B450
                                     ? QStringLiteral("03/05/2016 14:07:09")
                                     : QStringLiteral("2016/03/05 14:07:09"));
    }

    // Passes in the program's own constant and compares with a literal, so the test fails if
    // either the constant changes or openingForm does not take it over.
    void a270OpensWithTheDefaultPasswordSwitchedOff() {
        const CameraForm form = openingForm(cameraLayoutForModel(14), kClock, QString(),
                                            QString::fromLatin1(kDefaultWirelessPassword));
        QCOMPARE(form.wirelessPassword, QStringLiteral("0000"));
        QCOMPARE(form.wirelessSwitch, 0);
    }

    // Each family's Default resets most controls alike but keeps or resets some on its own.
    void defaultReset_data() {
        // The values are those after Default on the form from editedForm. They need not match the
        // opening values: model 1 opens with 5MP and 640x480 but resets to 12MP and 320x240.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("sidePir");  // -1: the dialog has no side PIR
        QTest::addColumn<int>("sdCycle");  // the form had 1
        QTest::addColumn<int>("beep");     // the form had 0
        QTest::addColumn<int>("interval"); // the form had 45
        QTest::addColumn<bool>("timer2TimesKept");
        // The three standard rows all come to index 1 in both lists. For model 1 that is 12MP and
        // 320x240; model 5 has other lists, where index 1 is 5MP and 640x480; for model 15 it is
        // 12MP and 1280x720.
        QTest::newRow("standard B140M") << 1 << "12MP"
                                        << "320x240" << 1 << 0 << 0 << 1 << false;
        QTest::newRow("standard B270MG") << 5 << "5MP"
                                         << "640x480" << 1 << 0 << 0 << 1 << false;
        QTest::newRow("standard B140MG-1080P") << 15 << "12MP"
                                               << "1280x720" << 1 << 0 << 0 << 1 << false;
        QTest::newRow("C140 keeps SD cycle") << 2 << "12MP"
                                             << "1280x720" << 1 << 1 << 1 << 1 << false;
        QTest::newRow("C381MG side PIR off") << 10 << "12MP"
                                             << "1280x720" << 0 << 1 << 1 << 1 << false;
        QTest::newRow("B450A keeps SD cycle") << 11 << "14MP"
                                              << "1280x720" << 1 << 1 << 0 << 1 << false;
        QTest::newRow("B450MG") << 13 << "14MP"
                                << "1280x720" << 1 << 1 << 0 << 1 << false;
        QTest::newRow("B381MG-1080P") << 17 << "12MP"
                                      << "1280x720" << 0 << 1 << 0 << 1 << false;
        // 45 and true are the edited interval and timer 2 times, which this family leaves alone.
        QTest::newRow("B380 keeps interval and timer 2 times")
            << 6 << "12MP"
            << "1280x720" << -1 << 1 << 0 << 45 << true;
        // The video goes to index 0, 1440x1080, although this model opens at index 1, 1280x720.
        QTest::newRow("C380 keeps interval, timer 2 times, beep and SD cycle")
            << 8 << "12MP"
            << "1440x1080" << -1 << 1 << 0 << 45 << true;
        QTest::newRow("A270") << 14 << "5MP"
                              << "640x480" << -1 << 1 << 0 << 1 << false;
    }
    void defaultReset() {
        QFETCH(int, model);
        QFETCH(QString, image);
        QFETCH(QString, video);
        QFETCH(int, sidePir);
        QFETCH(int, sdCycle);
        QFETCH(int, beep);
        QFETCH(int, interval);
        QFETCH(bool, timer2TimesKept);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm before = editedForm();
        // The edited form is kept beside the result, since the last checks compare the two to show
        // what Default must not touch.
        const CameraForm form = defaultResetForm(layout, before, QStringLiteral("0000"));

        QCOMPARE(layout.imageSizes.value(form.imageSize), image);
        QCOMPARE(layout.videoSizes.value(form.videoSize), video);
        if (sidePir >= 0)
            QCOMPARE(form.sidePir, sidePir);
        // The column counts only where the layout has the control. Model 14 has neither SD cycle
        // nor beep sound, so the 1 and 0 in its row are never compared.
        if (layout.hasSdCycle)
            QCOMPARE(form.sdCycle, sdCycle);
        if (layout.hasBeepSound)
            QCOMPARE(form.beepSound, beep);
        QCOMPARE(form.interval, interval);
        // Turns the flag into a factor for the edited times: the start hour is expected to be 8 *
        // 1 = 8 when kept and 8 * 0 = 0 when reset.
        const int t2 = timer2TimesKept ? 1 : 0;
        QCOMPARE(form.timer2StartHour, 8 * t2);
        QCOMPARE(form.timer2StartMinute, 9 * t2);
        QCOMPARE(form.timer2StopHour, 10 * t2);
        QCOMPARE(form.timer2StopMinute, 11 * t2);

        QCOMPARE(form.cameraMode, 0);
        QCOMPARE(form.pictureNo, 0);
        QCOMPARE(form.timeStamp, 0);
        QCOMPARE(form.sensorLevel, 0);
        QCOMPARE(form.intervalUnit, 1);
        QCOMPARE(form.videoLength, 10);
        QCOMPARE(form.timer1, 0);
        // The edited times add up to 4 + 5 + 6 + 7 = 22, and leaving just one of them in place
        // would already make the sum differ from 0.
        QCOMPARE(form.timer1StartHour + form.timer1StartMinute + form.timer1StopHour +
                     form.timer1StopMinute,
                 0);
        QCOMPARE(form.timer2, 0);
        QCOMPARE(form.serialNo, 0);
        // The outer parentheses are needed: without them the preprocessor would take the commas
        // between the braces as separators of macro arguments.
        QCOMPARE(form.serialDigits, (std::array<int, 4>{0, 0, 0, 0}));
        QCOMPARE(form.timeLapse, 1);
        QCOMPARE(form.lapseHour + form.lapseMinute + form.lapseSecond, 0);
        QCOMPARE(form.dateFormat, 1);
        // Default neither takes a new clock nor rewrites the clock text, nor moves the folder.
        QCOMPARE(form.clock.day, before.clock.day);
        QCOMPARE(form.clockText, before.clockText);
        QCOMPARE(form.folder, before.folder);
    }

    // Model 13 stands for the B450 dialogs. The edited form has both directions at 1 and six
    // nonzero position values, so a 0 here can only come from the reset.
    void b450DefaultClearsThePosition() {
        const CameraForm form =
            defaultResetForm(cameraLayoutForModel(13), editedForm(), QStringLiteral("0000"));
        QCOMPARE(form.longitudeDir, 0);
        QCOMPARE(form.latitudeDir, 0);
        const int position[] = {form.longitudeDegrees, form.longitudeMinutes, form.longitudeSeconds,
                                form.latitudeDegrees,  form.latitudeMinutes,  form.latitudeSeconds};
        for (const int value : position)
            QCOMPARE(value, 0);
    }

    // The password must come from the argument, which differs from the one in the edited form, and
    // the switch must go from 1 back to 0.
    void a270DefaultRestoresThePassword() {
        const CameraForm form =
            defaultResetForm(cameraLayoutForModel(14), editedForm(), QStringLiteral("2468"));
        QCOMPARE(form.wirelessPassword, QStringLiteral("2468"));
        QCOMPARE(form.wirelessSwitch, 0);
    }

    // Covers models without the control too: 9 has no side PIR row in its dialog, but its layout
    // must still give 0, while 6 and 8 must give 1.
    void sidePirDefaults() {
        for (int model = 0; model <= 19; ++model)
            QCOMPARE(cameraLayoutForModel(model).openingSidePir,
                     model == 9 || model == 10 || model == 17 ? 0 : 1);
    }

    void serialCharacters() {
        // The leading :: is needed because this slot has the same name as the function under test
        // and would otherwise hide it.
        const QStringList characters = ::serialCharacters();
        // Ten digits and then 26 letters make 36 entries, so A follows 9 at index 10 and Z is at
        // index 35.
        QCOMPARE(characters.size(), 36);
        QCOMPARE(characters.first(), QStringLiteral("0"));
        QCOMPARE(characters.at(9), QStringLiteral("9"));
        QCOMPARE(characters.at(10), QStringLiteral("A"));
        QCOMPARE(characters.last(), QStringLiteral("Z"));
    }
};

// No application object is created; these tests only compute layouts and forms and need neither an
// event loop nor a window.
QTEST_APPLESS_MAIN(TestCameraLayout)
#include "test_camera_layout.moc"
