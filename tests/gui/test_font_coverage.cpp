// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/text_rows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

// Every text of every language must be drawable with the fonts the program finds on the
// machine: without a CJK font Chinese and Japanese show as empty boxes. Qt falls back from the
// window font to any installed font, so a character counts as drawable when some installed
// font has it.
class TestFontCoverage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyTextCanBeDrawn() {
        QSet<char32_t> characters;
        for (const TextRow& row : allTextRows()) {
            for (const QString& cell : row.cells) {
                for (const char32_t character : cell.toUcs4()) {
                    if (!QChar::isSpace(character) && QChar::isPrint(character))
                        characters.insert(character);
                }
            }
        }
        QList<QFontMetrics> fonts;
        for (const QString& family : QFontDatabase::families())
            fonts.append(QFontMetrics(QFont(family)));
        QStringList missing;
        for (const char32_t character : std::as_const(characters)) {
            const bool drawable =
                std::any_of(fonts.cbegin(), fonts.cend(), [character](const QFontMetrics& metrics) {
                    return metrics.inFontUcs4(character);
                });
            if (!drawable)
                missing << QString::fromUcs4(&character, 1);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 characters no installed font "
                                                              "has, e.g. %2")
                                                   .arg(missing.size())
                                                   .arg(missing.mid(0, 20).join(QString()))));
    }
};

QTEST_MAIN(TestFontCoverage)
#include "test_font_coverage.moc"
