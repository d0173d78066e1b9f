// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalogue.h"

#include <QTest>

// Pins down the model catalogue, the language list and the reading of a model from text. Qt Test
// runs each test once per row of the function with the same name plus "_data", and QFETCH picks
// the columns by name and type. The class has no members, so no test depends on another or on
// their order. Model 0 ties several tests together: it is the fallback for numbers outside the
// table, it has no place in the list, and it is also what failed parsing gives. The metatype
// declarations let the dialog kinds be used as column types.
Q_DECLARE_METATYPE(CameraDialogKind)
Q_DECLARE_METATYPE(MmsDialogKind)
Q_DECLARE_METATYPE(SmtpDialogKind)

class TestCatalogue : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void models_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<CameraDialogKind>("camera");
        QTest::addColumn<MmsDialogKind>("mms");
        QTest::addColumn<SmtpDialogKind>("smtp");
        QTest::addColumn<bool>("mmsEnabled");
        QTest::addColumn<bool>("smtpEnabled");

        using C = CameraDialogKind;
        using M = MmsDialogKind;
        using S = SmtpDialogKind;
        // Values must be streamed in the order of the addColumn calls above, as Qt Test checks
        // each one against the type of its column. The row name joins number and entry, for
        // example "7 Vel C270MG", so a failure shows which model it belongs to.
        const auto row = [](int model, const char* entry, const char* title, C camera, M mms,
                            S smtp, bool mmsEnabled, bool smtpEnabled) {
            QTest::addRow("%d %s", model, entry)
                << model << QString::fromLatin1(entry) << QString::fromLatin1(title) << camera
                << mms << smtp << mmsEnabled << smtpEnabled;
        };
        // Model 0 has a title but an empty list entry. It is the record that numbers outside the
        // table fall back to, so it needs usable dialog kinds and flags too.
        row(0, "", "Vell Tarn", C::Standard, M::Standard, S::Compact, true, true);
        row(1, "Vel B140M", "Vell Tarn B140", C::Standard, M::Standard, S::Compact, true, false);
        // Models 2 and 4 share title, camera kind and MMS kind; they differ in the SMTP kind and
        // in whether SMTP is enabled. A title therefore does not identify a model.
        row(2, "Vel C140M", "Vell Tarn C140", C::C140, M::Extended, S::Compact, true, false);
        row(3, "Vel B140MG", "Vell Tarn B140", C::Standard, M::Standard, S::Compact, true, true);
        row(4, "Vel C140MG", "Vell Tarn C140", C::C140, M::Extended, S::Full, true, true);
        row(5, "Vel B270MG", "Vell Tarn B270", C::Standard, M::Standard, S::Compact, true, true);
        row(6, "Vel B380MG", "Vell Tarn B380", C::B380, M::Standard, S::Compact, true, true);
        row(7, "Vel C270MG", "Vell Tarn C270", C::C140, M::Extended, S::Full, true, true);
        row(8, "Vel C380MG", "Vell Tarn C380", C::C380, M::Extended, S::Full, true, true);
        row(9, "Vel B381MG", "Vell Tarn B381", C::B380, M::Standard, S::Compact, true, true);
        // The camera kind cannot be worked out from the entry text: C381 takes the C140 kind,
        // while C380 two rows up has a kind of its own. A new model needs its kinds stated
        // explicitly.
        row(10, "Vel C381MG", "Vell Tarn C381", C::C140, M::Extended, S::Full, true, true);
        // With both flags false the MMS and SMTP kinds are still filled in and compared, so they
        // must hold these values even for a model that offers neither dialog.
        row(11, "Vel B450A", "Vell Tarn B450", C::B450, M::Standard, S::Compact, false, false);
        row(12, "Vel B450WA", "Vell Tarn B450", C::B450, M::Standard, S::Compact, false, false);
        row(13, "Vel B450MG", "Vell Tarn B450", C::B450, M::Extended, S::Full, true, true);
        row(14, "Vel A270", "Vell Tarn A270", C::A270, M::Standard, S::Compact, false, false);
        row(15, "Vel B140MG-1080P", "Vell Tarn B140 1080P", C::Standard, M::Extended, S::Full, true,
            true);
        row(16, "Vel B270MG-1080P", "Vell Tarn B270 1080P", C::Standard, M::Extended, S::Full, true,
            true);
        // The 1080P variant differs from plain B381MG (model 9) in all three dialog kinds: B450
        // instead of B380, Extended instead of Standard, Full instead of Compact.
        row(17, "Vel B381MG-1080P", "Vell Tarn B381 1080P", C::B450, M::Extended, S::Full, true,
            true);
        row(18, "Vel C140M PLUS", "Vell Tarn C140 PLUS", C::C140, M::Extended, S::Compact, true,
            false);
        row(19, "Vel C140MG PLUS", "Vell Tarn C140 PLUS", C::C140, M::Extended, S::Full, true,
            true);
    }
    void models() {
        QFETCH(int, model);
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(CameraDialogKind, camera);
        QFETCH(MmsDialogKind, mms);
        QFETCH(SmtpDialogKind, smtp);
        QFETCH(bool, mmsEnabled);
        QFETCH(bool, smtpEnabled);
        const ModelInfo& info = modelInfo(model);
        QCOMPARE(QString::fromLatin1(info.listEntry), entry);
        QCOMPARE(QString::fromLatin1(info.title), title);
        QCOMPARE(info.camera, camera);
        QCOMPARE(info.mms, mms);
        QCOMPARE(info.smtp, smtp);
        QCOMPARE(info.mmsEnabled, mmsEnabled);
        QCOMPARE(info.smtpEnabled, smtpEnabled);
        // The list leaves out model 0, so model n stands at index n - 1: model 19 is at index 18.
        // Without the guard, model 0 would ask for index -1, which is out of range for at().
        if (model > 0)
            QCOMPARE(modelListEntries().at(model - 1), entry);
    }

    // Models 1 to 19. Adding a model means changing this number as well as the rows above and the
    // first unknown number, 20, below.
    void modelListHasNineteenEntries() { QCOMPARE(modelListEntries().size(), 19); }

    void unknownModelNumbersUseModelZero_data() {
        QTest::addColumn<int>("model");
        // -1 and 20 are the direct neighbours of the valid range 0 to 19; 65535 lies far outside
        // it.
        QTest::newRow("-1") << -1;
        QTest::newRow("20") << 20;
        QTest::newRow("65535") << 65535;
    }
    void unknownModelNumbersUseModelZero() {
        QFETCH(int, model);
        // Comparing addresses demands the very same record, not just equal contents. It also means
        // modelInfo must hand out a reference to a stored record, not to a copy made for the call.
        QCOMPARE(&modelInfo(model), &modelInfo(0));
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

    void parseModel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        QTest::newRow("number") << QStringLiteral("7") << 7;
        QTest::newRow("number with blanks") << QStringLiteral(" 19 ") << 19;
        QTest::newRow("list entry") << QStringLiteral("Vel C270MG") << 7;
        QTest::newRow("any case") << QStringLiteral("vel c270mg") << 7;
        QTest::newRow("entry with blanks") << QStringLiteral("  Vel B140M ") << 1;
        // The whole entry has to match. Matching by prefix would let "Vel B140MG" stop at model 1,
        // "Vel B140M", instead of reaching model 3.
        QTest::newRow("B140MG is not B140M") << QStringLiteral("Vel B140MG") << 3;
        QTest::newRow("1080P entry") << QStringLiteral("VEL B381MG-1080P") << 17;
        QTest::newRow("PLUS entry") << QStringLiteral("Vel C140MG PLUS") << 19;
        // A short name is the list entry without its leading "Vel "; case and surrounding blanks
        // are ignored here too.
        QTest::newRow("short name") << QStringLiteral("C140MG") << 4;
        QTest::newRow("short name, any case") << QStringLiteral("c140mg") << 4;
        QTest::newRow("short name with blanks") << QStringLiteral(" b450wa ") << 12;
        QTest::newRow("short B140MG is not B140M") << QStringLiteral("B140M") << 1;
        QTest::newRow("short 1080P name") << QStringLiteral("b270mg-1080p") << 16;
        QTest::newRow("short PLUS name") << QStringLiteral("C140M plus") << 18;
        // "C140" begins the short names of models 2, 4, 18 and 19, so it is not resolved to one of
        // them but gives 0.
        QTest::newRow("short name cut short") << QStringLiteral("C140") << 0;
        QTest::newRow("maker alone") << QStringLiteral("Vel") << 0;
        // The result 0 means "no such model", so typing 0 cannot be told apart from a failed
        // match. Numbers count from 1 to 19.
        QTest::newRow("0 is no list entry") << QStringLiteral("0") << 0;
        QTest::newRow("20") << QStringLiteral("20") << 0;
        QTest::newRow("negative") << QStringLiteral("-3") << 0;
        QTest::newRow("partial name") << QStringLiteral("Vel B140") << 0;
        // This title belongs to both model 2 and model 4, so it could not pick one.
        QTest::newRow("title is not an entry") << QStringLiteral("Vell Tarn C140") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void parseModel() {
        QFETCH(QString, text);
        QFETCH(int, model);
        // As with the language list, :: reaches the free function past the test method of the same
        // name.
        QCOMPARE(::parseModel(text), model);
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
