// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/message.h"

#include <QTest>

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
        const Message message = rangeMessage(min, max);
        QCOMPARE(message.english, english);
        QCOMPARE(message.chinese, chinese);
    }

    void chineseOnlyForLanguageOne_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese") << 1 << true;
        QTest::newRow("English") << 2 << false;
        QTest::newRow("German") << 3 << false;
        QTest::newRow("Russian") << 15 << false;
    }
    void chineseOnlyForLanguageOne() {
        QFETCH(int, language);
        QFETCH(bool, chinese);
        const Message message = rangeMessage(0, 23);
        QCOMPARE(message.forLanguage(language), chinese ? message.chinese : message.english);
    }
};

QTEST_APPLESS_MAIN(TestMessage)
#include "test_message.moc"
