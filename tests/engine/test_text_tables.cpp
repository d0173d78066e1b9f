// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalogue.h"
#include "common/text_table.h"
#include "fixtures/text_rows.h"

#include <QSet>
#include <QTest>

// Checks the translation tables in two ways: the rules each row must keep, and the texts the
// lookup functions return. The line parser is tried on single lines, the table tests walk the rows
// from allTextRows, and the lookup tests go through localText and localOptions with known keys.
// Where a table test calls hasLocalText, it ties the rows read by the fixture to what the program
// itself can find.
class TestTextTables : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The one line parser the program and these tests read the tables with.
    void linesOfATableFile_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isRow");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("texts");
        // Only the first tab separates the key; the later ones stay in the texts for the caller to
        // split.
        QTest::newRow("a row") << "a.b\tEins\tZwei" << true << "a.b"
                               << "Eins\tZwei";
        QTest::newRow("a row written with CR LF") << "a.b\tEins\r" << true << "a.b"
                                                  << "Eins";
        // The trailing tab must survive, because it marks an empty last cell. Trimming it would
        // hide a missing translation as a shorter row.
        QTest::newRow("an empty last text") << "a.b\tEins\t" << true << "a.b"
                                            << "Eins\t";
        QTest::newRow("a key without texts") << "a.b" << true << "a.b" << QString();
        QTest::newRow("a blank line") << QString() << false << QString() << QString();
        // The line end has to be removed before the blank test, or this line would count as a row.
        QTest::newRow("a blank line with CR") << "\r" << false << QString() << QString();
        QTest::newRow("a comment") << "# a.b\tEins" << false << QString() << QString();
        QTest::newRow("the heading") << "key\tChinese\tEnglish" << false << QString() << QString();
        // Comparing only the first three letters with the heading's would drop this row.
        QTest::newRow("a key that starts like the heading") << "keys.x\tEins" << true << "keys.x"
                                                            << "Eins";
    }
    void linesOfATableFile() {
        QFETCH(QString, line);
        QFETCH(bool, isRow);
        QFETCH(QString, key);
        QFETCH(QString, texts);
        const std::optional<TextLine> row = parseTextLine(line);
        QCOMPARE(row.has_value(), isRow);
        // Lines that are not rows end here, since there is no value to dereference.
        if (!row)
            return;
        QCOMPARE(row->key, key);
        QCOMPARE(row->texts, texts);
    }

    void everyRowHasFifteenTexts() {
        const QList<TextRow> rows = allTextRows();
        // With no rows loaded the loop below would pass without checking anything.
        QVERIFY(rows.size() > 100);
        // One set serves all tables, so a key repeated in a different table fails as well.
        QSet<QString> keys;
        for (const TextRow& row : rows) {
            const QString where = row.table + QLatin1Char(':') + row.key;
            QVERIFY2(!keys.contains(row.key), qPrintable("duplicate key " + where));
            keys.insert(row.key);
            QVERIFY2(row.cells.size() == kLanguageCount, qPrintable(where));
            // A cell of blanks alone counts as empty, though blanks around a text are allowed.
            for (const QString& cell : row.cells)
                QVERIFY2(!cell.trimmed().isEmpty(), qPrintable("empty text in " + where));
        }
    }

    // A text is looked up in the table its key's first part names; a row filed in another
    // table would never be found and show as its bare key.
    void everyKeyIsInTheTableItNames() {
        for (const TextRow& row : allTextRows()) {
            // The part before the first dot names the file: main.version belongs in main.tsv.
            QCOMPARE(row.key.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".tsv"), row.table);
            QVERIFY2(hasLocalText(row.key), qPrintable(row.key));
        }
    }

    void optionListsAreNumberedWithoutGaps() {
        for (const TextRow& row : allTextRows()) {
            // The number after the last dot is the position in a list. For a key ending in .2 the
            // same key ending in .1 must exist, and that one in turn requires .0, so checking one
            // step back for each row proves the whole list. Keys whose last part is not a number
            // are skipped.
            const qsizetype dot = row.key.lastIndexOf(QLatin1Char('.'));
            bool isIndex = false;
            const int index = row.key.mid(dot + 1).toInt(&isIndex);
            if (!isIndex || index == 0)
                continue;
            const QString previous = row.key.left(dot + 1) + QString::number(index - 1);
            QVERIFY2(hasLocalText(previous), qPrintable(row.key));
        }
    }

    void lookupByLanguage_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Language numbers start at 1, unlike the list positions, which start at 0.
        QTest::newRow("Chinese") << "main.camera_setup" << 1 << "相机设置";
        QTest::newRow("English") << "main.camera_setup" << 2 << "Camera Setup";
        QTest::newRow("German") << "main.camera_setup" << 3 << "Kamera Installation";
        QTest::newRow("Japanese") << "main.mms_setup" << 10 << "MMSの設定";
        // The blank at the end belongs to the text, so the lookup must not trim it.
        QTest::newRow("German version prefix keeps its blank")
            << "main.version" << 3 << "Programmversion ";
        QTest::newRow("missing key shows itself") << "no.such.key" << 2 << "no.such.key";
    }
    void lookupByLanguage() {
        QFETCH(QString, key);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(localText(key, language), text);
    }

    void optionListsInLanguage() {
        QCOMPARE(localOptions("camera.mode_list", 2),
                 (QStringList{"Camera", "Video", "Camera+Video"}));
        QCOMPARE(localOptions("camera.mode_list", 3),
                 (QStringList{"Foto-Kamera", "Video-Kamera", "Foto+Video"}));
        QCOMPARE(localOptions("camera.date_format_list", 4),
                 (QStringList{"VVKKPP", "KKPPVV", "PPKKVV"}));
        // An unknown list gives no entries, whereas an unknown single key gives back the key
        // itself.
        QVERIFY(localOptions("no.such.list", 2).isEmpty());
    }
};

QTEST_MAIN(TestTextTables)
#include "test_text_tables.moc"
