// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/visible_text.h"

#include <QTest>

// A text from a profile, quoted into a message, shows every character that would otherwise act:
// a terminal escape, a line break, a NUL, a mark that turns the rest of the line around. Every
// other character, in any script, stays as it is.
class TestVisibleText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void actingCharactersAreShownAsEscapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an address") << "smtp.example.org"
                                    << "smtp.example.org";
        QTest::newRow("other scripts and a backslash")
            << QStringLiteral("Привет 你好 Zażółć C:\\card")
            << QStringLiteral("Привет 你好 Zażółć C:\\card");
        QTest::newRow("a terminal escape sequence") << "\x1b[31mred"
                                                    << "\\x1b[31mred";
        QTest::newRow("line feed, carriage return, tab") << "a\nb\rc\td"
                                                         << "a\\x0ab\\x0dc\\x09d";
        QTest::newRow("NUL") << QString(QChar(u'\0')) + QStringLiteral("0170") << "\\x000170";
        QTest::newRow("DEL and a C1 control")
            << QStringLiteral("a\u007Fb\u0085c") << "a\\x7fb\\x85c";
        QTest::newRow("right-to-left override")
            << QStringLiteral("photo\u202Egpj.exe") << "photo\\u202Egpj.exe";
        QTest::newRow("every embedding, override and isolate")
            << QStringLiteral("\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069")
            << "\\u202A\\u202B\\u202C\\u202D\\u202E\\u2066\\u2067\\u2068\\u2069";
        QTest::newRow("direction marks")
            << QStringLiteral("\u200E\u200F\u061C") << "\\u200E\\u200F\\u061C";
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029c") << "a\\u2028b\\u2029c";
        // The neighbours of those marks show themselves: the zero-width joiner of emoji, the
        // hyphen, the narrow no-break space, an Arabic semicolon.
        QTest::newRow("their neighbours stay")
            << QStringLiteral("\u200D\u2010\u2027\u202F\u206A\u061B\u061D")
            << QStringLiteral("\u200D\u2010\u2027\u202F\u206A\u061B\u061D");
    }
    void actingCharactersAreShownAsEscapes() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(visibleText(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestVisibleText)
#include "test_visible_text.moc"
