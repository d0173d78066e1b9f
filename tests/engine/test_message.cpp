// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"
#include "common/message.h"

#include <QTest>

// Checks how messages turn into text: with limits put in, in a chosen language, nested in one
// another, or verbatim. A function ending in _data fills a table, and Qt Test then runs the slot
// of the same name once for each row, where QFETCH reads the cells by column name. The messages
// come from rangeMessage(), from a text key with arguments, or from Message::verbatim(), and the
// language is chosen only when english() or forLanguage() is called. fillArguments(), which works
// on plain strings, is tested directly.
class TestMessage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void rangeMessageNamesBothLimits_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("minutes") << 0 << 59
                                 << QStringLiteral("Please enter an integer between 0 and 59!")
                                 << QStringLiteral("请输入一个介于0和59之间的值!");
        QTest::newRow("video length")
            << 1 << 60 << QStringLiteral("Please enter an integer between 1 and 60!")
            << QStringLiteral("请输入一个介于1和60之间的值!");
        QTest::newRow("longitude")
            << 0 << 180 << QStringLiteral("Please enter an integer between 0 and 180!")
            << QStringLiteral("请输入一个介于0和180之间的值!");
    }
    void rangeMessageNamesBothLimits() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The limits differ within each row, so swapping them would change the text: 1 and 60 must
        // not read "between 60 and 1".
        const Message message = rangeMessage(min, max);
        QCOMPARE(message.english(), english);
        QCOMPARE(message.forLanguage(kLanguageChinese), chinese);
    }

    // Every language has its own words; none falls back to another's.
    void speaksTheLanguageAskedFor_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // The language numbers are written out here instead of using constants, so the test also
        // pins the numbering. Renumbering the languages would break these rows even if the
        // constants moved along with them.
        QTest::newRow("Chinese") << 1 << QStringLiteral("请输入一个介于0和23之间的值!");
        QTest::newRow("English") << 2
                                 << QStringLiteral("Please enter an integer between 0 and 23!");
        QTest::newRow("German") << 3
                                << QStringLiteral(
                                       "Bitte geben Sie eine ganze Zahl zwischen 0 und 23 ein!");
        QTest::newRow("French") << 6
                                << QStringLiteral(
                                       "Veuillez saisir un nombre entier entre 0 et 23 !");
        QTest::newRow("Russian") << 15 << QStringLiteral("Введите целое число от 0 до 23!");
        // A language number that has no texts must give the English sentence, neither an empty
        // string nor the bare key.
        QTest::newRow("outside the list: English")
            << 99 << QStringLiteral("Please enter an integer between 0 and 23!");
    }
    void speaksTheLanguageAskedFor() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(rangeMessage(0, 23).forLanguage(language), text);
    }

    // A message inside a message (the reason a write failed) speaks the same language.
    void nestedMessagesShareTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 2
                                 << QStringLiteral("\"/media/SD/menu.dat\" could not be written: "
                                                   "the card is full.");
        QTest::newRow("German") << 3
                                << QStringLiteral("„/media/SD/menu.dat“ konnte nicht geschrieben "
                                                  "werden: die Karte ist voll.");
        QTest::newRow("Chinese") << 1
                                 << QStringLiteral("无法写入“/media/SD/menu.dat”：存储卡已满。");
    }
    void nestedMessagesShareTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, text);
        // The inner message is passed as a Message and not as finished text, so its language is
        // still open when forLanguage() runs. Passing Message("files.card_full").english() instead
        // would leave English words in the German and Chinese rows.
        const Message message("files.write_failed", QStringLiteral("/media/SD/menu.dat"),
                              Message("files.card_full"));
        QCOMPARE(message.forLanguage(language), text);
    }

    // What the user typed is put in as it is, even when it looks like a placeholder.
    void argumentsAreTakenLiterally_data() {
        QTest::addColumn<QString>("folder");
        // The folder is the first argument and the reason the second. Filling them in one after
        // the other would find the %2 inside the folder and turn it into "/media/the card is full.
        // card".
        QTest::newRow("placeholder") << QStringLiteral("/media/%2 card");
        QTest::newRow("percent at the end") << QStringLiteral("/media/100%");
        QTest::newRow("markup") << QStringLiteral("/media/<b>card</b>");
    }
    void argumentsAreTakenLiterally() {
        QFETCH(QString, folder);
        const Message message("files.card_unconfirmed", folder, Message("files.card_full"));
        // Only the start and the end of the sentence are compared. The start shows that the folder
        // came through unchanged, the end that the real second placeholder was still filled.
        QVERIFY2(message.english().startsWith(QLatin1Char('"') + folder +
                                              QStringLiteral("\" was written")),
                 qPrintable(message.english()));
        QVERIFY(message.english().contains(QStringLiteral("confirm it: the card is full.")));
    }

    void fillArgumentsLeavesUnknownPlaceholders_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "%1 and %2" << QStringList{"a", "b"} << "a and b";
        QTest::newRow("reordered") << "%2 before %1" << QStringList{"a", "b"} << "b before a";
        QTest::newRow("repeated") << "%1/%1" << QStringList{"x"} << "x/x";
        // With one argument for two placeholders, %2 stays visible in the result instead of
        // vanishing.
        QTest::newRow("missing argument") << "%1 %2" << QStringList{"a"} << "a %2";
        // A percent sign counts as a placeholder only with a number after it, so the one in "100%
        // sure" is kept and does not use up an argument.
        QTest::newRow("lone percent") << "100% sure %1" << QStringList{"!"} << "100% sure !";
    }
    void fillArgumentsLeavesUnknownPlaceholders() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, arguments);
        QFETCH(QString, filled);
        QCOMPARE(fillArguments(pattern, arguments), filled);
    }

    void verbatimTextIsTheSameInEveryLanguage() {
        const Message name = Message::verbatim(QStringLiteral("APN"));
        // The loop runs over the language numbers 1 to 15; a verbatim text has no translation to
        // look up, so all of them must give the same word.
        for (int language = 1; language <= 15; ++language)
            QCOMPARE(name.forLanguage(language), QStringLiteral("APN"));
    }
};

// These tests need no event loop or application object, so the main function creates none.
QTEST_APPLESS_MAIN(TestMessage)
#include "test_message.moc"
