// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "common/catalogue.h"
#include "mms/mms_layout.h"
#include "smtp/smtp_layout.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// What the model table means, stated as rules over all its rows: a model is found by every form
// of its name, its name tells its title and its modules, and models of one camera body share
// their dialogs. A row that breaks a rule fails here, whatever the row says.
class TestCatalogue : public QObject {
    Q_OBJECT

    // A model's short name ("B381MG-1080P") in its parts: the camera body ("B381"), the module
    // letters ("MG") and the variant ("1080P"; empty for none).
    struct NameParts {
        QString body;
        QString modules;
        QString variant;
    };
    static NameParts nameParts(int model) {
        static const QRegularExpression pattern(
            QStringLiteral("^([A-Z][0-9]{3})([A-Z]*)(?:[- ]([0-9A-Z]+))?$"));
        const QRegularExpressionMatch match = pattern.match(modelShortName(model));
        if (!match.hasMatch())
            return {};
        return {match.captured(1), match.captured(2), match.captured(3)};
    }

    static void addModels() {
        QTest::addColumn<int>("model");
        for (int model = 1; model <= kModelCount; ++model)
            QTest::addRow("%d %s", model, modelInfo(model).listEntry) << model;
    }

  private Q_SLOTS:
    // The main window's list shows models 1..kModelCount in order, its position p being model
    // p + 1; model 0 is only ever a stored 0 and has no entry.
    void modelNumbersRunFromOneWithoutGaps() {
        const QStringList entries = modelListEntries();
        QCOMPARE(entries.size(), kModelCount);
        for (int model = 1; model <= kModelCount; ++model) {
            QVERIFY2(!entries.at(model - 1).isEmpty(), qPrintable(QString::number(model)));
            QCOMPARE(entries.at(model - 1), QString::fromLatin1(modelInfo(model).listEntry));
        }
        QVERIFY(QString::fromLatin1(modelInfo(0).listEntry).isEmpty());
    }

    void unknownModelNumbersUseModelZero_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("-1") << -1;
        QTest::newRow("one past the last") << kModelCount + 1;
        QTest::newRow("65535") << 65535;
    }
    void unknownModelNumbersUseModelZero() {
        QFETCH(int, model);
        QCOMPARE(&modelInfo(model), &modelInfo(0));
    }

    // A stored 0 enables every button and opens the first dialog of each kind under the maker's
    // name.
    void modelZeroOpensTheFirstDialogs() {
        const ModelInfo& info = modelInfo(0);
        QCOMPARE(QString::fromLatin1(info.title), QStringLiteral("Vell Tarn"));
        QCOMPARE(info.camera, CameraDialogKind::Standard);
        QCOMPARE(info.mms, MmsDialogKind::Standard);
        QCOMPARE(info.smtp, SmtpDialogKind::Compact);
        QVERIFY(info.mmsEnabled);
        QVERIFY(info.smtpEnabled);
    }

    // Every form the command line accepts finds the model: its number, its list entry and that
    // entry without "Vel ", in any case and with blanks around.
    void eachFormOfANameFindsItsModel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        for (int model = 1; model <= kModelCount; ++model) {
            const QString entry = QString::fromLatin1(modelInfo(model).listEntry);
            const QString shortName = modelShortName(model);
            const QList<std::pair<const char*, QString>> forms{
                {"number", QString::number(model)},
                {"number with blanks", QStringLiteral(" %1 ").arg(model)},
                {"list entry", entry},
                {"list entry in lower case", entry.toLower()},
                {"list entry in upper case", entry.toUpper()},
                {"list entry with blanks", QStringLiteral("  %1 ").arg(entry)},
                {"short name", shortName},
                {"short name in lower case", shortName.toLower()},
                {"short name with blanks", QStringLiteral(" %1  ").arg(shortName)},
            };
            for (const auto& [form, text] : forms)
                QTest::addRow("%d %s: %s", model, qPrintable(shortName), form) << text << model;
        }
    }
    void eachFormOfANameFindsItsModel() {
        QFETCH(QString, text);
        QFETCH(int, model);
        QCOMPARE(parseModel(text), model);
    }

    // No two models answer to the same name, in whichever form and case.
    void namesAreUnique() {
        QSet<QString> names;
        for (int model = 1; model <= kModelCount; ++model) {
            for (const QString& name :
                 {QString::fromLatin1(modelInfo(model).listEntry), modelShortName(model)}) {
                QVERIFY2(!names.contains(name.toLower()), qPrintable(name));
                names.insert(name.toLower());
            }
        }
    }

    // A name is taken whole: a model's name cut short finds only a model of exactly that name.
    void aNameCutShortFindsNoOtherModel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        QHash<QString, int> modelOfName;
        for (int model = 1; model <= kModelCount; ++model)
            modelOfName.insert(modelShortName(model).toLower(), model);
        for (int model = 1; model <= kModelCount; ++model) {
            const QString shortName = modelShortName(model);
            for (qsizetype length = 1; length < shortName.size(); ++length) {
                const QString cut = shortName.left(length);
                if (cut.endsWith(QLatin1Char(' ')))
                    continue; // the blanks around a name are not part of it
                QTest::addRow("%s as %s", qPrintable(shortName), qPrintable(cut))
                    << cut << modelOfName.value(cut.toLower(), 0);
                QTest::addRow("Vel %s as Vel %s", qPrintable(shortName), qPrintable(cut))
                    << QStringLiteral("Vel ") + cut << modelOfName.value(cut.toLower(), 0);
            }
        }
    }
    void aNameCutShortFindsNoOtherModel() {
        QFETCH(QString, text);
        QFETCH(int, model);
        QCOMPARE(parseModel(text), model);
    }

    void textsThatNameNoModel_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("0 is no list entry") << QStringLiteral("0");
        QTest::newRow("one past the last") << QString::number(kModelCount + 1);
        QTest::newRow("negative") << QStringLiteral("-3");
        QTest::newRow("maker alone") << QStringLiteral("Vel");
        QTest::newRow("empty") << QString();
        for (int model = 1; model <= kModelCount; ++model)
            QTest::addRow("the title of %d", model) << QString::fromLatin1(modelInfo(model).title);
    }
    void textsThatNameNoModel() {
        QFETCH(QString, text);
        QCOMPARE(parseModel(text), 0);
    }

    // "Vel " and a short name of a camera body, its module letters and a variant: M for the MMS
    // module and G for the e-mail one, which the main window's buttons follow. A dialog's title
    // names the body and the variant, not the modules.
    void theNameTellsTheTitleAndTheModules_data() { addModels(); }
    void theNameTellsTheTitleAndTheModules() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        QVERIFY(QString::fromLatin1(info.listEntry).startsWith(QLatin1String("Vel ")));
        const NameParts name = nameParts(model);
        QVERIFY2(!name.body.isEmpty(), "the short name is no camera body with modules");
        QCOMPARE(info.mmsEnabled, name.modules.contains(QLatin1Char('M')));
        QCOMPARE(info.smtpEnabled, name.modules.contains(QLatin1Char('G')));
        const QString title =
            QStringLiteral("Vell Tarn ") + name.body +
            (name.variant.isEmpty() ? QString() : QLatin1Char(' ') + name.variant);
        QCOMPARE(QString::fromLatin1(info.title), title);
    }

    // Models of one camera body and variant differ only in their modules: they open the same
    // camera and MMS dialogs.
    void oneBodyOneSetOfDialogs_data() { addModels(); }
    void oneBodyOneSetOfDialogs() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        for (int other = 1; other <= kModelCount; ++other) {
            const ModelInfo& otherInfo = modelInfo(other);
            if (qstrcmp(info.title, otherInfo.title) != 0)
                continue;
            QCOMPARE(otherInfo.camera, info.camera);
            if (info.mmsEnabled && otherInfo.mmsEnabled)
                QCOMPARE(otherInfo.mms, info.mms);
        }
    }

    // The newer cameras, the C bodies and the 1080P and PLUS variants, have the extended MMS
    // dialog, and the C bodies a camera dialog of the C family; with e-mail, the extended MMS
    // dialog goes with the full e-mail dialog and the first MMS dialog with the compact one.
    void newerCamerasHaveTheNewerDialogs_data() { addModels(); }
    void newerCamerasHaveTheNewerDialogs() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        const NameParts name = nameParts(model);
        if (name.body.startsWith(QLatin1Char('C'))) {
            QVERIFY(info.camera == CameraDialogKind::C140 || info.camera == CameraDialogKind::C380);
            QCOMPARE(info.mms, MmsDialogKind::Extended);
        } else {
            QVERIFY(info.camera != CameraDialogKind::C140 && info.camera != CameraDialogKind::C380);
        }
        if (info.mmsEnabled && !name.variant.isEmpty())
            QCOMPARE(info.mms, MmsDialogKind::Extended);
        if (info.mmsEnabled && info.smtpEnabled)
            QCOMPARE(info.smtp == SmtpDialogKind::Full, info.mms == MmsDialogKind::Extended);
    }

    // Each dialog a model's buttons open has a layout for it: the camera dialog its size lists,
    // the MMS dialog its MMS Status list ending in "SMS" and its phone limits, the e-mail dialog
    // the smtp.dat header of its kind.
    void eachModuleHasItsLayout_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("0 (a stored 0)") << 0;
        for (int model = 1; model <= kModelCount; ++model)
            QTest::addRow("%d %s", model, modelInfo(model).listEntry) << model;
    }
    void eachModuleHasItsLayout() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        const CameraLayout camera = cameraLayoutForModel(model);
        QCOMPARE(camera.kind, info.camera);
        QVERIFY(camera.imageSizes.size() >= 3);
        QVERIFY(camera.videoSizes.size() >= 2);
        if (info.mmsEnabled) {
            const MmsLayout mms = mmsLayoutForModel(model);
            QCOMPARE(mms.kind, info.mms);
            QVERIFY(mms.statusEntries.size() >= 3);
            QCOMPARE(mms.smsChoice, mms.statusEntries.size() - 1);
            QCOMPARE(mms.statusEntries.constLast(), QStringLiteral("SMS"));
            QVERIFY(mms.internationalPhoneLimit >= mms.domesticPhoneLimit);
            QVERIFY(mms.recipientLimit > 0);
        }
        if (info.smtpEnabled) {
            const SmtpLayout smtp = smtpLayoutForModel(model);
            QCOMPARE(smtp.kind, info.smtp);
            QCOMPARE(smtp.header == SmtpHeaderVariant::Full, info.smtp == SmtpDialogKind::Full);
            QCOMPARE(smtp.hasStatus, info.smtp == SmtpDialogKind::Full);
        }
    }

    // A row's columns say what its family leaves open, and agree with what the family fixes:
    // the opening sizes are entries of the row's lists, SD Cycle is a row of every C and B450
    // dialog and of no B380 or A270 one, only the B450 and A270 dialogs number their first
    // timer, and the extended MMS dialog is the only one with a twelve-digit Phone No or a field
    // for a phone number or an e-mail address.
    void columnsAgreeWithTheFamily_data() { eachModuleHasItsLayout_data(); }
    void columnsAgreeWithTheFamily() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        const CameraColumns& camera = info.cameraColumns;
        QVERIFY(camera.imageSize >= 0 &&
                camera.imageSize < imageSizeEntries(camera.imageSizes).size());
        QVERIFY(camera.videoSize >= 0 &&
                camera.videoSize < videoSizeEntries(camera.videoSizes).size());
        QVERIFY(camera.cameraModes == 3 || (model == 0 && camera.cameraModes == 2));
        switch (info.camera) {
        case CameraDialogKind::C140:
        case CameraDialogKind::C380:
        case CameraDialogKind::B450:
            QVERIFY(camera.sdCycle);
            break;
        case CameraDialogKind::B380:
        case CameraDialogKind::A270:
            QVERIFY(!camera.sdCycle);
            break;
        case CameraDialogKind::Standard:
            break;
        }
        if (camera.timer1Numbered)
            QVERIFY(info.camera == CameraDialogKind::B450 || info.camera == CameraDialogKind::A270);
        const MmsColumns& mms = info.mmsColumns;
        if (mms.twelveDigits || mms.phoneOrEmail)
            QCOMPARE(info.mms, MmsDialogKind::Extended);
        QVERIFY(!(mms.twelveDigits && mms.phoneOrEmail));
    }

    // Models of one camera body and variant differ only in their modules: where both have MMS,
    // their MMS dialogs follow the same rules.
    void oneBodyOneMmsDialog_data() { addModels(); }
    void oneBodyOneMmsDialog() {
        QFETCH(int, model);
        const ModelInfo& info = modelInfo(model);
        for (int other = 1; other <= kModelCount; ++other) {
            const ModelInfo& otherInfo = modelInfo(other);
            if (qstrcmp(info.title, otherInfo.title) != 0 || !info.mmsEnabled ||
                !otherInfo.mmsEnabled)
                continue;
            QCOMPARE(otherInfo.mmsColumns.smsRules, info.mmsColumns.smsRules);
            QCOMPARE(otherInfo.mmsColumns.twelveDigits, info.mmsColumns.twelveDigits);
            QCOMPARE(otherInfo.mmsColumns.qvga, info.mmsColumns.qvga);
            QCOMPARE(otherInfo.mmsColumns.phoneOrEmail, info.mmsColumns.phoneOrEmail);
        }
    }

    void languageListEntries_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSystem");
        QTest::addColumn<QString>("first");
        // Just the first entry varies. It is in Chinese characters when the language is 1 and the
        // system is Chinese; the remaining rows show that either condition alone gives "Chinese".
        QTest::newRow("Chinese shown on a Chinese system") << 1 << true << QStringLiteral("中文");
        QTest::newRow("English on a Chinese system") << 2 << true << QStringLiteral("Chinese");
        QTest::newRow("English system") << 2 << false << QStringLiteral("Chinese");
        QTest::newRow("German system") << 3 << false << QStringLiteral("Chinese");
        QTest::newRow("language 1 off a Chinese system") << 1 << false << QStringLiteral("Chinese");
    }
    void languageListEntries() {
        QFETCH(int, language);
        QFETCH(bool, chineseSystem);
        QFETCH(QString, first);
        // The order is part of the contract, since the index is the language number minus 1:
        // "Deutsch" at index 2 is language 3 and "Russian" at index 14 is language 15.
        const QStringList expected{first,
                                   QStringLiteral("English"),
                                   QStringLiteral("Deutsch"),
                                   QStringLiteral("Suomi"),
                                   QStringLiteral("Italiano"),
                                   QStringLiteral("Francais"),
                                   QStringLiteral("Magyar"),
                                   QStringLiteral("Slovenian"),
                                   QStringLiteral("Cesky"),
                                   QStringLiteral("Japanese"),
                                   QStringLiteral("Lithuanian"),
                                   QStringLiteral("Polish"),
                                   QStringLiteral("Turkiye"),
                                   QStringLiteral("Ukraine"),
                                   QStringLiteral("Russian")};
        // The leading :: is needed because this test method has the same name and would otherwise
        // hide the function being tested.
        QCOMPARE(::languageListEntries(language, chineseSystem), expected);
    }

    void choosingALanguagePosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("chineseSystem");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSelected");
        QTest::addColumn<int>("stored");
        QTest::newRow("Chinese on a Chinese system") << 0 << true << 1 << true << 1;
        // Here the three results part ways: the language in use becomes 2 (English), the flag
        // remembers that Chinese was picked, and 1 is what gets stored. In the other rows the
        // stored number equals the language in use.
        QTest::newRow("Chinese elsewhere speaks English") << 0 << false << 2 << true << 1;
        QTest::newRow("English") << 1 << false << 2 << false << 2;
        QTest::newRow("English on a Chinese system") << 1 << true << 2 << false << 2;
        QTest::newRow("German") << 2 << false << 3 << false << 3;
        QTest::newRow("Russian") << 14 << true << 15 << false << 15;
    }
    void choosingALanguagePosition() {
        QFETCH(int, position);
        QFETCH(bool, chineseSystem);
        QFETCH(int, language);
        QFETCH(bool, chineseSelected);
        QFETCH(int, stored);
        const LanguageChoice choice = chooseLanguagePosition(position, chineseSystem);
        QCOMPARE(choice.language, language);
        // Positions 0 and 1 can both give language 2, so this flag is the one thing that tells
        // them apart when the position is worked out again below.
        QCOMPARE(choice.chineseSelected, chineseSelected);
        QCOMPARE(choice.storedLanguage, stored);
        // Reopening the main window selects the position that was chosen.
        QCOMPARE(languageListPosition(choice.language, choice.chineseSelected), position);
    }

    void positionOfTheCurrentLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseSelected");
        QTest::addColumn<int>("position");
        // Language 1 maps to position 0 even with the flag unset; the flag matters for language 2,
        // which gives position 0 with it and position 1 without it.
        QTest::newRow("Chinese") << 1 << false << 0;
        QTest::newRow("English with Chinese chosen") << 2 << true << 0;
        QTest::newRow("English") << 2 << false << 1;
        QTest::newRow("German") << 3 << false << 2;
        QTest::newRow("Russian") << 15 << false << 14;
    }
    void positionOfTheCurrentLanguage() {
        QFETCH(int, language);
        QFETCH(bool, chineseSelected);
        QFETCH(int, position);
        QCOMPARE(languageListPosition(language, chineseSelected), position);
    }

    void languageNames() {
        QCOMPARE(languageName(1), QStringLiteral("Chinese"));
        QCOMPARE(languageName(3), QStringLiteral("Deutsch"));
        QCOMPARE(languageName(15), QStringLiteral("Russian"));
        // 0 and 16 lie just outside the languages 1 to 15 and give an empty name.
        QVERIFY(languageName(0).isEmpty());
        QVERIFY(languageName(16).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
