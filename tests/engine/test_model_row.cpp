// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_keys.h"
#include "camera/camera_layout.h"
#include "common/catalogue.h"
#include "mms/mms_fields.h"
#include "mms/mms_keys.h"
#include "mms/mms_layout.h"
#include "smtp/smtp_layout.h"

#include <QTest>

// A model is one row of the model table: a row made up here, for a 20th model of the standard
// camera family that is in no table, gets its dialogs, lists, opening values and keys from the
// row alone. Its columns combine in a way no model of the table does (the 1080P body with the
// B270's image list, a 4K-less video list opening on its first entry, the SMS rules in the
// extended MMS dialog with an 11-digit Phone No), so nothing can come from a model number.
class TestModelRow : public QObject {
    Q_OBJECT

    static ModelInfo inventedModel() {
        return {.listEntry = "Vel B290MG-1080P",
                .title = "Vell Tarn B290 1080P",
                .camera = CameraDialogKind::Standard,
                .mms = MmsDialogKind::Extended,
                .smtp = SmtpDialogKind::Full,
                .mmsEnabled = true,
                .smtpEnabled = true,
                .cameraColumns = {.imageSizes = ImageSizeList::TwelveFiveOne,
                                  .imageSize = 1,
                                  .videoSizes = VideoSizeList::FullHd,
                                  .sdCycle = true},
                .mmsColumns = {.smsRules = true}};
    }

    static const ModelInfo& firstModelOf(CameraDialogKind camera, MmsDialogKind mms) {
        for (int model = 1; model <= kModelCount; ++model) {
            if (modelInfo(model).camera == camera && modelInfo(model).mms == mms)
                return modelInfo(model);
        }
        qFatal("no model with these dialogs");
    }

    static QStringList mmsKeyNames(const MmsLayout& layout) {
        QStringList names;
        for (const MmsField& field : mmsFields()) {
            if (field.offered(layout))
                names << QString::fromLatin1(field.key);
        }
        return names;
    }

  private Q_SLOTS:
    void theCameraDialogFollowsTheRow() {
        const CameraLayout layout = cameraLayout(inventedModel());
        QCOMPARE(layout.kind, CameraDialogKind::Standard);
        QCOMPARE(layout.cameraModeCount, 3);
        QCOMPARE(layout.imageSizes, (QStringList{"12MP", "5MP", "1.3MP"}));
        QCOMPARE(layout.videoSizes, (QStringList{"1920x1080", "1280x720", "640x480", "320x240"}));
        QVERIFY(layout.hasSdCycle);
        QVERIFY(!layout.timer1LabelNumbered);
        const CameraForm opening = openingForm(layout, {}, QString(), QString());
        QCOMPARE(layout.imageSizes.at(opening.imageSize), QStringLiteral("5MP"));
        QCOMPARE(layout.videoSizes.at(opening.videoSize), QStringLiteral("1920x1080"));
        QCOMPARE(opening.sidePir, 1);
    }

    // A column the family leaves to the row: Side PIR opens off, and Default puts it back off.
    void sidePirFollowsTheRow() {
        ModelInfo row = inventedModel();
        row.cameraColumns.sidePirOn = false;
        const CameraLayout layout = cameraLayout(row);
        CameraForm form = openingForm(layout, {}, QString(), QString());
        QCOMPARE(form.sidePir, 0);
        form.sidePir = 1;
        QCOMPARE(defaultResetForm(layout, form, QString()).sidePir, 0);
    }

    // The keys of `velltarn menu` are those of the family, with the rows and the lists the
    // row's columns give.
    void theCameraKeysFollowTheRow() {
        CameraDraft draft{cameraLayout(inventedModel()), {}};
        draft.form = openingForm(draft.layout, {}, QString(), QString());
        const CameraLayout sameFamily = cameraLayout(
            firstModelOf(CameraDialogKind::Standard, MmsDialogKind::Extended)); // with SD Cycle
        QCOMPARE(offeredKeyNames(cameraKeys(), draft),
                 offeredKeyNames(cameraKeys(), CameraDraft{sameFamily, {}}));
        const Message dialog = Message::verbatim(QStringLiteral("the invented model's dialog"));
        QVERIFY(!applySettings(cameraKeys(), draft, {{"video-size", "1920x1080"}}, dialog));
        QCOMPARE(draft.form.videoSize, 0);
        QVERIFY(!applySettings(cameraKeys(), draft, {{"image-size", "1.3MP"}}, dialog));
        QCOMPARE(draft.form.imageSize, 2);
        QVERIFY(applySettings(cameraKeys(), draft, {{"image-size", "2MP"}}, dialog));
        QVERIFY(!applySettings(cameraKeys(), draft, {{"sd-cycle", "on"}}, dialog));
    }

    void theMmsDialogFollowsTheRow() {
        const ModelInfo row = inventedModel();
        const MmsLayout layout = mmsLayout(row);
        QCOMPARE(layout.kind, MmsDialogKind::Extended);
        QCOMPARE(layout.statusEntries, (QStringList{"Off", "VGA", "SMS"}));
        QVERIFY(smsRulesApply(layout, layout.smsChoice));
        QCOMPARE(phoneLengthLimit(layout, false), 11);
        QCOMPARE(phoneLengthLimit(layout, true), 32);
        QVERIFY(!layout.phoneOrEmail);
        // The extended dialog's keys, as for every model that opens it.
        const ModelInfo& sameDialog = firstModelOf(CameraDialogKind::C140, MmsDialogKind::Extended);
        QCOMPARE(mmsKeyNames(layout), mmsKeyNames(mmsLayout(sameDialog)));
    }

    void theEmailDialogFollowsTheRow() {
        const SmtpLayout layout = smtpLayout(inventedModel());
        QCOMPARE(layout.kind, SmtpDialogKind::Full);
        QCOMPARE(layout.header, SmtpHeaderVariant::Full);
        QVERIFY(layout.hasStatus);
    }
};

QTEST_APPLESS_MAIN(TestModelRow)
#include "test_model_row.moc"
