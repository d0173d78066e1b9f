// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/list_order.h"
#include "network/operator_directory.h"

#include <QTest>
#include <algorithm>
#include <numeric>

// The country and operator lists in the interface language's alphabetical order: by that
// language's rules, not by character codes, and each entry still known by its directory index.
class TestListOrder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each expected number is an index into the names as given, listed in display order. For the
    // German row {2, 1, 0} reads Oman, Österreich, Zypern, so Ö sorts with O and before Z.
    void languageRules_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("order");
        // By character codes every accented or Cyrillic capital would go last or first.
        QTest::newRow("German umlaut among its letter")
            << 3 << QStringList{"Zypern", "Österreich", "Oman"} << QList<int>{2, 1, 0};
        // Czech counts ch as a letter of its own after h, so index 0, Chorvatsko, comes last,
        // behind Hongkong. Plain letter order would put it first.
        QTest::newRow("Czech ch after h")
            << 9 << QStringList{"Chorvatsko", "Dánsko", "Hongkong"} << QList<int>{1, 2, 0};
        QTest::newRow("Russian Ё between Е and Ж")
            << 15 << QStringList{"Италия", "Ёлка", "Германия", "Жук"} << QList<int>{2, 1, 3, 0};
        QTest::newRow("Turkish lower case among capitals")
            << 13 << QStringList{"Çin", "almanya", "Belçika"} << QList<int>{1, 2, 0};
        // The two equal names at 0 and 2 must come out in that order, which a sort that is not
        // stable would not guarantee.
        QTest::newRow("equal names keep the directory's order")
            << 2 << QStringList{"Vodafone", "Orange", "Vodafone"} << QList<int>{1, 0, 2};
        QTest::newRow("digits first")
            << 2 << QStringList{"Virgin", "3", "O2"} << QList<int>{1, 2, 0};
        QTest::newRow("nothing to order") << 2 << QStringList() << QList<int>();
    }
    void languageRules() {
        QFETCH(int, language);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, order);
        QCOMPARE(alphabeticalOrder(names, language), order);
    }

    // Every entry of every language's lists, each once.
    void directoryListsAreWholeAndSorted_data() {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 15; ++language)
            QTest::addRow("language %d", language) << language;
    }
    // Sorting the returned indexes must give exactly 0 to size - 1. A dropped entry, a repeated
    // one or an index out of range each breaks that equality, whatever the language's alphabet.
    void directoryListsAreWholeAndSorted() {
        QFETCH(int, language);
        for (const QStringList& names :
             {mmsCountryList(language), gprsCountryList(language), mmsOperatorList(language, 3)}) {
            const QList<int> order = alphabeticalOrder(names, language);
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            QList<int> every(names.size());
            std::iota(every.begin(), every.end(), 0);
            QCOMPARE(sorted, every);
        }
    }

    // Checks the name and the raw index together: Australia is shown first but stays entry 21 of
    // the directory, so the result holds directory indexes and not display positions.
    void englishCountriesStartWithAustralia() {
        const QStringList names = mmsCountryList(2);
        const QList<int> order = alphabeticalOrder(names, 2);
        QCOMPARE(names.at(order.first()), QStringLiteral("Australia"));
        QCOMPARE(order.first(), 21);
        QCOMPARE(names.at(order.last()), QStringLiteral("United States"));
    }
};

QTEST_APPLESS_MAIN(TestListOrder)
#include "test_list_order.moc"
