// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "common/languages.h"
#include "common/session.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_services.h"
#include "fixtures/text_rows.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "gui/access_keys.h"
#include "gui/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>

// Alt+letter reaches every button and every labelled field of a window, in every interface
// language, as far as the letters of its text are not taken; no two in one window answer to
// the same key.
class TestAccessKeys : public QObject {
    Q_OBJECT

    TestServices m_test;
    static constexpr int kJapanese = 10;

    static bool typable(QChar character) {
        if (!character.isLetterOrNumber())
            return false;
        const QChar::Script script = character.script();
        return script == QChar::Script_Latin || script == QChar::Script_Cyrillic ||
               script == QChar::Script_Greek || script == QChar::Script_Common;
    }

    static bool ideographic(const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar character) {
            const QChar::Script script = character.script();
            return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                   script == QChar::Script_Katakana || script == QChar::Script_Hangul;
        });
    }

    // The texts of the buttons and of the labels that name a field, as `window` shows them.
    static QStringList keyedTexts(QWidget& window) {
        QStringList texts;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&window) && !button->text().isEmpty())
                texts << button->text();
        }
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&window) && label->buddy() &&
                label->buddy()->isVisibleTo(&window))
                texts << label->text();
        }
        return texts;
    }

    // A letter or digit of a Chinese text that a key can mark: Chinese texts are shown as given.
    static bool markableInChinese(QChar character) {
        return character.unicode() < 0x80 && character.isLetterOrNumber();
    }

    // What is wrong with the access keys of `window` in `language`: two controls on one key, or
    // a control without a key although a letter it could take is free.
    static QString accessKeyProblem(QWidget& window, int language) {
        const QStringList texts = keyedTexts(window);
        QHash<QKeySequence, QString> owners;
        QSet<QChar> taken;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            if (owners.contains(key))
                return QStringLiteral("\"%1\" and \"%2\" both answer to %3")
                    .arg(owners.value(key), text, key.toString());
            owners.insert(key, text);
            taken.insert(QChar(key[0].key()).toUpper());
        }
        for (const QString& text : texts) {
            if (!QKeySequence::mnemonic(text).isEmpty())
                continue;
            const bool chinese = language == kLanguageChinese;
            const QString candidates =
                ideographic(text) && !chinese ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : text;
            for (QChar character : candidates) {
                const bool markable = chinese ? markableInChinese(character) : typable(character);
                if (markable && !taken.contains(character.toUpper()))
                    return QStringLiteral("\"%1\" has no access key, though %2 is free")
                        .arg(text, character);
            }
        }
        return owners.isEmpty() ? QStringLiteral("no access keys at all") : QString();
    }

    // A text as the window shows it: the access-key marks gone, nothing else ("&SMTP设置" shows
    // "SMTP设置", "本体設定(&A)" shows "本体設定(A)").
    static QString displayed(const QString& text) {
        QString shown;
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (text.at(index) == QLatin1Char('&') && index + 1 < text.size())
                ++index;
            shown.append(text.at(index));
        }
        return shown;
    }

    // Every text of `language`'s column of the tables.
    static QSet<QString> tableTexts(int language) {
        QSet<QString> texts;
        for (const TextRow& row : allTextRows())
            texts.insert(row.cells.at(language - 1));
        return texts;
    }

    // A window of the program as the user opens it: 0 the main window, else a settings dialog
    // of kind `window` - 1 for `model`.
    std::unique_ptr<QWidget> openWindow(int window, int model) {
        m_test.session.model = model;
        if (window == 0)
            return std::make_unique<MainWindow>(m_test.services());
        return createSettingsDialog(setupChoice(window - 1), model, m_test.services());
    }

  private Q_SLOTS:
    void init() { startAfresh(m_test); }

    // How a key is chosen, on a window of buttons with the texts `plain`, in that order, in
    // English unless a row names its language.
    void keysFromTheTexts_data() {
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QStringList>("keyed");
        QTest::addColumn<int>("language");
        const int english = kLanguageEnglish;
        QTest::newRow("first letters")
            << QStringList{"Generate", "Exit"} << QStringList{"&Generate", "&Exit"} << english;
        QTest::newRow("a word start before any letter")
            << QStringList{"Save", "Select all"} << QStringList{"&Save", "Select &all"} << english;
        QTest::newRow("any free letter")
            << QStringList{"Foto", "Foto"} << QStringList{"&Foto", "F&oto"} << english;
        QTest::newRow("upper and lower case are one key")
            << QStringList{"ab", "AB", "a"} << QStringList{"&ab", "A&B", "a"} << english;
        QTest::newRow("an ampersand stays one")
            << QStringList{"Phone & Email"} << QStringList{"&Phone && Email"} << english;
        QTest::newRow("Cyrillic") << QStringList{"Режим", "Ручная"}
                                  << QStringList{"&Режим", "Р&учная"} << english;
        QTest::newRow("Japanese: a letter after, the text's own first")
            << QStringList{"本体設定", "SMTPの設定", "タイマー"}
            << QStringList{"本体設定(&A)", "SMTPの設定(&S)", "タイマー(&B)"} << kJapanese;
        QTest::newRow("Chinese: only a letter or digit of the text, nothing added")
            << QStringList{"生成配置文件", "SMTP设置", "定时设置2", "侧面PIR"}
            << QStringList{"生成配置文件", "&SMTP设置", "定时设置&2", "侧面&PIR"}
            << kLanguageChinese;
        QTest::newRow("Chinese: the next free letter of the text, or none")
            << QStringList{"MMS模式", "MMS发送", "MMS", "彩信设置"}
            << QStringList{"&MMS模式", "MM&S发送", "MMS", "彩信设置"} << kLanguageChinese;
    }
    void keysFromTheTexts() {
        QFETCH(QStringList, plain);
        QFETCH(QStringList, keyed);
        QFETCH(int, language);
        QWidget window;
        setInterfaceLanguage(&window, language);
        QList<QPushButton*> buttons;
        for (const QString& text : std::as_const(plain))
            buttons << new QPushButton(text, &window);
        assignAccessKeys(&window);
        QStringList shown;
        for (const QPushButton* button : std::as_const(buttons))
            shown << button->text();
        QCOMPARE(shown, keyed);
        // Choosing again, as after a change of language, starts from the plain texts.
        assignAccessKeys(&window);
        shown.clear();
        for (const QPushButton* button : std::as_const(buttons))
            shown << button->text();
        QCOMPARE(shown, keyed);
        for (qsizetype index = 0; index < plain.size(); ++index)
            QCOMPARE(shownText(shown.at(index)), plain.at(index));
    }

    // The window's default button chooses first, then every button whose initial is free
    // takes it, and only then do the other buttons and the labels choose: "Get Time" before
    // Generate no longer leaves Generate with Alt+E and Exit with Alt+X.
    void buttonsTakeTheirInitialsFirst() {
        useInterfaceLanguage(m_test, kLanguageEnglish);
        QWidget window;
        const QStringList plain{"Get Time", "Select", "Generate", "Exit"};
        QList<QPushButton*> buttons;
        for (const QString& text : plain)
            buttons << new QPushButton(text, &window);
        buttons.at(2)->setDefault(true);
        auto* label = new QLabel(QStringLiteral("Time Stamp"), &window);
        label->setBuddy(new QComboBox(&window));
        assignAccessKeys(&window);
        QStringList shown;
        for (const QPushButton* button : std::as_const(buttons))
            shown << button->text();
        QCOMPARE(shown, (QStringList{"Get &Time", "&Select", "&Generate", "&Exit"}));
        QCOMPARE(label->text(), QStringLiteral("T&ime Stamp"));
    }

    // A label whose letters are all taken gets one from an earlier label that can move to
    // another letter: on the B450 dialog "Side PIR" used to have none.
    void aLabelGivesWayToOneWithoutAnotherLetter() {
        useInterfaceLanguage(m_test, kLanguageEnglish);
        QWidget window;
        QList<QLabel*> labels;
        for (const QString& text : {QStringLiteral("Sd"), QStringLiteral("S")}) {
            labels << new QLabel(text, &window);
            labels.last()->setBuddy(new QLineEdit(&window));
        }
        assignAccessKeys(&window);
        QCOMPARE(labels.at(0)->text(), QStringLiteral("S&d"));
        QCOMPARE(labels.at(1)->text(), QStringLiteral("&S"));
    }

    // The buttons every settings dialog of a language shows (Generate, Default, Load, Exit,
    // Select, ...) answer to one key in all of them, whatever else a dialog holds: Alt+G learnt
    // in one dialog is Generate in the next.
    void sharedButtonsKeepTheirKeys_data() {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }
    void sharedButtonsKeepTheirKeys() {
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        QHash<QString, QSet<QString>> keysOfText;
        QHash<QString, QSet<QString>> dialogsOfText;
        QSet<QString> dialogs;
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : modelsWithDialog(kind)) {
                const QString name = QStringLiteral("%1 %2").arg(kindName(kind)).arg(model);
                dialogs.insert(name);
                const auto dialog =
                    createSettingsDialog(setupChoice(kind), model, m_test.services());
                for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                    if (!button->isVisibleTo(dialog.get()) || button->text().isEmpty())
                        continue;
                    const QString plain = shownText(button->text());
                    keysOfText[plain].insert(QKeySequence::mnemonic(button->text()).toString());
                    dialogsOfText[plain].insert(name);
                }
            }
        }
        int shared = 0;
        for (auto text = keysOfText.cbegin(); text != keysOfText.cend(); ++text) {
            if (dialogsOfText.value(text.key()) != dialogs)
                continue;
            ++shared;
            const QStringList keys(text.value().begin(), text.value().end());
            QVERIFY2(keys.size() == 1,
                     qPrintable(QStringLiteral("\"%1\" answers to %2")
                                    .arg(text.key(), keys.join(QStringLiteral(" or ")))));
        }
        QVERIFY2(shared >= 4, "the dialogs share fewer buttons than Generate, Default, Load, Exit");
    }

    void noClashInAnyDialog_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        for (int kind : {Camera, Mms, Smtp}) {
            for (int model : modelsWithDialog(kind)) {
                for (int language = 1; language <= kLanguageCount; ++language)
                    QTest::addRow("%s, model %d, language %d", kindName(kind), model, language)
                        << kind << model << language;
            }
        }
    }
    void noClashInAnyDialog() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        const auto dialog = createSettingsDialog(setupChoice(kind), model, m_test.services());
        const QString problem = accessKeyProblem(*dialog, language);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The main window changes its language while open: the keys follow the new texts.
    void noClashInTheMainWindow_data() {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }
    void noClashInTheMainWindow() {
        QFETCH(int, language);
        useInterfaceLanguage(m_test, kLanguageEnglish);
        MainWindow window(m_test.services());
        // The list shows Chinese first, then the languages in their order.
        choose(window.findChild<QComboBox*>(QStringLiteral("1080")), language - 1);
        QCOMPARE(m_test.session.language,
                 language == kLanguageChinese ? kLanguageEnglish : language);
        const QString problem = accessKeyProblem(window, m_test.session.language);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The buttons and labels of every window show the tables' texts, with their keys, and Tab
    // reaches every control. Chinese texts are shown word for word: a key only marks a letter or
    // digit they hold, and a text without one has no key. Japanese texts take a key in brackets
    // after them; English and German mark a letter of their own.
    void textsAsGivenWithTheirKeys_data() {
        QTest::addColumn<int>("window"); // 0: the main window, else a dialog kind + 1
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        for (int language : {kLanguageChinese, kLanguageEnglish, kLanguageGerman, kJapanese}) {
            QTest::addRow("main window, language %d", language) << 0 << 4 << language;
            for (int kind : {Camera, Mms, Smtp}) {
                for (int model : oneModelPerDialog(kind))
                    QTest::addRow("%s dialog, model %d, language %d", kindName(kind), model,
                                  language)
                        << kind + 1 << model << language;
            }
        }
    }
    void textsAsGivenWithTheirKeys() {
        QFETCH(int, window);
        QFETCH(int, model);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        const std::unique_ptr<QWidget> shown = openWindow(window, model);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

        const QSet<QString> given = tableTexts(language);
        for (const QString& text : keyedTexts(*shown)) {
            const QString plain = language == kJapanese ? shownText(text) : displayed(text);
            // A sign such as the About button's "?" is no word of any language.
            const bool sign = std::none_of(plain.begin(), plain.end(), [](QChar character) {
                return character.isLetterOrNumber();
            });
            QVERIFY2(sign || given.contains(plain), qPrintable(text));
        }
        const QString problem = accessKeyProblem(*shown, language);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const QStringList controls = tabOrder(shown.get());
        QVERIFY(!controls.isEmpty());
        QWidget* first = shown->findChild<QWidget*>(controls.first());
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        QSet<QString> reached;
        for (qsizetype step = 0; step < controls.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            reached.insert(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(reached, QSet<QString>(controls.begin(), controls.end()));
    }

    // Alt with a letter no control takes leaves the focused list as it was; without Alt the
    // letter still picks the entry it starts. Pressed on the main window's language list, it
    // used to switch the whole program to the first language of that letter.
    void unclaimedKeyChangesNoList_data() {
        QTest::addColumn<int>("window"); // 0: the main window, else a dialog kind + 1
        QTest::addColumn<int>("language");
        for (int language : {kLanguageEnglish, kLanguageGerman}) {
            QTest::addRow("main window, language %d", language) << 0 << language;
            for (int kind : {Camera, Mms, Smtp})
                QTest::addRow("%s dialog, language %d", kindName(kind), language)
                    << kind + 1 << language;
        }
    }
    void unclaimedKeyChangesNoList() {
        QFETCH(int, window);
        QFETCH(int, language);
        useInterfaceLanguage(m_test, language);
        m_test.session.model = 4;
        std::unique_ptr<QWidget> shown;
        if (window == 0)
            shown = std::make_unique<MainWindow>(m_test.services());
        else
            shown = createSettingsDialog(setupChoice(window - 1), 4, m_test.services());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

        QSet<QChar> claimed;
        for (const QString& text : keyedTexts(*shown)) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty())
                claimed.insert(QChar(key[0].key()).toUpper());
        }
        // The first list and letter where the letter would pick another entry.
        QComboBox* list = nullptr;
        QChar letter;
        for (QComboBox* candidate : shown->findChildren<QComboBox*>()) {
            if (!candidate->isEnabled() || !candidate->isVisibleTo(shown.get()) || list)
                continue;
            for (int entry = 0; entry < candidate->count() && !list; ++entry) {
                const QString text = candidate->itemText(entry);
                const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
                const bool onKeyboard = (first >= QLatin1Char('A') && first <= QLatin1Char('Z')) ||
                                        (first >= QLatin1Char('0') && first <= QLatin1Char('9'));
                if (entry != candidate->currentIndex() && onKeyboard && !claimed.contains(first)) {
                    list = candidate;
                    letter = first;
                }
            }
        }
        QVERIFY2(list, "no list with an entry under a letter no control takes");
        const int before = list->currentIndex();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const auto key = static_cast<Qt::Key>(letter.unicode());
        QTest::keyClick(list, key, Qt::AltModifier);
        QCOMPARE(list->currentIndex(), before);
        QTest::keyClick(list, key);
        QVERIFY2(list->currentIndex() != before, qPrintable(QString(letter)));
    }

    // A key picks its field: Alt with the label's letter puts the focus in the labelled field.
    void keyFocusesTheLabelledField() {
        useInterfaceLanguage(m_test, kLanguageEnglish);
        const auto dialog = createSettingsDialog(SetupChoice::Mms, 3, m_test.services());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("1047")); // URL
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        QVERIFY(!key.isEmpty());
        QTest::keySequence(dialog.get(), key);
        QTRY_VERIFY(label->buddy()->hasFocus());
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
