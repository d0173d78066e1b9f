// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text_table.h"
#include "fixtures/memory_preference_store.h"
#include "fixtures/profile_chooser.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/write_faults.h"
#include "gui/controls.h"
#include "gui/profile_button.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <sys/stat.h>

// The Profile button on its own, in a dialog of its own, with the dialog's part played by
// callbacks: what it saves is what the dialog gives, what it opens goes to the dialog as read,
// cancelling does nothing, and every failure is told with the file it concerns.
class TestProfileButton : public QObject {
    Q_OBJECT

    RecordingMessages m_messages;
    // An empty answer stands for a cancelled file choice, which is how init() leaves both. The
    // counters record how often and with what flag the button asked.
    AnsweringProfileChooser m_files;
    // Holds the list of profiles used last. A second button built on the same store stands in for
    // the next run of the program.
    MemoryPreferenceStore m_store;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Owns m_button and the Generate button as their parent. It is declared after the chooser,
    // messages and store, so it is destroyed before these, which the button uses.
    std::unique_ptr<QDialog> m_dialog;
    ProfileButton* m_button = nullptr;
    // Counts clicks on the dialog's default button, so a test can show that a key did not reach
    // it.
    int m_generated = 0;
    // The dialog's side.
    std::optional<QJsonObject> m_values;
    // The dialog's answer to an opened profile: empty means taken, a message means refused for
    // that reason.
    std::optional<Message> m_refusal;
    // One item for each time the button asked for the values: true when it asked for passwords
    // too.
    QList<bool> m_valuesAsked;
    QList<QByteArray> m_applied;
    bool m_holdsPasswords = true;

    // The values are positions in the menu's list of actions, so their order has to follow the
    // menu: Open is 0, Save 1, SaveWithPasswords 2.
    enum Entry { Open, Save, SaveWithPasswords };

    QString path(const QString& name) const { return m_folder->filePath(name); }

    // Triggers the action directly without opening the menu, so aboutToShow is not emitted. The
    // slot has finished when this returns, and results can be checked at once.
    void choose(Entry entry) { m_button->menu()->actions().at(entry)->trigger(); }

    QStringList folderEntries() const {
        return QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The profiles the menu of `button` (the test's button unless named) offers as used last, as
    // it opens now.
    QStringList recentEntries(ProfileButton* button = nullptr) const {
        // The signal stands in for opening the menu, which would need a visible window. The
        // actions are read after it, because the button brings its recent entries up to date then.
        QMenu* menu = (button ? button : m_button)->menu();
        Q_EMIT menu->aboutToShow();
        QStringList paths;
        const QList<QAction*> actions = menu->actions();
        // Turns true after the separator has been looked at, so the separator itself is left out.
        // Open, Save, Save with passwords, separator, c.json gives just c.json; a menu without a
        // separator gives an empty list.
        bool below = false;
        for (const QAction* action : actions) {
            if (below)
                paths << action->toolTip();
            below = below || action->isSeparator();
        }
        return paths;
    }

    // Finds the entry by its tool tip, which holds the full path with native separators. The
    // signal comes first so that the search sees the list as the user would.
    void chooseRecent(const QString& path) {
        Q_EMIT m_button->menu()->aboutToShow();
        for (QAction* action : m_button->menu()->actions()) {
            if (action->isSeparator() || action->toolTip() != QDir::toNativeSeparators(path))
                continue;
            // Returns right after triggering: opening a profile changes the list of recent ones,
            // so no action pointer is used past this point.
            action->trigger();
            return;
        }
        // QFAIL returns from this helper, not from the test that called it; the failure is
        // recorded and the test's next lines still run.
        QFAIL(qPrintable(QStringLiteral("%1 is not offered").arg(path)));
    }

    // Opens the profile `name`, a file that is there, through the file browser.
    void openThroughBrowser(const QString& name) {
        // The answer has to be set before choose(), which asks the chooser at once. An existing
        // file of that name is overwritten, so the same profile can be opened twice.
        m_files.openAnswer = path(name);
        writeFile(m_files.openAnswer, "{}");
        choose(Open);
    }

    // A file that cannot be opened reads as empty, the same as an empty file, so compare the
    // result with content that is not empty.
    static QByteArray readFile(const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    // Bytes go out unchanged, with no text mode to alter line ends. The file is closed on return,
    // so the button can read it straight away.
    static void writeFile(const QString& file, const QByteArray& bytes) {
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(bytes), bytes.size());
    }

  private Q_SLOTS:
    // Runs before every test function and every data row, so no answers, recorded calls or recent
    // profiles carry over from the one before.
    void init() {
        m_store = MemoryPreferenceStore{};
        m_messages.texts.clear();
        m_files.openAnswer.clear();
        m_files.saveAnswer.clear();
        m_files.openAsked = 0;
        m_files.saveAsked.clear();
        // Doubles as the expected content of a saved file. The mix of strings and a number shows
        // whether value types survive the way through JSON.
        m_values = QJsonObject{{QStringLiteral("profile"), QStringLiteral("mms")},
                               {QStringLiteral("mode"), QStringLiteral("manual")},
                               {QStringLiteral("pictures-per-day"), 42}};
        m_refusal.reset();
        m_valuesAsked.clear();
        m_applied.clear();
        m_holdsPasswords = true;
        m_generated = 0;
        // Replacing the old folder deletes it with its content, so folderEntries() starts out
        // empty for each test.
        m_folder = std::make_unique<QTemporaryDir>();

        m_dialog = std::make_unique<QDialog>();
        auto* generate = new QPushButton(QStringLiteral("Generate"), m_dialog.get());
        // A default button takes Enter and Return in a dialog, which makes it the rival for the
        // keys in keyboardOpensTheMenu().
        generate->setDefault(true);
        connect(generate, &QPushButton::clicked, this, [this] { ++m_generated; });
        // The callbacks give the values, take an opened profile's bytes, and tell whether
        // passwords are held. They read the members when called, so a test can change m_values,
        // m_refusal or m_holdsPasswords after this.
        m_button = new ProfileButton(m_dialog.get(),
                                     {[this](bool withPasswords) {
                                          m_valuesAsked << withPasswords;
                                          return m_values;
                                      },
                                      [this](const QByteArray& json) {
                                          m_applied << json;
                                          return m_refusal;
                                      },
                                      [this] { return m_holdsPasswords; }},
                                     m_files, m_messages, m_store);
        auto* layout = new QVBoxLayout(m_dialog.get());
        layout->addWidget(m_button);
        layout->addWidget(generate);
        m_button->fillTexts();
    }

    // Deletes the button along with the dialog while the store and chooser it uses are still
    // there. m_button must not be used again until init() has made a new one.
    void cleanup() { m_dialog.reset(); }

    void savesWhatTheDialogGives_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("withPasswords");
        QTest::addColumn<int>("permissions");
        // The umask can be read only by setting it, so it is set to 0 and put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // An ordinary save follows the user's umask: with 022, 0666 becomes 0644. The row with
        // passwords expects 0600 whatever the umask is.
        QTest::newRow("without passwords") << int(Save) << false << int(0666 & ~mask);
        QTest::newRow("with passwords: owner only") << int(SaveWithPasswords) << true << 0600;
    }

    void savesWhatTheDialogGives() {
#ifdef Q_OS_WIN
        QSKIP("needs POSIX permission bits (chmod, umask); Windows has none, and who may read a "
              "file there follows the folder's access rights");
#endif
        QFETCH(int, entry);
        QFETCH(bool, withPasswords);
        QFETCH(int, permissions);
        m_files.saveAnswer = path(QStringLiteral("stack of cameras.json"));
        choose(Entry(entry));
        QCOMPARE(m_valuesAsked, QList<bool>{withPasswords});
        QCOMPARE(m_files.saveAsked, QList<bool>{withPasswords});
        // Compares parsed objects, so the layout and key order of the written JSON do not matter.
        QCOMPARE(QJsonDocument::fromJson(readFile(m_files.saveAnswer)).object(), *m_values);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(m_files.saveAnswer).constData(), &status), 0);
        // The mask drops the file type bits from st_mode: 0100600 becomes 0600.
        QCOMPARE(int(status.st_mode & 0777), permissions);
        QCOMPARE(m_messages.texts, QStringList());
    }

    // A profile saved with passwords over one saved without becomes private too.
    void passwordsMakeAnOldProfilePrivate() {
#ifdef Q_OS_WIN
        QSKIP("needs POSIX permission bits (chmod, umask); Windows has none, and who may read a "
              "file there follows the folder's access rights");
#endif
        m_files.saveAnswer = path(QStringLiteral("camera.json"));
        writeFile(m_files.saveAnswer, "{}");
        // Sets the mode outright, so the file starts out readable by others even under a strict
        // umask such as 077.
        QCOMPARE(::chmod(QFile::encodeName(m_files.saveAnswer).constData(), 0644), 0);
        choose(SaveWithPasswords);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(m_files.saveAnswer).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0600);
        QCOMPARE(QJsonDocument::fromJson(readFile(m_files.saveAnswer)).object(), *m_values);
    }

    void cancellingDoesNothing_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("open") << int(Open);
        QTest::newRow("save") << int(Save);
        QTest::newRow("save with passwords") << int(SaveWithPasswords);
    }

    void cancellingDoesNothing() {
        QFETCH(int, entry);
        choose(Entry(entry));
        // Exactly one question to the chooser, of either kind: 1 + 0 for Open, 0 + 1 for the two
        // saves. The entry did run, and stopped at the cancelled choice.
        QCOMPARE(m_files.openAsked + m_files.saveAsked.size(), 1);
        QVERIFY(m_applied.isEmpty());
        QCOMPARE(folderEntries(), QStringList());
        QCOMPARE(m_messages.texts, QStringList());
    }

    // A value the dialog's checks refuse has been told by the dialog; no file is asked for.
    void refusedValuesAreNotSaved() {
        m_values.reset();
        // With an answer ready, a button that went on regardless would leave a file behind, and
        // the empty folder below would show it.
        m_files.saveAnswer = path(QStringLiteral("profile.json"));
        choose(Save);
        QCOMPARE(m_valuesAsked.size(), 1);
        QVERIFY(m_files.saveAsked.isEmpty());
        QCOMPARE(folderEntries(), QStringList());
        QCOMPARE(m_messages.texts, QStringList());
    }

    // The dialog gets the bytes as they are on disk, whatever they hold; the button does not
    // judge them.
    void openGivesTheFileToTheDialog() {
        // Mixed line ends, a space after the newline and a two-byte UTF-8 letter would each change
        // if the button read in text mode or wrote the JSON anew.
        const QByteArray bytes = "{\"profile\": \"menu\",\n \"mode\": \"Vid\xC3\xA9o\"}\r\n";
        m_files.openAnswer = path(QStringLiteral("profile.json"));
        writeFile(m_files.openAnswer, bytes);
        choose(Open);
        QCOMPARE(m_applied, QList<QByteArray>{bytes});
        QCOMPARE(m_messages.texts, QStringList());
    }

    void openProblemIsTold_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("reachesDialog");
        // The dialog's refusal is told in the interface language; the key stays as the file has it.
        QTest::newRow("the dialog refuses it")
            << "refused" << kLanguageEnglish << "unknown key \"colour\"; this dialog offers: mode"
            << true;
        QTest::newRow("the dialog refuses it, in German")
            << "refused" << 3
            << QString::fromUtf8("unbekannter Schlüssel \"colour\"; dieser Dialog bietet: mode")
            << true;
        QTest::newRow("file gone")
            << "missing" << kLanguageEnglish
            << localText(QStringLiteral("profile.missing"), kLanguageEnglish) << false;
        QTest::newRow("a folder") << "folder" << 12
                                  << localText(QStringLiteral("profile.not_a_file"), 12) << false;
        QTest::newRow("far too large")
            << "large" << 1 << localText(QStringLiteral("profile.too_large"), 1) << false;
    }

    // "missing" has no branch of its own: the path is set, but no file is made there. The language
    // is set before the profile is opened, since the message is put into words then.
    void openProblemIsTold() {
        QFETCH(QString, problem);
        QFETCH(int, language);
        QFETCH(QString, said);
        QFETCH(bool, reachesDialog);
        setInterfaceLanguage(m_dialog.get(), language);
        m_files.openAnswer = path(QStringLiteral("profile.json"));
        if (problem == QLatin1String("refused")) {
            writeFile(m_files.openAnswer, "{\"colour\": \"red\"}");
            // The reason has a message nested in it, so both parts have to be translated when it
            // is shown, while "colour" and "mode" stay as they are.
            m_refusal = Message("settings.unknown_key", QStringLiteral("colour"),
                                Message("settings.this_dialog"), QStringLiteral("mode"));
        } else if (problem == QLatin1String("folder")) {
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("profile.json")));
        } else if (problem == QLatin1String("large")) {
            QFile large(m_files.openAnswer);
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.resize(64 * 1024 * 1024)); // sparse: takes no room on the disk
        }
        choose(Open);
        // Only a refused profile gets as far as the dialog. A missing file, a folder and a 64 MiB
        // file are turned down by the button before that.
        QCOMPARE(m_applied.size(), reachesDialog ? 1 : 0);
        QCOMPARE(m_messages.texts.size(), 1);
        const QString& text = m_messages.texts.constFirst();
        QVERIFY2(text.startsWith(localText(QStringLiteral("profile.open_failed"), language)),
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_files.openAnswer)), qPrintable(text));
        QVERIFY2(text.contains(said), qPrintable(text));
    }

    void failedSaveIsTold_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder gone") << "missing folder"
                                     << "the folder is gone";
        QTest::newRow("a folder of that name") << "folder"
                                               << "could not be written";
        QTest::newRow("device stops taking data") << "size limit"
                                                  << "does not allow a file of this size";
    }

    // Each row breaks the save in its own way: a parent folder that does not exist, a folder in
    // the file's place, or a limit on the file size.
    void failedSaveIsTold() {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        if (fault == QLatin1String("size limit") && !FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        m_files.saveAnswer = path(QStringLiteral("profile.json"));
        const QByteArray old = "{\"mode\": \"Video\"}";
        if (fault == QLatin1String("missing folder"))
            m_files.saveAnswer = path(QStringLiteral("gone/profile.json"));
        else if (fault == QLatin1String("folder"))
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("profile.json")));
        else
            writeFile(m_files.saveAnswer, old);
        {
            // Ends with the block, so the limit is gone before the checks below run. It stays
            // empty in the other rows.
            std::optional<FileSizeLimit> limit;
            if (fault == QLatin1String("size limit"))
                limit.emplace(old.size());
            choose(SaveWithPasswords);
        }
        QCOMPARE(m_messages.texts.size(), 1);
        const QString& text = m_messages.texts.constFirst();
        QVERIFY2(
            text.startsWith(localText(QStringLiteral("profile.save_failed"), kLanguageEnglish)),
            qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_files.saveAnswer)), qPrintable(text));
        QVERIFY2(text.contains(said), qPrintable(text));
        if (fault == QLatin1String("size limit"))
            QCOMPARE(readFile(m_files.saveAnswer), old);
    }

    // The five profiles used last, newest first, opened or saved, each once; a profile used again
    // comes first again. They are kept in the store, so the next run offers them too.
    void offersTheFiveProfilesUsedLast() {
        QVERIFY(recentEntries().isEmpty());
        // Leaves e, d, c, b, a. Saving f pushes out a, the oldest, giving f, e, d, c, b; opening c
        // again moves it up without a second entry: c, f, e, d, b.
        for (const char* name : {"a.json", "b.json", "c.json", "d.json", "e.json"})
            openThroughBrowser(QString::fromLatin1(name));
        m_files.saveAnswer = path(QStringLiteral("f.json"));
        choose(Save);
        openThroughBrowser(QStringLiteral("c.json"));
        const QStringList newest{path("c.json"), path("f.json"), path("e.json"), path("d.json"),
                                 path("b.json")};
        QStringList shown;
        for (const QString& file : newest)
            shown << QDir::toNativeSeparators(file);
        QCOMPARE(recentEntries(), shown);

        // Only the menu of this button is read, so the first two callbacks can be empty. The third
        // is given because opening the menu asks it about passwords.
        ProfileButton nextRun(nullptr, {{}, {}, [] { return false; }}, m_files, m_messages,
                              m_store);
        QCOMPARE(recentEntries(&nextRun), shown);

        m_applied.clear();
        chooseRecent(path("e.json"));
        QCOMPARE(m_applied, QList<QByteArray>{"{}"});
        QCOMPARE(recentEntries().constFirst(), QDir::toNativeSeparators(path("e.json")));
        // Five first openings and the second one of c.json. Choosing e.json from the recent
        // entries does not ask the chooser.
        QCOMPARE(m_files.openAsked, 6);
        QCOMPARE(m_messages.texts, QStringList());
    }

    // Only a profile that opened or was saved is offered again.
    void failuresAreNotOffered() {
        m_refusal = Message("settings.unknown_key", QStringLiteral("colour"),
                            Message("settings.this_dialog"), QStringLiteral("mode"));
        openThroughBrowser(QStringLiteral("refused.json"));
        m_files.saveAnswer = path(QStringLiteral("gone/profile.json"));
        // Fails because the folder "gone" was never made. With the refused opening before it, that
        // makes the two messages expected below.
        choose(Save);
        QCOMPARE(m_messages.texts.size(), 2);
        QVERIFY(recentEntries().isEmpty());
    }

    // A profile offered that is gone by now is taken off the list, and the user is told so.
    void aProfileGoneLeavesTheList() {
        openThroughBrowser(QStringLiteral("kept.json"));
        openThroughBrowser(QStringLiteral("gone.json"));
        QVERIFY(QFile::remove(path("gone.json")));
        // The two openings above have filled the list. Once cleared, it shows that the missing
        // profile does not reach the dialog.
        m_applied.clear();
        chooseRecent(path("gone.json"));
        QVERIFY(m_applied.isEmpty());
        // One message carries it all: that opening failed, the path, the reason, and that the
        // entry was dropped.
        QCOMPARE(m_messages.texts.size(), 1);
        const QString& text = m_messages.texts.constFirst();
        QVERIFY2(text.startsWith(localText(QStringLiteral("profile.open_failed"), 2)) &&
                     text.contains(QDir::toNativeSeparators(path("gone.json"))) &&
                     text.contains(localText(QStringLiteral("profile.missing"), 2)) &&
                     text.contains(localText(QStringLiteral("profile.recent_dropped"), 2)),
                 qPrintable(text));
        QCOMPARE(recentEntries(), QStringList{QDir::toNativeSeparators(path("kept.json"))});
    }

    void keyboardOpensTheMenu_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    // The key opens the menu rather than pressing the dialog's default button; the arrow keys
    // then pick an entry.
    void keyboardOpensTheMenu() {
        QFETCH(int, key);
        m_dialog->show();
        // Keys and focus need an active window; without one the button might not have the focus
        // when the key arrives.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        m_button->setFocus();
        QWidget* shown = nullptr;
        // The menu runs its own loop until an entry is picked.
        QTimer::singleShot(0, this, [&shown] {
            shown = QApplication::activePopupWidget();
            // Without a menu, shown stays null and the comparison with the button's menu fails
            // below, instead of keys going to a null widget.
            if (!shown)
                return;
            // The first Down selects Open and the second Save, so the values are asked for once,
            // without passwords. The chooser's empty answer then ends the save.
            QTest::keyClick(shown, Qt::Key_Down);
            QTest::keyClick(shown, Qt::Key_Down);
            pressKey(shown, Qt::Key_Return);
        });
        QTest::keyClick(m_button, Qt::Key(key));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(shown, m_button->menu());
        QCOMPARE(m_valuesAsked, QList<bool>{false});
        QCOMPARE(m_generated, 0);
    }

    // Every text the button shows, in every language, comes from the text table.
    void textsInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        // Languages are numbered from 1, so the last one is kLanguageCount itself.
        for (int language = 1; language <= kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }

    // Saving with passwords is offered only while the dialog holds one, asked each time the menu
    // opens: a window may gain or lose its password fields as the user works.
    void passwordsAreOfferedOnlyWhereTheDialogHoldsThem() {
        QMenu* menu = m_button->menu();
        // Going from false to true and back shows that the entry both appears and disappears again
        // on the same menu.
        for (const bool holds : {false, true, false}) {
            m_holdsPasswords = holds;
            // Unlike exec(), popup() returns at once, so the entries can be checked while the menu
            // is open.
            menu->popup(QPoint());
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->actions().at(SaveWithPasswords)->isVisible(), holds);
            QVERIFY(menu->actions().at(Save)->isVisible());
            menu->close();
        }
    }

    void textsInEveryLanguage() {
        QFETCH(int, language);
        setInterfaceLanguage(m_dialog.get(), language);
        m_button->fillTexts();
        // Matches a bare table key such as profile.button, which must not reach the user. A real
        // label such as "Save profile" does not match, because of its capital and its space.
        static const QRegularExpression tableKey(QStringLiteral("^[a-z]+\\.[a-z0-9_.]+$"));
        QStringList texts{m_button->text(), m_button->accessibleName()};
        // The menu is read without being opened first. Each action in it needs a text, so a plain
        // separator would fail the check for blank texts.
        for (const QAction* action : m_button->menu()->actions())
            texts << action->text();
        texts << m_button->menu()->actions().at(SaveWithPasswords)->toolTip();
        for (const QString& text : std::as_const(texts)) {
            // On failure the texts are printed joined by bars, so the position of the blank one
            // can be seen.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
            QVERIFY2(!tableKey.match(text).hasMatch(), qPrintable(text));
        }
        QCOMPARE(m_button->text(), localText(QStringLiteral("profile.button"), language));
        // The object name is the button's number; the tests of the settings dialogs find the
        // button by it.
        QCOMPARE(m_button->objectName(), QStringLiteral("1202"));
    }
};

// Makes a QApplication, which the widgets need, and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestProfileButton)
#include "test_profile_button.moc"
