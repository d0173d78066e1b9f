// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/operator_directory.h"
#include "network/operator_params.h"

#include <QRegularExpression>
#include <QTest>
#include <initializer_list>

namespace {

// Checks the directory of countries, mobile operators and their MMS and GPRS settings. Two
// numberings run through the tests: MMS goes by country, GPRS by a position that leaves out the
// Cayman Islands, so they agree up to 40 and differ by one after that. Some tests compare chosen
// entries with names written out here, others walk the whole tables to hold the generated rows to
// the names, formats and length limits, and the last group passes indexes out of range and expects
// empty or zero results. Languages count from 1; countries, positions and operators count from 0.
constexpr int kChinese = 1;
constexpr int kEnglish = 2;

// The order matters as much as the names, because lists are compared entry by entry and an
// operator is addressed by its index: 2 is "O2 Payandgo".
const QStringList kUkMmsOperators = {"Vodafone",        "O2",        "O2 Payandgo",
                                     "Orange",          "3",         "Virgin",
                                     "Vodafone Prepay", "BT Mobile", "ASDA Mobile"};

bool isDottedIpv4(const QString& text) {
    // Static, so the pattern is built on the first call and reused for the many rows checked
    // later.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    // Capture 0 is the whole match, so the four groups are 1 to 4.
    for (int octet = 1; octet <= 4; ++octet) {
        if (match.captured(octet).toInt() > 255) {
            return false;
        }
    }
    return true;
}

// The pattern limits the text to five digits, so toInt cannot overflow; the range then refuses
// what the pattern lets through, such as "0" and "65536".
bool isPort(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,5}$"));
    return form.match(text).hasMatch() && text.toInt() >= 1 && text.toInt() <= 65535;
}

// True only when all six texts are empty. The tests for invalid indexes use it to show that no
// setting of a real operator leaks out.
bool isEmpty(const MmsOperatorEntry& entry) {
    return entry.url.isEmpty() && entry.apn.isEmpty() && entry.gateway.isEmpty() &&
           entry.port.isEmpty() && entry.account.isEmpty() && entry.password.isEmpty();
}

// The GPRS counterpart, chosen by overload, looks at three texts, as no URL, gateway or port is
// tested for GPRS.
bool isEmpty(const GprsOperatorEntry& entry) {
    return entry.apn.isEmpty() && entry.account.isEmpty() && entry.password.isEmpty();
}

// Builds the expected list for a language that translates nearly every country: the arguments are
// the countries that keep their English name. {43} gives every index but 43, and {} gives them
// all, in ascending order.
QList<int> allCountriesExcept(std::initializer_list<int> sameAsEnglish) {
    // Copied into a QList because std::initializer_list has no contains().
    const QList<int> same(sameAsEnglish);
    QList<int> countries;
    for (int country = 0; country < kCountryCount; ++country) {
        if (!same.contains(country)) {
            countries.append(country);
        }
    }
    return countries;
}

// Pairs a text with the name of its field for the failure message and with the greatest length it
// may have. It stays an aggregate so that callers can write the entries as nested braces.
struct LimitedText {
    const char* field;
    QString value;
    int limit;
};

// Empty when every text fits, else which one does not.
QString overLimit(const QString& operatorName, std::initializer_list<LimitedText> texts) {
    // Stops at the first text that is too long, so the message names one field even if several are
    // over.
    for (const LimitedText& text : texts) {
        // The limit itself is allowed: with 39, a text of 39 UTF-16 units passes and one of 40 is
        // reported.
        if (text.value.size() > text.limit) {
            // The first arg fills %1 to %3 together, and the second puts the number in the place
            // that is left.
            return QStringLiteral("%1: %2 \"%3\" is over %4")
                .arg(operatorName, text.field, text.value)
                .arg(text.limit);
        }
    }
    return {};
}

} // namespace

// Qt Test finds the slots through the meta-object and runs them in the order declared here. A slot
// ending in _data is not a test of its own but supplies the rows for the slot named without the
// suffix.
class TestOperatorDirectory : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void mmsOperators_data();
    void mmsOperators();
    void gprsOperators_data();
    void gprsOperators();
    void gprsPositions_data();
    void gprsPositions();
    // Has no _data partner, so it runs once.
    void caymanIslandsHasNoGprsPosition();
    void chineseOperatorNames_data();
    void chineseOperatorNames();
    void otherEntryName_data();
    void otherEntryName();
    void countryNameExamples_data();
    void countryNameExamples();
    void countryRows_data();
    void countryRows();
    void mmsParams_data();
    void mmsParams();
    void gprsParams_data();
    void gprsParams();
    void withoutMmsProxy_data();
    void withoutMmsProxy();
    void knownOperatorsHaveApn_data();
    void knownOperatorsHaveApn();
    void apnCoverage_data();
    void apnCoverage();
    void invalidLanguage_data();
    void invalidLanguage();
    void invalidCountry_data();
    void invalidCountry();
    void invalidGprsPosition_data();
    void invalidGprsPosition();
    void invalidOperator_data();
    void invalidOperator();
};

void TestOperatorDirectory::mmsOperators_data() {
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("China") << 0 << QStringList{"China Mobile", "China Unicom"};
    QTest::newRow("United Kingdom offers nine") << 3 << kUkMmsOperators;
    // The blank belongs to the expected name and the comparison is exact, so trimming the MMS
    // names would fail this row. The GPRS list has "Tele2" without it.
    QTest::newRow("Sweden keeps the blank after Tele2")
        << 5 << QStringList{"Telenor", "Telia", "Tele2 "};
    QTest::newRow("Russia in Cyrillic") << 12 << QStringList{"Мегафон", "Билайн", "МТС", "Tele2"};
    QTest::newRow("Norway") << 30 << QStringList{"Teila N", "Telenor",       "Onecall",
                                                 "Tele2",   "NetworkNorway", "Chess"};
    QTest::newRow("Cayman Islands") << 41 << QStringList{"Digicel"};
    QTest::newRow("Israel") << 42 << QStringList{"Golan Telecom"};
    QTest::newRow("Bosnia and Herzegovina") << 43 << QStringList{"BH TELECOM", "M TEL", "ERONET"};
}

void TestOperatorDirectory::mmsOperators() {
    QFETCH(int, country);
    QFETCH(QStringList, names);

    // The count and the list come from separate functions, so both are held to the same expected
    // names and cannot drift apart for these countries.
    QCOMPARE(mmsOperatorCount(country), names.size());
    QCOMPARE(mmsOperatorList(kEnglish, country), names);
}

void TestOperatorDirectory::gprsOperators_data() {
    QTest::addColumn<int>("gprsPosition");
    QTest::addColumn<QStringList>("names");

    // The GPRS list is not the MMS list with entries removed: index 2 is "T-Mobile" here and "O2
    // Payandgo" for MMS. An operator index from one service must not be used with the other.
    QTest::newRow("United Kingdom offers eight, Tesco Mobile seventh")
        << 3 << QStringList{"Vodafone", "O2",     "T-Mobile",     "Orange",
                            "3",        "Virgin", "Tesco Mobile", "ASDA Mobile"};
    QTest::newRow("Sweden without the blank") << 5 << QStringList{"Telenor", "Telia", "Tele2"};
    QTest::newRow("Spain differs from MMS")
        << 10 << QStringList{"Amena", "Vodafone", "Telefonica", "Orange"};
    QTest::newRow("Hungary") << 18 << QStringList{"Pannon (contract)", "Vodafone", "T-Mobile"};
    QTest::newRow("Cyprus, last before the gap") << 40 << QStringList{"Cyta"};
    // Position 41 is Israel here, whereas country 41 in the MMS rows is the Cayman Islands and
    // Israel is 42.
    QTest::newRow("Israel") << 41 << QStringList{"Golan Telecom"};
    QTest::newRow("Bosnia and Herzegovina") << 42 << QStringList{"BH TELECOM", "M TEL", "ERONET"};
}

void TestOperatorDirectory::gprsOperators() {
    QFETCH(int, gprsPosition);
    QFETCH(QStringList, names);

    QCOMPARE(gprsOperatorCount(gprsPosition), names.size());
    QCOMPARE(gprsOperatorList(kEnglish, gprsPosition), names);
}

// The rows sit on both sides of the gap: 40 maps to country 40, 41 to 42 and 42 to 43.
void TestOperatorDirectory::gprsPositions_data() {
    QTest::addColumn<int>("gprsPosition");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("countryName");

    QTest::newRow("first") << 0 << 0 << "China";
    QTest::newRow("Cyprus, last before the gap") << 40 << 40 << "Cyprus";
    QTest::newRow("Israel") << 41 << 42 << "Israel";
    QTest::newRow("Bosnia and Herzegovina") << 42 << 43 << "Bosnia and Herzegovina";
}

void TestOperatorDirectory::gprsPositions() {
    QFETCH(int, gprsPosition);
    QFETCH(int, country);
    QFETCH(QString, countryName);

    QCOMPARE(countryOfGprsPosition(gprsPosition), country);
    // The same name must be found by country in the MMS list and by position in the GPRS list,
    // which ties the mapping to the contents of both lists.
    QCOMPARE(mmsCountryList(kEnglish).at(country), countryName);
    QCOMPARE(gprsCountryList(kEnglish).at(gprsPosition), countryName);
}

// Checks the gap by number and by name: no GPRS position maps to the Cayman Islands, and its name
// is missing from the GPRS list while the MMS list still has it at its own index.
void TestOperatorDirectory::caymanIslandsHasNoGprsPosition() {
    for (int gprsPosition = 0; gprsPosition < kGprsCountryCount; ++gprsPosition)
        QVERIFY(countryOfGprsPosition(gprsPosition) != kCaymanIslandsCountry);
    QVERIFY(!gprsCountryList(kEnglish).contains(QStringLiteral("Cayman Islands")));
    QCOMPARE(mmsCountryList(kEnglish).size(), kCountryCount);
    QCOMPARE(mmsCountryList(kEnglish).at(kCaymanIslandsCountry), "Cayman Islands");
    QCOMPARE(gprsCountryList(kEnglish).size(), kGprsCountryCount);
    QVERIFY(!gprsCountryList(kEnglish).contains("Cayman Islands"));
}

void TestOperatorDirectory::chineseOperatorNames_data() {
    QTest::addColumn<bool>("gprs");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("names");

    const QStringList chinese{"中国移动", "中国联通"};
    const QStringList english{"China Mobile", "China Unicom"};
    QTest::newRow("MMS, Chinese") << false << kChinese << 0 << chinese;
    QTest::newRow("GPRS, Chinese") << true << kChinese << 0 << chinese;
    QTest::newRow("MMS, English") << false << kEnglish << 0 << english;
    // Languages 3 and 15 expect the English names: of the languages tried here, only Chinese has
    // its own names for China's operators.
    QTest::newRow("GPRS, Deutsch") << true << 3 << 0 << english;
    QTest::newRow("MMS, Russian") << false << 15 << 0 << english;
    // Guards against the Chinese names being applied by language alone; they belong to country 0.
    QTest::newRow("other countries unchanged in Chinese")
        << false << kChinese << 3 << kUkMmsOperators;
}

void TestOperatorDirectory::chineseOperatorNames() {
    QFETCH(bool, gprs);
    QFETCH(int, language);
    QFETCH(int, position);
    QFETCH(QStringList, names);

    // The position is a GPRS position or a country depending on the flag. The rows use 0 and 3,
    // which mean the same country in both numberings.
    QCOMPARE(gprs ? gprsOperatorList(language, position) : mmsOperatorList(language, position),
             names);
}

// One row for each language from 1 to 15; invalidLanguage takes the numbers just outside, 0 and
// 16. Upper and lower case count, so "egyéb" and "kitas" must stay in lower case.
void TestOperatorDirectory::otherEntryName_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("Chinese") << 1 << "其他";
    QTest::newRow("English") << 2 << "Other";
    QTest::newRow("Deutsch") << 3 << "Andere";
    QTest::newRow("Suomi") << 4 << "Muut";
    QTest::newRow("Italiano") << 5 << "Altri";
    QTest::newRow("Francais") << 6 << "Autres";
    QTest::newRow("Magyar") << 7 << "egyéb";
    QTest::newRow("Slovenian") << 8 << "Ostalo";
    QTest::newRow("Cesky") << 9 << "ostatní";
    QTest::newRow("Japanese") << 10 << "その他";
    QTest::newRow("Lithuanian") << 11 << "kitas";
    QTest::newRow("Polish") << 12 << "Inne";
    QTest::newRow("Turkiye") << 13 << "Diğer";
    QTest::newRow("Ukraine") << 14 << "Інші";
    QTest::newRow("Russian") << 15 << "другое";
}

void TestOperatorDirectory::otherEntryName() {
    QFETCH(int, language);
    QFETCH(QString, name);

    // The leading :: is needed because inside the class the plain name means the test slot, which
    // takes no argument.
    QCOMPARE(::otherEntryName(language), name);
}

void TestOperatorDirectory::countryNameExamples_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("name");

    QTest::newRow("Chinese China") << 1 << 0 << "中国";
    QTest::newRow("Chinese Bosnia") << 1 << 43 << "波斯尼亚和黑塞哥维那";
    QTest::newRow("Chinese keeps English elsewhere") << 1 << 1 << "United States";
    // Language 2 is the base the other languages are compared with, but its list does not use the
    // English word for every country: index 2 is "Deutschland" and 22 is "Oesterreich".
    QTest::newRow("English Germany") << 2 << 2 << "Deutschland";
    QTest::newRow("English Czech Republic") << 2 << 26 << "Ceska republika";
    QTest::newRow("Deutsch uses English") << 3 << 22 << "Oesterreich";
    QTest::newRow("Slovenian Slovenia") << 8 << 6 << "Slovenija";
    QTest::newRow("Ukrainian Israel") << 14 << 42 << "Ізраїль";
    QTest::newRow("Polish Germany") << 12 << 2 << "Niemcy";
    QTest::newRow("Polish Cayman Islands") << 12 << 41 << "Kajmany";
    QTest::newRow("Turkish Germany") << 13 << 2 << "almanya";
    QTest::newRow("Turkish Cayman Islands") << 13 << 41 << "cayman adaları";
    QTest::newRow("Turkish keeps Bosnia in English") << 13 << 43 << "Bosnia and Herzegovina";
    QTest::newRow("Russian Germany") << 15 << 2 << "Германия";
    QTest::newRow("Russian Cayman Islands") << 15 << 41 << "Кайманы";
}

void TestOperatorDirectory::countryNameExamples() {
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, name);

    QCOMPARE(countryName(language, country), name);
}

// Each row gives the complete set of countries whose name differs from the list of language 2.
// Translating one more country therefore means changing the row here as well.
void TestOperatorDirectory::countryRows_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("ownNames"); // countries whose name differs from English

    QTest::newRow("Chinese") << 1 << QList<int>{0, 43};
    QTest::newRow("English") << 2 << QList<int>{};
    QTest::newRow("Deutsch") << 3 << QList<int>{};
    QTest::newRow("Suomi") << 4 << QList<int>{};
    QTest::newRow("Italiano") << 5 << QList<int>{};
    QTest::newRow("Francais") << 6 << QList<int>{};
    QTest::newRow("Magyar") << 7 << QList<int>{};
    QTest::newRow("Slovenian") << 8 << QList<int>{6};
    QTest::newRow("Cesky") << 9 << QList<int>{};
    QTest::newRow("Japanese") << 10 << QList<int>{};
    QTest::newRow("Lithuanian") << 11 << QList<int>{};
    QTest::newRow("Polish") << 12
                            << allCountriesExcept({21, 37, 38}); // Australia, Namibia, Estonia
    QTest::newRow("Turkiye") << 13 << allCountriesExcept({43});
    QTest::newRow("Ukraine") << 14 << QList<int>{42};
    // With nothing excepted, every country must have a Russian name that differs from the English
    // list.
    QTest::newRow("Russian") << 15 << allCountriesExcept({});
}

void TestOperatorDirectory::countryRows() {
    QFETCH(int, language);
    QFETCH(QList<int>, ownNames);

    const QStringList english = mmsCountryList(kEnglish);
    const QStringList names = mmsCountryList(language);
    // Comes before the loop because a failed QCOMPARE leaves the function, so at() is not reached
    // with an index past the end of a short list.
    QCOMPARE(names.size(), kCountryCount);
    for (int country = 0; country < kCountryCount; ++country) {
        QVERIFY2(!names.at(country).isEmpty(), qPrintable(QString::number(country)));
        // Compares two truth values, so it fails both ways: for a listed country that still has
        // its English name, and for an unlisted one whose name differs.
        QVERIFY2((names.at(country) != english.at(country)) == ownNames.contains(country),
                 qPrintable(QStringLiteral("%1: %2").arg(country).arg(names.at(country))));
    }
}

// Makes one row per country, tagged with its name, so a failure names the country and the others
// are still checked.
void TestOperatorDirectory::mmsParams_data() {
    QTest::addColumn<int>("country");
    for (int country = 0; country < kCountryCount; ++country) {
        QTest::newRow(qPrintable(countryName(kEnglish, country))) << country;
    }
}

// Holds the generated MMS rows to the directory's names slot by slot. Both are addressed by the
// same index here, so an operator inserted or moved on one side only would pair a name with
// another operator's settings; the name comparison catches that.
void TestOperatorDirectory::mmsParams() {
    QFETCH(int, country);

    const auto& rows = operator_params::kMmsRows[country];
    const int count = mmsOperatorCount(country);
    for (int op = 0; op < kMaxOperators; ++op) {
        // Slots beyond the country's operators must have a null name. China has two operators, so
        // its slots from 2 up must be unused.
        if (op >= count) {
            QVERIFY2(rows[op].operatorName == nullptr, "generated row past the directory's names");
            continue;
        }
        const QString name = mmsOperatorName(kEnglish, country, op);
        // The generated name is UTF-8, which matters for names such as the Cyrillic ones of
        // Russia.
        QCOMPARE(QString::fromUtf8(rows[op].operatorName), name);
        const MmsOperatorEntry entry = mmsOperatorParams(country, op);
        // Gateway and port may be missing, as for the operators in withoutMmsProxy, so the format
        // is checked only when there is a text.
        QVERIFY2(entry.gateway.isEmpty() || isDottedIpv4(entry.gateway), qPrintable(name));
        QVERIFY2(entry.port.isEmpty() || isPort(entry.port), qPrintable(name));
        // A port without a gateway is refused; a gateway without a port passes.
        QVERIFY2(entry.port.isEmpty() || !entry.gateway.isEmpty(), qPrintable(name));
        const QString tooLong = overLimit(name, {{"url", entry.url, 39},
                                                 {"apn", entry.apn, 23},
                                                 {"gateway", entry.gateway, 15},
                                                 {"account", entry.account, 20},
                                                 {"password", entry.password, 10}});
        // The text is both verdict and message: empty means that everything fits.
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong));
    }
}

void TestOperatorDirectory::gprsParams_data() {
    QTest::addColumn<int>("gprsPosition");
    for (int position = 0; position < kGprsCountryCount; ++position) {
        // Names are looked up by country, so the position is mapped first; without that, position
        // 41 would be tagged Cayman Islands instead of Israel.
        QTest::newRow(qPrintable(countryName(kEnglish, countryOfGprsPosition(position))))
            << position;
    }
}

void TestOperatorDirectory::gprsParams() {
    QFETCH(int, gprsPosition);

    // These rows are indexed by GPRS position, not by country, and so are the count, the names and
    // the settings read below.
    const auto& rows = operator_params::kGprsRows[gprsPosition];
    const int count = gprsOperatorCount(gprsPosition);
    for (int op = 0; op < kMaxOperators; ++op) {
        if (op >= count) {
            QVERIFY2(rows[op].operatorName == nullptr, "generated row past the directory's names");
            continue;
        }
        const QString name = gprsOperatorName(kEnglish, gprsPosition, op);
        QCOMPARE(QString::fromUtf8(rows[op].operatorName), name);
        const GprsOperatorEntry entry = gprsOperatorParams(gprsPosition, op);
        // The limits are not those of MMS: 28 instead of 23 for the APN and 11 instead of 10 for
        // the password. An APN of 25 characters passes here but would fail in mmsParams.
        const QString tooLong = overLimit(name, {{"apn", entry.apn, 28},
                                                 {"account", entry.account, 20},
                                                 {"password", entry.password, 11}});
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong));
    }
}

// Operators whose gateway and port must both stay empty, such as all four listed for Estonia.
void TestOperatorDirectory::withoutMmsProxy_data() {
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("name");

    QTest::newRow("France Free") << 20 << 3 << "Free";
    QTest::newRow("Estonia EMT") << 38 << 0 << "EMT";
    QTest::newRow("Estonia ELISA") << 38 << 1 << "ELISA";
    QTest::newRow("Estonia TELE2") << 38 << 2 << "TELE2";
    QTest::newRow("Estonia Telia") << 38 << 3 << "Telia";
}

void TestOperatorDirectory::withoutMmsProxy() {
    QFETCH(int, country);
    QFETCH(int, op);
    QFETCH(QString, name);

    // Confirms that the index still means the intended operator before its settings are judged; if
    // the list were reordered, the test would stop here and not go on to check someone else's
    // entry.
    QCOMPARE(mmsOperatorName(kEnglish, country, op), name);
    const MmsOperatorEntry entry = mmsOperatorParams(country, op);
    QVERIFY(entry.gateway.isEmpty());
    QVERIFY(entry.port.isEmpty());
}

void TestOperatorDirectory::knownOperatorsHaveApn_data() {
    QTest::addColumn<bool>("gprs");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("name");

    QTest::newRow("United Kingdom Vodafone, MMS") << false << 3 << 0 << "Vodafone";
    // Position 2 is a GPRS position, which equals the country index this far below the gap.
    QTest::newRow("Deutschland Vodafone, GPRS") << true << 2 << 0 << "Vodafone";
}

void TestOperatorDirectory::knownOperatorsHaveApn() {
    QFETCH(bool, gprs);
    QFETCH(int, position);
    QFETCH(int, op);
    QFETCH(QString, name);

    if (gprs) {
        QCOMPARE(gprsOperatorName(kEnglish, position, op), name);
        // Only the presence of an APN is required, so its value can change without touching this
        // test.
        QVERIFY(!gprsOperatorParams(position, op).apn.isEmpty());
    } else {
        QCOMPARE(mmsOperatorName(kEnglish, position, op), name);
        QVERIFY(!mmsOperatorParams(position, op).apn.isEmpty());
    }
}

// Not every operator needs an APN, so the test asks for a minimum share over all countries
// together. With 100 operators, 90 would need one for GPRS and 75 for MMS.
void TestOperatorDirectory::apnCoverage_data() {
    QTest::addColumn<bool>("gprs");
    QTest::addColumn<double>("minimumPercent");

    QTest::newRow("GPRS") << true << 90.0;
    QTest::newRow("MMS") << false << 75.0;
}

void TestOperatorDirectory::apnCoverage() {
    QFETCH(bool, gprs);
    QFETCH(double, minimumPercent);

    int operators = 0;
    int withApn = 0;
    // Each service is walked over its own numbering; GPRS has no position for the Cayman Islands.
    const int positions = gprs ? kGprsCountryCount : kCountryCount;
    for (int position = 0; position < positions; ++position) {
        const int count = gprs ? gprsOperatorCount(position) : mmsOperatorCount(position);
        for (int op = 0; op < count; ++op) {
            const QString apn =
                gprs ? gprsOperatorParams(position, op).apn : mmsOperatorParams(position, op).apn;
            ++operators;
            withApn += apn.isEmpty() ? 0 : 1;
        }
    }
    // Starting with 100.0 keeps the arithmetic in floating point; withApn / operators on its own
    // would be an integer division and give 0 for any share below the whole. With no operators at
    // all the result is not a number, the comparison is false and the test fails.
    const double percent = 100.0 * withApn / operators;
    QVERIFY2(
        percent >= minimumPercent,
        qPrintable(QStringLiteral("%1 of %2 operators have an APN").arg(withApn).arg(operators)));
}

void TestOperatorDirectory::invalidLanguage_data() {
    QTest::addColumn<int>("language");

    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("past Russian") << 16;
}

// Every other index is 0, which is valid, so an empty result can only come from the language. The
// functions that return counts or settings take no language and are not called here.
void TestOperatorDirectory::invalidLanguage() {
    QFETCH(int, language);

    QVERIFY(countryName(language, 0).isEmpty());
    QVERIFY(::otherEntryName(language).isEmpty());
    QVERIFY(mmsCountryList(language).isEmpty());
    QVERIFY(gprsCountryList(language).isEmpty());
    QVERIFY(mmsOperatorName(language, 0, 0).isEmpty());
    QVERIFY(gprsOperatorName(language, 0, 0).isEmpty());
    QVERIFY(mmsOperatorList(language, 0).isEmpty());
    QVERIFY(gprsOperatorList(language, 0).isEmpty());
}

void TestOperatorDirectory::invalidCountry_data() {
    QTest::addColumn<int>("country");

    QTest::newRow("negative") << -1;
    // Indexes start at 0, so the count itself is the first one past the end.
    QTest::newRow("past Bosnia") << kCountryCount;
}

void TestOperatorDirectory::invalidCountry() {
    QFETCH(int, country);

    QVERIFY(countryName(kEnglish, country).isEmpty());
    // No valid GPRS position may lead to an invalid country. For the row with -1 this also shows
    // that the mapping never gives its "no country" answer for a position in range.
    for (int gprsPosition = 0; gprsPosition < kGprsCountryCount; ++gprsPosition)
        QVERIFY(countryOfGprsPosition(gprsPosition) != country);
    QCOMPARE(mmsOperatorCount(country), 0);
    QVERIFY(mmsOperatorName(kEnglish, country, 0).isEmpty());
    QVERIFY(mmsOperatorList(kEnglish, country).isEmpty());
    // Settings for an unknown country come back as an entry with all texts empty, so callers get a
    // value and not an error.
    QVERIFY(isEmpty(mmsOperatorParams(country, 0)));
}

void TestOperatorDirectory::invalidGprsPosition_data() {
    QTest::addColumn<int>("gprsPosition");

    QTest::newRow("negative") << -1;
    QTest::newRow("past Bosnia") << kGprsCountryCount;
}

void TestOperatorDirectory::invalidGprsPosition() {
    QFETCH(int, gprsPosition);

    // -1 stands for "no country"; 0 could not, since it is China.
    QCOMPARE(countryOfGprsPosition(gprsPosition), -1);
    QCOMPARE(gprsOperatorCount(gprsPosition), 0);
    QVERIFY(gprsOperatorName(kEnglish, gprsPosition, 0).isEmpty());
    QVERIFY(gprsOperatorList(kEnglish, gprsPosition).isEmpty());
    QVERIFY(isEmpty(gprsOperatorParams(gprsPosition, 0)));
}

// Each operator index is out of range for its own list, while the position is valid. Index 8 is
// refused for the United Kingdom in GPRS, though in MMS it is "ASDA Mobile"; there the first
// invalid index is 9.
void TestOperatorDirectory::invalidOperator_data() {
    QTest::addColumn<bool>("gprs");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("op");

    QTest::newRow("MMS, negative") << false << 0 << -1;
    QTest::newRow("MMS, China past its two") << false << 0 << 2;
    QTest::newRow("MMS, United Kingdom past its nine") << false << 3 << 9;
    QTest::newRow("GPRS, China past its two") << true << 0 << 2;
    QTest::newRow("GPRS, United Kingdom past its eight") << true << 3 << 8;
    // kMaxOperators is one past the last slot that gprsParams reads, so this row tests an index
    // beyond the slots themselves and not just beyond the names in use.
    QTest::newRow("GPRS, last slot") << true << 3 << kMaxOperators;
}

void TestOperatorDirectory::invalidOperator() {
    QFETCH(bool, gprs);
    QFETCH(int, position);
    QFETCH(int, op);

    // Chinese takes the path that renames China's operators.
    if (gprs) {
        QVERIFY(gprsOperatorName(kChinese, position, op).isEmpty());
        QVERIFY(isEmpty(gprsOperatorParams(position, op)));
    } else {
        QVERIFY(mmsOperatorName(kChinese, position, op).isEmpty());
        QVERIFY(isEmpty(mmsOperatorParams(position, op)));
    }
}

// Runs the tests under a QCoreApplication, without needing a display.
QTEST_GUILESS_MAIN(TestOperatorDirectory)
#include "test_operator_directory.moc"
