// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/session.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "network/operator_directory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

// The country and operator lists of the MMS and e-mail dialogs: alphabetical in the interface
// language, found by typing a name, and written to the card by their directory index as before.
class TestNetworkLists : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    static QComboBox* list(QWidget& dialog, const char* key) {
        return qobject_cast<QComboBox*>(fieldControl(dialog, QLatin1String(key)));
    }

    // Types on a list as a keyboard does; a letter no key of a Latin keyboard gives arrives as
    // an input method sends it, as the text of a key event.
    static void typeOn(QComboBox* combo, const QString& text) {
        for (const QChar character : text) {
            if (character.unicode() < 0x80) {
                QTest::keyClick(combo, character.toLatin1());
                continue;
            }
            QTest::sendKeyEvent(QTest::Press, combo, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, combo, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QDir(m_card.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_card.path()));
    }

    // Each entry stands for the directory entry of its name; the lists open at the form's
    // country (China) and its first operator, wherever those stand alphabetically.
    void listsAreAlphabetical_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("MMS, English") << int(Mms) << 2 << "Australia"
                                      << "United States";
        QTest::newRow("e-mail, English") << int(Smtp) << 2 << "Australia"
                                         << "United States";
        QTest::newRow("MMS, Polish") << int(Mms) << 12 << "Australia"
                                     << "Włochy";
        QTest::newRow("e-mail, Russian") << int(Smtp) << 15 << "Австралия"
                                         << "ЮАР";
    }
    void listsAreAlphabetical() {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, first);
        QFETCH(QString, last);
        m_test.session.language = language;
        const auto dialog = openOnCard(kind, 4, m_test.services(), m_card.path());
        QComboBox* countries = list(*dialog, "country");
        const QStringList names =
            kind == Mms ? mmsCountryList(language) : gprsCountryList(language);
        QCOMPARE(countries->count(), names.size());
        for (int position = 0; position < countries->count(); ++position)
            QCOMPARE(countries->itemText(position),
                     names.value(countries->itemData(position).toInt()));
        QCOMPARE(countries->itemText(0), first);
        QCOMPARE(countries->itemText(countries->count() - 1), last);
        QCOMPARE(countries->currentData().toInt(), 0);
        QCOMPARE(list(*dialog, "operator")->currentData().toInt(), 0);
    }

    // Typing the first letters of a name on a list with the focus selects it, as a click
    // would, blanks in the name included: the operators follow the country, and the file holds the
    // directory's indexes, byte for byte what velltarn writes for them.
    void typingSelects_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("countryIndex");
        QTest::addColumn<QString>("network");
        QTest::addColumn<int>("operatorIndex");
        QTest::newRow("MMS, English") << int(Mms) << 2 << "Deu" << 2 << "O2" << 3;
        QTest::newRow("MMS, German: the directory names its countries in English")
            << int(Mms) << 3 << "Uni" << 3 << "Vodafone P" << 6;
        QTest::newRow("MMS, Russian") << int(Mms) << 15 << "Гер" << 2 << "T-" << 1;
        QTest::newRow("MMS, a country past Cayman Islands")
            << int(Mms) << 2 << "Isr" << 42 << "Gol" << 0;
        QTest::newRow("e-mail, English: Israel's GPRS position")
            << int(Smtp) << 2 << "Isr" << 41 << "Gol" << 0;
        QTest::newRow("e-mail, Turkish, lower case") << int(Smtp) << 13 << "alm" << 2 << "E-" << 2;
        QTest::newRow("e-mail, United Kingdom's operators")
            << int(Smtp) << 2 << "United K" << 3 << "Tes" << 6;
        QTest::newRow("MMS, a blank in a name goes on with it")
            << int(Mms) << 2 << "United S" << 1 << "AT" << 1;
    }
    void typingSelects() {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, country);
        QFETCH(int, countryIndex);
        QFETCH(QString, network);
        QFETCH(int, operatorIndex);
        m_test.session.language = language;
        const auto dialog = openOnCard(kind, 4, m_test.services(), m_card.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QComboBox* countries = list(*dialog, "country");
        QComboBox* operators = list(*dialog, "operator");
        countries->setFocus();
        typeOn(countries, country);
        QCOMPARE(countries->currentData().toInt(), countryIndex);
        // A pause longer than the keyboard's, so the next letters start a new search.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        operators->setFocus();
        typeOn(operators, network);
        QCOMPARE(operators->currentData().toInt(), operatorIndex);

        QStringList settings;
        for (const DialogEntry& entry : requiredEntries(kind)) {
            QVERIFY(perform(*dialog, entry));
            settings << entry.key + QLatin1Char('=') + entry.input;
        }
        folderField(*dialog)->setText(m_card.path());
        press(dialog->findChild<QPushButton*>(QString::number(generateId(kind))));
        settings << QStringLiteral("country=%1").arg(countryIndex)
                 << QStringLiteral("operator=%1").arg(operatorIndex);
        QCOMPARE(m_card.file(fileName(kind)),
                 commandLineFile(kind, 4, settings,
                                 {QStringLiteral("--language"), QString::number(language)}));
    }

    // Space on a list where nothing is being typed opens it, as on every other list.
    void spaceAloneOpensTheList() {
        const auto dialog = openOnCard(Mms, 4, m_test.services(), m_card.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QComboBox* countries = list(*dialog, "country");
        countries->setFocus();
        QTest::keyClick(countries, Qt::Key_Space);
        QTRY_VERIFY(countries->view()->isVisible());
        countries->hidePopup();
        QCOMPARE(countries->currentData().toInt(), 0);
    }
};

QTEST_MAIN(TestNetworkLists)
#include "test_network_lists.moc"
