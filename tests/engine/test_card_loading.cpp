// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_file.h"
#include "camera/menu_loading.h"
#include "cards/card_reading.h"
#include "fixtures/generated_bytes.h"
#include "fixtures/record_bytes.h"
#include "fixtures/record_kinds.h"
#include "fixtures/text_rows.h"
#include "mms/mms_fields.h"
#include "mms/mms_rules.h"
#include "mms/operator_lookup.h"
#include "mms/setup_format.h"
#include "mms/setup_loading.h"
#include "network/operator_directory.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_loading.h"
#include "smtp/smtp_records.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Loading a card's file into a dialog: a file is taken only when the dialog can show every
// value it holds and Generate would write it again unchanged; anything else is refused with a
// reason the user can act on, and the texts of those reasons exist in every language.

namespace {
using Reason = LoadRefusal::Reason;

const CameraFileContext kCameraContext{2, 0};
// A fixed time instead of the current one: the tests compare whole files, and the clock is among
// their bytes.
const ClockReading kClock{2016, 3, 5, 14, 7, 9};

// A form of the layout's dialog with the settings that tell its family apart set away from
// where the dialog opens: the second timer and its times, SD cycle, beep, side PIR, position,
// wireless password, as far as the family has them.
CameraForm tellingCameraForm(const CameraLayout& layout) {
    CameraForm form = openingForm(layout, kClock, QString(), QStringLiteral("0000"));
    // The last entry of each list is chosen, since a dialog with a shorter list cannot show it. An
    // early entry would exist in nearly any list and tell less about the family.
    form.imageSize = int(layout.imageSizes.size()) - 1;
    form.videoSize = int(layout.videoSizes.size()) - 1;
    form.pictureNo = 2;
    form.timer1 = 1;
    form.timer1StartHour = 6;
    form.timer1StopHour = 19;
    form.timer2 = 1;
    form.timer2StartHour = 20;
    form.timer2StartMinute = 15;
    form.timer2StopHour = 23;
    form.timer2StopMinute = 45;
    form.dateFormat = 2;
    // The text is made after the date format is set and from that same format, so the two agree.
    // Changing the format later means making the text again.
    form.clockText = formatClock(kClock, form.dateFormat);
    // Settings are changed only where the layout has them, so the form remains one that this
    // model's dialog could produce.
    if (layout.hasSdCycle)
        form.sdCycle = 1;
    if (layout.hasBeepSound)
        form.beepSound = 0;
    if (layout.hasSidePir)
        form.sidePir = 1;
    if (layout.hasCoordinates) {
        form.longitudeDir = 1;
        // The six numbers of the position all differ, so two bytes exchanged between degrees,
        // minutes and seconds, or between longitude and latitude, would show.
        form.longitudeDegrees = 12;
        form.longitudeMinutes = 34;
        form.longitudeSeconds = 56;
        form.latitudeDir = 1;
        form.latitudeDegrees = 45;
        form.latitudeMinutes = 6;
        form.latitudeSeconds = 7;
    }
    if (layout.hasWirelessPassword) {
        form.wirelessSwitch = 1;
        // Begins with a zero and has another inside; treating the password as a number would turn
        // "0907" into 907.
        form.wirelessPassword = QStringLiteral("0907");
    }
    return form;
}

// The route from form to file that the tests share. Since the context is fixed, the same layout
// and form can be expected to give the same bytes, which the round trips rely on.
QByteArray menuFileOf(const CameraLayout& layout, const CameraForm& form) {
    return generatedBytes(generateMenuFile(layout, form, 0, kCameraContext).file);
}

// `file` with byte `offset` set to `value` and its checksum mended, as another tool might
// write it.
QByteArray withMenuByte(QByteArray file, int offset, int value) {
    file[offset] = char(value);
    // The checksum has to be computed after the byte is changed. Without it the file would be
    // refused as damaged, as the flipped bit in cameraFileRefused is, and the value under test
    // would never be judged.
    finishMenuBytes(reinterpret_cast<uchar*>(file.data()));
    return file;
}

// The first model of each camera dialog family.
const std::pair<const char*, int> kCameraFamilies[] = {{"standard", 1}, {"C140", 2},  {"B380", 6},
                                                       {"C380", 8},     {"B450", 13}, {"A270", 14}};

} // namespace

// Most tests follow one of two paths. Round trips build a form, generate its file, load it and
// generate again, and the two outputs must match. Refusals write a file with one model's layout,
// or change a byte of it, and load it with another model's layout; loadOutcome turns the result
// into a short text such as "other model: camera.interval", which the rows spell out. The others
// cover reading from the card folder and the wording of refusals.
class TestCardLoading : public QObject {
    Q_OBJECT

    QTemporaryDir m_card;

    QString cardFile(const QString& name) const { return QDir(m_card.path()).filePath(name); }

    // A failed check in here returns from the helper only. Qt Test marks the test as failed, but
    // the calling function runs on with whatever is on the card.
    void putOnCard(const QString& name, const QByteArray& bytes) {
        QFile file(cardFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

  private Q_SLOTS:
    // The card is emptied before each row, because rows leave different things under the same
    // name: files of several sizes, a folder called menu.dat, a file without read permission.
    // Removing the contents takes the folder along, so it is created again.
    void init() {
        QDir card(m_card.path());
        card.removeRecursively();
        QVERIFY(QDir().mkpath(m_card.path()));
    }

    // What lies under the file's name decides whether anything is read; the reason names what
    // the user has to look at.
    void readingTheCardFile_data() {
        QTest::addColumn<QString>("folder"); // "card": the card folder
        QTest::addColumn<QString>("entry");  // what lies at menu.dat: "file:<size>", "folder"
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("size");
        QTest::newRow("a file of the right size") << "card"
                                                  << "file:60"
                                                  << "read" << qint64(60);
        QTest::newRow("no folder chosen") << ""
                                          << ""
                                          << "no folder" << qint64(0);
        QTest::newRow("a blank folder") << "   "
                                        << ""
                                        << "no folder" << qint64(0);
        QTest::newRow("folder gone") << "card/gone"
                                     << ""
                                     << "folder missing" << qint64(0);
        // The folder column points at the file itself: menu.dat exists with 60 bytes and is then
        // used as the folder, so a correct size does not help.
        QTest::newRow("a file for a folder") << "card/menu.dat"
                                             << "file:60"
                                             << "not a folder" << qint64(0);
        QTest::newRow("no file") << "card"
                                 << ""
                                 << "missing" << qint64(0);
        QTest::newRow("a folder named menu.dat") << "card"
                                                 << "folder"
                                                 << "not a file" << qint64(0);
        // The sizes lie right beside the valid 60, at 59 and 61, and at the ends, with an empty
        // file and one as long as a record file. Each must be reported with its real size.
        QTest::newRow("empty") << "card"
                               << "file:0"
                               << "wrong size" << qint64(0);
        QTest::newRow("truncated") << "card"
                                   << "file:59"
                                   << "wrong size" << qint64(59);
        QTest::newRow("one byte too many") << "card"
                                           << "file:61"
                                           << "wrong size" << qint64(61);
        QTest::newRow("a record file's size") << "card"
                                              << "file:720"
                                              << "wrong size" << qint64(720);
    }
    void readingTheCardFile() {
        // "card" in this column is only a placeholder, because the temporary path is not known
        // when the rows are made. "card/gone" becomes the path of a folder that does not exist
        // inside the card; the empty and blank entries stay as they are.
        QFETCH(QString, folder);
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QFETCH(qint64, size);
        if (entry == QLatin1String("folder"))
            QVERIFY(QDir(m_card.path()).mkdir(QStringLiteral("menu.dat")));
        else if (entry.startsWith(QLatin1String("file:")))
            putOnCard(QStringLiteral("menu.dat"), QByteArray(entry.mid(5).toInt(), '\x01'));
        folder.replace(QLatin1String("card"), m_card.path());

        const CardFileReading reading =
            readCardFile(LocalPath(folder), QStringLiteral("menu.dat"), kMenuFileSize);
        QCOMPARE(reading.refusal ? reasonName(reading.refusal->reason) : QStringLiteral("read"),
                 expected);
        if (!reading.refusal) {
            QCOMPARE(reading.bytes, QByteArray(60, '\x01'));
            return;
        }
        // A refused reading carries no bytes, so a caller that looks at them by mistake finds
        // nothing to load.
        QVERIFY(reading.bytes.isEmpty());
        QCOMPARE(reading.refusal->fileName, QStringLiteral("menu.dat"));
        // The sizes and the path are compared for a wrong size only, the one refusal here whose
        // text quotes them.
        if (reading.refusal->reason == Reason::WrongSize) {
            QCOMPARE(reading.refusal->size, size);
            QCOMPARE(reading.refusal->expectedSize, qint64(kMenuFileSize));
            QCOMPARE(reading.refusal->path, QDir::toNativeSeparators(cardFile("menu.dat")));
        }
    }

    void aFileTheSystemWillNotHandOver() {
        putOnCard(QStringLiteral("menu.dat"), QByteArray(60, '\x01'));
        QFile::setPermissions(cardFile("menu.dat"), QFileDevice::WriteOwner);
        // The probe asks the system itself whether the file can be read, which also covers users
        // and file systems that ignore permissions, and not just one user id. Only when it fails
        // can the refusal be expected.
        QFile probe(cardFile("menu.dat"));
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
        const CardFileReading reading =
            readCardFile(LocalPath(m_card.path()), QStringLiteral("menu.dat"), kMenuFileSize);
        QVERIFY(reading.refusal);
        QCOMPARE(reading.refusal->reason, Reason::Unreadable);
        QCOMPARE(loadRefusalText(*reading.refusal, kLanguageEnglish),
                 QStringLiteral("\"%1\" cannot be read: access is denied.")
                     .arg(QDir::toNativeSeparators(cardFile("menu.dat"))));
    }

    // A file of one family in another family's dialog: refused wherever the bytes tell, loaded
    // only where the families lay out the same bytes and the file uses nothing the other lacks.
    void cameraFileOfAnotherFamily_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("expected");
        // Where the bytes cannot tell: the C380 has no side PIR and writes it off, so its file
        // reads as a C140's with side PIR off; the B450 keeps the standard layout and adds its
        // position, so a standard camera's file reads as a B450's at 0 degrees.
        const QList<std::pair<int, int>> alike{{8, 2}, {1, 13}};
        // Six families against six make 36 rows. The 6 on the diagonal load and so do the 2 pairs
        // listed, which leaves 28 refusals. The pairs have a direction: a C380 file loads as a
        // C140's, but a C140 file has side PIR on, which the C380 dialog cannot show.
        for (const auto& [writerName, writer] : kCameraFamilies) {
            for (const auto& [readerName, reader] : kCameraFamilies) {
                const bool same = writer == reader;
                const bool loads = same || alike.contains({writer, reader});
                QTest::addRow("%s file, %s dialog", writerName, readerName)
                    << writer << reader << (loads ? "loaded" : "other model");
            }
        }
    }
    void cameraFileOfAnotherFamily() {
        QFETCH(int, writer);
        QFETCH(int, reader);
        QFETCH(QString, expected);
        const CameraLayout written = cameraLayoutForModel(writer);
        const auto loaded = loadMenuFile(menuFileOf(written, tellingCameraForm(written)),
                                         cameraLayoutForModel(reader));
        // Only the part before the colon is compared, so "other model: camera.video_size" counts
        // as "other model". Which setting is named first depends on the pair and is left to
        // cameraFileRefused.
        QCOMPARE(loadOutcome(loaded).section(QLatin1Char(':'), 0, 0), expected);
    }

    // What loads is what the dialog writes again, byte for byte but the clock.
    void cameraFileLoadsAsWritten_data() {
        QTest::addColumn<int>("model");
        // Starts at 0 and includes kModelCount, because model 0 has a camera layout of its own as
        // well.
        for (int model = 0; model <= kModelCount; ++model)
            QTest::addRow("model %d", model) << model;
    }
    void cameraFileLoadsAsWritten() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const QByteArray file = menuFileOf(layout, tellingCameraForm(layout));
        const auto loaded = loadMenuFile(file, layout);
        QCOMPARE(loadOutcome(loaded), QStringLiteral("loaded"));
        CameraForm form = std::get<CameraForm>(loaded);
        // Generating from the loaded form and comparing whole files covers each setting that
        // reaches a byte, without a list of fields to keep up to date.
        QCOMPARE(menuFileOf(layout, form), file);
        // Another clock changes the clock bytes and the checksum only.
        form.clock = {2020, 1, 2, 3, 4, 5};
        // The clock and its text are two fields of the form. Both are changed, in the loaded date
        // format, to keep them in agreement.
        form.clockText = formatClock(form.clock, form.dateFormat);
        const QByteArray otherClock = menuFileOf(layout, form);
        // The offsets from Clock up to, but not including, Timer1Times are skipped, as they hold
        // the time. The loop ends before the checksum, which depends on them.
        for (int offset = 0; offset < MenuOffset::Checksum; ++offset) {
            if (offset < MenuOffset::Clock || offset >= MenuOffset::Timer1Times)
                QCOMPARE(otherClock.at(offset), file.at(offset));
        }
    }

    // Damage, another kind of file and values no dialog of the model writes, each with the
    // setting it concerns where one can be named.
    void cameraFileRefused_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        const auto fileOf = [](int model) {
            const CameraLayout layout = cameraLayoutForModel(model);
            return menuFileOf(layout, tellingCameraForm(layout));
        };
        QByteArray flipped = fileOf(2);
        // The checksum is left as it was, unlike in withMenuByte. That mismatch is the damage to
        // be found.
        flipped[3] = char(flipped[3] ^ 0x01);
        QTest::newRow("a flipped bit") << 2 << flipped << "damaged";
        QByteArray lineEnd = fileOf(2);
        // Offset 59 is the last of the 60 bytes, where the line end belongs. A file without it
        // counts as another kind of file and not as a damaged menu.dat.
        lineEnd[59] = 'x';
        QTest::newRow("no line end") << 2 << lineEnd << "foreign";
        QTest::newRow("truncated") << 2 << fileOf(2).left(59) << "wrong size";
        QTest::newRow("factory settings") << 2 << factoryMenuBytes() << "factory";
        QTest::newRow("factory settings, standard dialog") << 1 << factoryMenuBytes() << "factory";
        // The first number is the model whose dialog reads the file; the bytes come from the model
        // given to fileOf. Here a file of model 15 is opened for model 1, whose list has no entry
        // for the value 3.
        QTest::newRow("video size beyond the list")
            << 1 << withMenuByte(fileOf(15), MenuOffset::VideoSize, 3)
            << "other model: camera.video_size";
        QTest::newRow("camera mode model 0 lacks")
            << 0 << withMenuByte(fileOf(1), MenuOffset::CameraMode, 2)
            << "other model: camera.mode";
        QTest::newRow("interval of 0 minutes")
            << 2 << withMenuByte(fileOf(2), MenuOffset::Interval, 0)
            << "other model: camera.interval";
        // The same byte holds minutes or, with the flag added, seconds. The flag plus 61 is
        // therefore an interval in seconds, one past what the dialog can show.
        QTest::newRow("61 seconds")
            << 2 << withMenuByte(fileOf(2), MenuOffset::Interval, kMenuSecondsFlag + 61)
            << "other model: camera.interval";
        // The byte is one less than the length, so 60 stands for 61 seconds.
        QTest::newRow("video length 61 seconds")
            << 2 << withMenuByte(fileOf(2), MenuOffset::VideoLength, 60)
            << "other model: camera.video_length";
        // Hours end at 23 and minutes and seconds at 59, so 24 here and 60 in the next two rows
        // are the first values out of range.
        QTest::newRow("timer 1 at hour 24")
            << 14 << withMenuByte(fileOf(14), MenuOffset::Timer1Times, 24)
            << "other model: camera.timer1";
        QTest::newRow("timer 2 at minute 60")
            << 2 << withMenuByte(fileOf(2), 35, 60) << "other model: camera.timer2";
        QTest::newRow("time lapse second 60")
            << 2 << withMenuByte(fileOf(2), MenuOffset::LapseTime + 2, 60)
            << "other model: camera.time_lapse";
        QTest::newRow("serial character 36") << 2 << withMenuByte(fileOf(2), MenuOffset::Serial, 36)
                                             << "other model: camera.serial_no";
        // In this call 45 is the offset and 90 the new value. The file already has 6 minutes and 7
        // seconds of latitude, so 90 degrees gives 90° 6' 7", beyond the pole.
        QTest::newRow("latitude past 90 degrees")
            << 13 << withMenuByte(fileOf(13), 45, 90) << "other model: camera.latitude";
        QTest::newRow("longitude direction 2")
            << 13 << withMenuByte(fileOf(13), 40, 2) << "other model: camera.longitude";
        QTest::newRow("wireless digit 10")
            << 14 << withMenuByte(fileOf(14), 37, 10) << "other model: camera.wireless_pwd";
        // The setting exists in other families, so the refusal can name it even though this
        // model's dialog has no such field. A byte that belongs to no setting, as in the last row,
        // is refused without a name.
        QTest::newRow("SD cycle on a standard model without it")
            << 1 << withMenuByte(fileOf(1), 36, 1) << "other model: camera.sd_cycle";
        QTest::newRow("side PIR copy that differs")
            << 1 << withMenuByte(fileOf(1), MenuOffset::SidePirCopy, 0) << "other model";
        QTest::newRow("a byte no family writes")
            << 2 << withMenuByte(fileOf(2), 50, 7) << "other model";
    }
    void cameraFileRefused() {
        QFETCH(int, model);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QCOMPARE(loadOutcome(loadMenuFile(file, cameraLayoutForModel(model))), expected);
    }

    void setupFileLoads_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        // Counts from 1, and models without MMS are left out because they have no setup.dat dialog
        // to load into. The rest get one row for each mode, since the two treat the network values
        // differently.
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).mmsEnabled)
                continue;
            QTest::addRow("model %d, Auto", model) << model << kAutoMode;
            QTest::addRow("model %d, Manual", model) << model << kManualMode;
        }
    }
    // Auto mode's network values stay out of the form (Generate looks them up again); Manual
    // mode's are the user's own and come back with the chosen-network bytes.
    void setupFileLoads() {
        QFETCH(int, model);
        QFETCH(int, mode);
        const MmsLayout layout = mmsLayoutForModel(model);
        const MmsForm written = mmsForm(mode);
        const QList<SetupRecord> records = setupRecordsOf(layout, written);
        const auto loaded = loadSetupFile(setupFileOf(records), layout, "IBM437");
        QCOMPARE(loadOutcome(loaded), QStringLiteral("loaded"));
        const SetupLoad& load = std::get<SetupLoad>(loaded);
        // These fields are compared one by one so that a failure names the value that went wrong.
        // The comparison of all records at the end covers the remaining ones.
        QCOMPARE(load.form.url, written.url);
        QCOMPARE(load.form.password, written.password);
        QCOMPARE(load.form.recipient2, written.recipient2);
        QCOMPARE(load.form.country, written.country);
        QCOMPARE(load.form.operatorIndex, written.operatorIndex);
        // The network bytes are returned beside the form, not in it. In Manual mode they are the
        // fixed value for networks typed in by the user, in Auto mode the pair the test file was
        // written with.
        const ChosenNetwork network =
            mode == kManualMode ? kManualModeNetwork : ChosenNetwork{3, 1};
        QVERIFY(load.network == network);
        QCOMPARE(setupRecordsOf(layout, load.form), records);
    }

    void setupFileRefused_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The model given here is the one that writes the file; the number at the start of a row
        // is the one that reads it. Each row changes one setting of an otherwise valid Manual
        // form, so the refusal can only concern that setting or a difference between the two
        // models.
        const auto records = [](int model, const std::function<void(MmsForm&)>& change) {
            const MmsLayout layout = mmsLayoutForModel(model);
            MmsForm form = mmsForm(kManualMode);
            change(form);
            return setupRecordsOf(layout, form);
        };
        const auto unchanged = [](MmsForm&) {};
        // Model 1's four-entry list writes QVGA as 2/2; model 5's three-entry list has no QVGA
        // and writes its SMS (position 2) with the code 3.
        QTest::newRow("QVGA in a list without it")
            << 5 << setupFileOf(records(1, [](MmsForm& form) { form.status = 2; }))
            << "other model: mms.status";
        QTest::newRow("SMS of a four-entry list in a three-entry one")
            << 6 << setupFileOf(records(1, [](MmsForm& form) { form.status = 3; }))
            << "other model: mms.status";
        QTest::newRow("International where the model has no phone type")
            << 17
            << setupFileOf(records(4,
                                   [](MmsForm& form) {
                                       form.phoneType = 1;
                                       form.phone = QStringLiteral("+4917012345");
                                   }))
            << "other model: mms.phone_type";
        // The address is filled up to 40 characters, which model 17 has room for and model 4 has
        // not. Loading it cut short would change the recipient without a word, so it is refused.
        QTest::newRow("a recipient longer than the model takes")
            << 4
            << setupFileOf(records(17,
                                   [](MmsForm& form) {
                                       form.recipient2 =
                                           filledText(QStringLiteral("you@example.net-"), 40);
                                   }))
            << "other model: mms.phone_or_email";
        // 017012345678 has 12 digits, one more than model 1 takes, while model 4 writes it without
        // trouble.
        QTest::newRow("a twelve-digit phone where eleven fit")
            << 1
            << setupFileOf(
                   records(4, [](MmsForm& form) { form.phone = QStringLiteral("017012345678"); }))
            << "other model: mms.phone";
        // The value fits the field but breaks a check that the dialog makes before generating.
        // Such a refusal quotes the dialog's own message after "check" in place of a setting's
        // name.
        QTest::newRow("an e-mail address as Phone No")
            << 4
            << setupFileOf(
                   records(17, [](MmsForm& form) { form.phone = QStringLiteral("me@ex.org"); }))
            << "other model: check \"Only numbers(+) are allowed phone number\"";
        QList<SetupRecord> statusCode = records(4, unchanged);
        // The change is made to the records and the file is built from them afterwards, so the
        // file is whole in itself and the value alone leads to the refusal. The same goes for the
        // stray byte below.
        statusCode[0][SetupOffset::StatusCode] = 9;
        QTest::newRow("a status code the list does not give")
            << 4 << setupFileOf(statusCode) << "other model: mms.status";
        QList<SetupRecord> strayByte = records(4, unchanged);
        strayByte[0][20] = 1;
        QTest::newRow("a control byte no dialog writes")
            << 4 << setupFileOf(strayByte) << "other model";
    }
    void setupFileRefused() {
        QFETCH(int, model);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QCOMPARE(loadOutcome(loadSetupFile(file, mmsLayoutForModel(model), "IBM437")), expected);
    }

    void smtpFileLoads_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        // As for setup.dat: models without SMTP are left out, and each of the others is tried in
        // both modes.
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).smtpEnabled)
                continue;
            QTest::addRow("model %d, Auto", model) << model << kAutoMode;
            QTest::addRow("model %d, Manual", model) << model << kManualMode;
        }
    }
    void smtpFileLoads() {
        QFETCH(int, model);
        QFETCH(int, mode);
        const SmtpLayout layout = smtpLayoutForModel(model);
        const SmtpForm written = smtpForm(mode);
        const QList<SetupRecord> records = smtpRecordsOf(layout.header, written);
        // The records are wrapped with the SMTP addend, which belongs to this kind of file. The
        // later comparison uses the records, so the wrapping is not compared again.
        const auto loaded = loadSmtpFile(buildRecordFile(records, kSmtpAddend), layout, "IBM437");
        QCOMPARE(loadOutcome(loaded), QStringLiteral("loaded"));
        const SmtpForm& form = std::get<SmtpForm>(loaded);
        QCOMPARE(form.apn, written.apn);
        QCOMPARE(form.gprsPassword, written.gprsPassword);
        QCOMPARE(form.senderPassword, written.senderPassword);
        QCOMPARE(form.country, written.country);
        // The closing comparison is the strict one: the loaded form must produce the same records,
        // header included, for this model's header variant.
        QCOMPARE(smtpRecordsOf(layout.header, form), records);
    }

    void smtpFileRefused_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // Takes the header variant directly instead of a model, so a row can give a dialog the
        // header it does not write. In these rows model 3 has the compact dialog and model 4 the
        // full one.
        const auto fileOf = [](SmtpHeaderVariant variant,
                               const std::function<void(SmtpForm&)>& change) {
            SmtpForm form = smtpForm(kManualMode);
            change(form);
            return buildRecordFile(smtpRecordsOf(variant, form), kSmtpAddend);
        };
        const auto unchanged = [](SmtpForm&) {};
        QTest::newRow("the full header in the compact dialog")
            << 3 << fileOf(SmtpHeaderVariant::Full, unchanged) << "other model: smtp.status";
        QTest::newRow("the compact header in the full dialog")
            << 4 << fileOf(SmtpHeaderVariant::Compact, unchanged) << "other model: smtp.status";
        // The header variant is the right one here, so the refusal comes from the address alone:
        // 40 characters do not fit the compact dialog's sender field.
        QTest::newRow("a sender the compact dialog cannot hold")
            << 3
            << fileOf(SmtpHeaderVariant::Compact,
                      [](SmtpForm& form) {
                          form.senderEmail = filledText(QStringLiteral("camera@example.com-"), 40);
                      })
            << "other model: smtp.sender_email";
        QTest::newRow("a short phone the full dialog refuses")
            << 4
            << fileOf(SmtpHeaderVariant::Full,
                      [](SmtpForm& form) {
                          // Remote control is switched off as well, so the phone number is refused
                          // for its own sake and not as part of an active remote control.
                          form.remoteHour = kSmtpRemoteControlOff;
                          form.phoneNumber = QStringLiteral("123");
                      })
            << "other model: check \"Phone No. Error\"";
        QList<SetupRecord> senderName =
            smtpRecordsOf(SmtpHeaderVariant::Full, smtpForm(kManualMode));
        // The sender's name is a record of its own that the dialog derives from the sender.
        // Another name there would be lost on the next Generate, and as no field shows it, the
        // refusal names no setting.
        senderName[SmtpText::SenderName] = textRecord(QStringLiteral("someone"), "IBM437");
        QTest::newRow("a sender name not the sender's")
            << 4 << buildRecordFile(senderName, kSmtpAddend) << "other model";
        QList<SetupRecord> status = smtpRecordsOf(SmtpHeaderVariant::Full, smtpForm(kManualMode));
        // Record 0 is the header, and the value is changed in the finished records because the
        // form is meant to hold only what the list offers.
        status[0][6] = 3;
        QTest::newRow("a status beyond the list")
            << 4 << buildRecordFile(status, kSmtpAddend) << "other model: smtp.status";
    }
    void smtpFileRefused() {
        QFETCH(int, model);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QCOMPARE(loadOutcome(loadSmtpFile(file, smtpLayoutForModel(model), "IBM437")), expected);
    }

    // Status VGA with remote control at hour 1 in the full header is byte for byte the compact
    // header with hour 1: such a file loads into either dialog.
    void theHeaderThatFitsBothVariants() {
        SmtpForm form = smtpForm(kManualMode);
        // Both values matter. With the form's ordinary settings the full header is refused by the
        // compact dialog, as the first row of smtpFileRefused shows; only this combination gives
        // the same bytes in both variants.
        form.smtpStatus = 1;
        form.remoteHour = 1;
        const QByteArray file =
            buildRecordFile(smtpRecordsOf(SmtpHeaderVariant::Full, form), kSmtpAddend);
        QCOMPARE(loadOutcome(loadSmtpFile(file, smtpLayoutForModel(3), "IBM437")),
                 QStringLiteral("loaded"));
        QCOMPARE(loadOutcome(loadSmtpFile(file, smtpLayoutForModel(4), "IBM437")),
                 QStringLiteral("loaded"));
    }

    // A text whose places do not match the English one would show the wrong value, or none.
    void everyLanguageKeepsThePlaces() {
        // Finds the numbered places that QString::arg fills, such as %1 and %2.
        static const QRegularExpression place(QStringLiteral("%\\d"));
        int rows = 0;
        for (const TextRow& row : allTextRows()) {
            if (row.table != QLatin1String("loading.tsv"))
                continue;
            ++rows;
            const auto placesOf = [](const QString& text) {
                QStringList places;
                for (const auto& match : place.globalMatch(text))
                    places << match.captured();
                // Sorted, because another language may need another word order: "%2 … %1" matches
                // "%1 … %2". A place that is missing, added or used a different number of times
                // still makes the lists differ.
                places.sort();
                return places;
            };
            // Languages are numbered from 1 and the cells from 0, hence the subtraction here and
            // in the loop.
            const QStringList english = placesOf(row.cells.at(kLanguageEnglish - 1));
            for (int language = 1; language <= kLanguageCount; ++language)
                QVERIFY2(placesOf(row.cells.at(language - 1)) == english,
                         qPrintable(QStringLiteral("%1, language %2").arg(row.key).arg(language)));
        }
        // Without this the test would pass with nothing checked if the table were renamed or came
        // out empty.
        QVERIFY(rows > 0);
    }

    // Each refusal names the file (or folder) and what the user has to know, in the interface
    // language, with the setting's own label.
    void refusalTexts_data() {
        // The reason travels as an int, which Qt's test data can hold without registering the enum
        // as a metatype; refusalTexts() turns it back.
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << int(Reason::Missing) << "" << kLanguageEnglish
                                 << "There is no menu.dat in the folder \"/card\", so there are no "
                                    "settings to load.";
        // The numbers 59 and 60 come from the refusal that refusalTexts() fills in, so they have
        // to be changed there and here together.
        QTest::newRow("wrong size")
            << int(Reason::WrongSize) << "" << kLanguageEnglish
            << "\"/card\" is damaged: it has 59 bytes, but a menu.dat has 60. Nothing was loaded.";
        QTest::newRow("foreign, another kind")
            << int(Reason::Foreign) << "" << kLanguageEnglish
            << "\"/card\" holds the settings of a smtp.dat, not of a menu.dat. Nothing was loaded.";
        // The setting is given by its key and must appear as the label of the chosen language:
        // "camera.video_size" becomes "Video-Groesse" in German. The next row has a name that is
        // no key and goes into the text as it stands.
        QTest::newRow("other model, a setting named in German")
            << int(Reason::OtherModel) << "camera.video_size" << 3
            << "„/card“ wurde für ein anderes Kameramodell erstellt: Die Einstellung "
               "„Video-Groesse“ passt nicht zu diesem Modell. Wählen Sie zuerst im Hauptfenster "
               "das Modell der Kamera. Es wurde nichts geladen.";
        QTest::newRow("other model, a name the same in every language")
            << int(Reason::OtherModel) << "APN" << kLanguageEnglish
            << "\"/card\" was written for another camera model: its setting \"APN\" does not fit "
               "this model. Choose the camera's model in the main window first. Nothing was "
               "loaded.";
        QTest::newRow("factory, Chinese")
            << int(Reason::Factory) << "" << 1
            << "“/card”包含将相机恢复出厂设置的命令，没有可读取的设置。";
    }
    void refusalTexts() {
        QFETCH(int, reason);
        QFETCH(QString, setting);
        QFETCH(int, language);
        QFETCH(QString, text);
        // One refusal serves all rows, with path, name and sizes always set. A text uses only the
        // values it has places for, so the surplus ones do no harm.
        LoadRefusal refusal;
        refusal.reason = Reason(reason);
        refusal.path = QStringLiteral("/card");
        refusal.fileName = QStringLiteral("menu.dat");
        refusal.size = 59;
        refusal.expectedSize = 60;
        refusal.setting = setting;
        // The other kind is set for a foreign file only, as it selects the wording that names both
        // kinds of file.
        if (refusal.reason == Reason::Foreign)
            refusal.otherKind = QStringLiteral("smtp.dat");
        QCOMPARE(loadRefusalText(refusal, language), text);
    }
};

QTEST_MAIN(TestCardLoading)
#include "test_card_loading.moc"
