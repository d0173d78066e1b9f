// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"
#include "cards/card_file.h"
#include "cards/card_monitor.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "common/text_table.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/folder_section.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The card folder as users in front of a card reader meet it: the dialog opens on the one card
// present, the Cards button offers every card present and follows cards coming and going, and
// nothing ever changes the folder the user typed.
class TestCardFolder : public QObject {
    Q_OBJECT

    TestServices m_test;
    // Two card readers' mount points, named so that the first sorts first.
    QTemporaryDir m_media;

    // Both folders sit inside m_media, which lives as long as the test object, so the paths stay
    // the same from one test row to the next. Only the contents are renewed, by init().
    QString firstPath() const { return m_media.filePath("1-reader"); }
    QString secondPath() const { return m_media.filePath("2-reader"); }
    MountedVolume firstCard() const { return mountedCard(firstPath(), "CAMERA"); }
    MountedVolume secondCard() const {
        // The size differs from the first card's so that the two entries can be told apart:
        // 15'931'539'456 bytes reads as 15.9 GB in decimal units, and with no label the entry is
        // "15.9 GB Volume".
        return mountedCard(secondPath(), QString(), 15'931'539'456);
    }
    // Hidden files count too, so a comparison with {"menu.dat"} also fails if a write leaves a
    // hidden file beside it.
    static QStringList filesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
    // A volume that is ready and writable like a card but carries systemRoot. Tests mount it
    // beside cards, or alone, to check that it is neither offered nor counted when the dialog
    // looks for exactly one card.
    static MountedVolume systemDisk() {
        MountedVolume disk;
        disk.rootPath = "/";
        disk.fileSystemType = "ext4";
        disk.bytesTotal = 250'000'000'000;
        disk.ready = disk.writable = disk.systemRoot = true;
        return disk;
    }

    // Every settings dialog the main window opens, for every model that has it.
    static void addDialogRows() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        const std::pair<SetupChoice, const char*> choices[] = {{SetupChoice::Camera, "camera"},
                                                               {SetupChoice::Mms, "MMS"},
                                                               {SetupChoice::Smtp, "SMTP"}};
        for (const auto& [choice, name] : choices) {
            for (int model = 1; model <= kModelCount; ++model) {
                // Not every model has every dialog, so pairs without one get no row. The choice
                // travels as an int because that is the column's type, and open() casts it back.
                if (settingsDialogAvailable(choice, model))
                    QTest::addRow("%s, model %d", name, model) << int(choice) << model;
            }
        }
    }

    // The dialog takes its first look at the cards while it opens, so a test sets
    // m_test.volumes.mounted before calling this. A later change to that list shows only after
    // rereadCards(), after the Cards list is opened, or at the dialog's next poll.
    std::unique_ptr<QDialog> open(int choice, int model) {
        auto dialog =
            createSettingsDialog(static_cast<SetupChoice>(choice), model, m_test.services());
        dialog->show();
        return dialog;
    }

    static QToolButton* cardsButton(QDialog& dialog) {
        // Widgets carry their numeric id as object name, so the id is turned into text for the
        // lookup. findChild() gives null if there is no such button, and callers use the result
        // unchecked, so the dialog must have a folder section.
        return dialog.findChild<QToolButton*>(QString::number(FolderSection::kCardsButtonId));
    }

    // What the Cards button offers, as the user reads it.
    static QStringList offeredCards(QDialog& dialog) {
        QStringList names;
        for (const QAction* action : cardsButton(dialog)->menu()->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                names << action->iconText();
        }
        return names;
    }

    static QPushButton* selectButton(QDialog& dialog) {
        // The search starts at the folder section, not the dialog, so it cannot pick up Generate
        // or another push button elsewhere. The Cards button is no match either, since a
        // QToolButton is not a QPushButton.
        return dialog.findChild<FolderSection*>()->findChild<QPushButton*>();
    }

    // Makes the dialog notice a changed volume list at once, so tests need not wait for the poll
    // interval.
    static void rereadCards(QDialog& dialog) { dialog.findChild<CardMonitor*>()->refresh(); }

    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_media.isValid());
        for (const QString& folder : {firstPath(), secondPath()}) {
            // Qt Test calls init() before every data row, so a menu.dat written by one row is gone
            // before the next. Without this, the checks that the other card stayed empty would
            // depend on the order of the rows.
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
    }

    void opensOnTheOneCard_data() { addDialogRows(); }
    void opensOnTheOneCard() {
        QFETCH(int, choice);
        QFETCH(int, model);
        m_test.volumes.mounted = {systemDisk(), firstCard()};
        const auto dialog = open(choice, model);
        QCOMPARE(folderField(*dialog)->text(), native(firstPath()));
    }

    void opensOnTheDefaultFolderUnlessExactlyOneCard_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("cards");
        const std::pair<SetupChoice, int> dialogs[] = {
            {SetupChoice::Camera, 1}, {SetupChoice::Mms, 4}, {SetupChoice::Smtp, 4}};
        for (const auto& [choice, model] : dialogs) {
            for (const int cards : {0, 2})
                QTest::addRow("dialog %d, %d cards", int(choice), cards)
                    << int(choice) << model << cards;
        }
    }
    void opensOnTheDefaultFolderUnlessExactlyOneCard() {
        QFETCH(int, choice);
        QFETCH(int, model);
        QFETCH(int, cards);
        m_test.volumes.mounted = {systemDisk()};
        // The rows give only 0 or 2 here; the case of a single card belongs to
        // opensOnTheOneCard(). The system disk is mounted in both cases, so "no card" still means
        // one volume is present.
        if (cards == 2)
            m_test.volumes.mounted << firstCard() << secondCard();
        const auto dialog = open(choice, model);
        QCOMPARE(folderField(*dialog)->text(), native(defaultCardFolder()));
    }

    // The tab order, naming and text checks of the conformance suite see the Cards button only
    // when it is enabled, that is with a card present.
    void cardsButtonConformsWithCardsPresent_data() { addDialogRows(); }
    void cardsButtonConformsWithCardsPresent() {
        QFETCH(int, choice);
        QFETCH(int, model);
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(choice, model);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(cardsButton(*dialog)->isEnabled());
        const QStringList order = tabOrder(dialog.get());
        const QString select = selectButton(*dialog)->objectName();
        // Takes three neighbouring stops from the tab order, starting at Select, so a widget
        // slipped in between them or a swapped pair fails the comparison.
        QCOMPARE(order.mid(order.indexOf(select), 3),
                 (QStringList{select, folderField(*dialog)->objectName(), "1203"}));
        // Each checker returns an empty string when it finds nothing, otherwise a description,
        // which becomes the failure message.
        for (const QString& problem :
             {tabOrderProblem(*dialog), namingProblem(*dialog), missingTextProblem(*dialog)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void listsTheCardsByName_data() {
        QTest::addColumn<QList<MountedVolume>>("volumes");
        QTest::addColumn<QStringList>("names");
        const MountedVolume labelled = mountedCard("/media/anna/CAMERA", "CAMERA", 7'948'206'080);
        const MountedVolume unlabelled = mountedCard("/media/anna/3F2A-11C0", "", 15'931'539'456);
        const MountedVolume twin = mountedCard("/media/anna/CAMERA1", "CAMERA", 7'948'206'080);
        const MountedVolume ampersand = mountedCard("/media/anna/RD", "R&D", 7'948'206'080);
        using Volumes = QList<MountedVolume>;
        QTest::newRow("label and size; size alone without a label")
            << Volumes{labelled, unlabelled, systemDisk()}
            << QStringList{"15.9 GB Volume", "CAMERA (7.9 GB)", "All cards (2)"};
        QTest::newRow("two alike cards told apart by their folders")
            << Volumes{twin, labelled}
            << QStringList{"CAMERA (7.9 GB) - " + native("/media/anna/CAMERA"),
                           "CAMERA (7.9 GB) - " + native("/media/anna/CAMERA1"), "All cards (2)"};
        QTest::newRow("an ampersand in the label is shown, not taken as a shortcut")
            << Volumes{ampersand} << QStringList{"R&D (7.9 GB)"};
    }
    void listsTheCardsByName() {
        QFETCH(QList<MountedVolume>, volumes);
        QFETCH(QStringList, names);
        m_test.volumes.mounted = volumes;
        const auto dialog = open(int(SetupChoice::Camera), 1);
        QCOMPARE(offeredCards(*dialog), names);
        QVERIFY(cardsButton(*dialog)->isEnabled());
        QCOMPARE(cardsButton(*dialog)->toolTip(), localText("cards.tip", m_test.session.language));
    }

    // The chosen card is the folder Generate writes to, and only that card gets the file.
    void choosingACardMakesItTheFolder_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("first card") << 0;
        QTest::newRow("second card") << 1;
    }
    void choosingACardMakesItTheFolder() {
        QFETCH(int, entry);
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(int(SetupChoice::Camera), 1);
        // With two cards the dialog opens on the default folder. Typing another path first shows
        // that choosing an entry replaces even a folder the user typed.
        type(folderField(*dialog), "/nowhere/typed");
        // The entry is triggered without opening the menu, so the menu must already be filled when
        // the dialog opens. Index 0 is the first card because its folder, "1-reader", sorts first.
        cardsButton(*dialog)->menu()->actions().at(entry)->trigger();
        const QString chosen = entry == 0 ? firstPath() : secondPath();
        const QString other = entry == 0 ? secondPath() : firstPath();
        QCOMPARE(folderField(*dialog)->text(), native(chosen));
        press(dialog->findChild<QPushButton*>("1"));
        QCOMPARE(m_test.messages.texts, QStringList{"Camera menu configuration file is generated"});
        QCOMPARE(filesIn(chosen), QStringList{"menu.dat"});
        QCOMPARE(QFileInfo(QDir(chosen).filePath("menu.dat")).size(), 60);
        QVERIFY(filesIn(other).isEmpty());
    }

    // Tab to the button, Space opens the list, arrows and Enter choose a card.
    void keyboardChoosesACard() {
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(int(SetupChoice::Camera), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        folderField(*dialog)->setFocus();
        QTest::keyClick(folderField(*dialog), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cardsButton(*dialog));
        const QString wanted = offeredCards(*dialog).at(1);
        bool listShown = false;
        // Armed before the key press because an open menu may run its own event loop and hold up
        // the lines after it. The timer then fires inside that loop and plays the user's part
        // there.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            listShown = menu != nullptr;
            if (!menu)
                return;
            // The menu may open with or without an active entry, so Down is pressed until the
            // wanted text is active. The limit of four steps ends the loop if that entry is not
            // reached, and the folder check then fails.
            for (int step = 0;
                 step < 4 && (!menu->activeAction() || menu->activeAction()->iconText() != wanted);
                 ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            pressKey(menu, Qt::Key_Return);
        });
        QTest::keyClick(cardsButton(*dialog), Qt::Key_Space);
        QTRY_VERIFY(listShown);
        QTRY_COMPARE(folderField(*dialog)->text(), native(secondPath()));
    }

    // A card pulled a moment ago is no longer offered once the list opens, before the next
    // poll would have noticed.
    void openingTheListReadsTheCardsAgain() {
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(int(SetupChoice::Camera), 1);
        // Changed without rereadCards(), so the dialog still holds two cards until opening the
        // list makes it look again.
        m_test.volumes.mounted = {firstCard()};
        QStringList shown;
        // showMenu() returns only once the menu is closed, so the timer has to be set first. It
        // reads the entries while the list is open and then closes it; without the close the test
        // would hang.
        QTimer::singleShot(0, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = offeredCards(*dialog);
                menu->close();
            }
        });
        cardsButton(*dialog)->showMenu();
        QCOMPARE(shown, QStringList{"CAMERA (7.9 GB)"});
    }

    void withoutACardTheButtonSaysSo() {
        m_test.volumes.mounted = {systemDisk()};
        const auto dialog = open(int(SetupChoice::Mms), 4);
        QVERIFY(!cardsButton(*dialog)->isEnabled());
        QCOMPARE(cardsButton(*dialog)->toolTip(), localText("cards.none", m_test.session.language));
        QVERIFY(offeredCards(*dialog).isEmpty());
    }

    // Cards come and go while the dialog is open. A folder the user typed or chose stays as it
    // is; while the field still shows the default, the default follows the cards: the one card
    // present becomes the folder, and with none or two it is the home folder again.
    void cardsComeAndGo_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("folder typed by the user") << native("/home/anna/cards/north");
        QTest::newRow("folder the dialog opened with") << QString();
    }
    void cardsComeAndGo() {
        QFETCH(QString, typed);
        const auto dialog = open(int(SetupChoice::Smtp), 4);
        if (!typed.isEmpty())
            type(folderField(*dialog), typed);
        const auto expected = [&typed](const QString& whileFollowing) {
            return typed.isEmpty() ? whileFollowing : typed;
        };
        QCOMPARE(folderField(*dialog)->text(), expected(native(defaultCardFolder())));
        QVERIFY(!cardsButton(*dialog)->isEnabled());

        m_test.volumes.mounted = {firstCard()};
        rereadCards(*dialog);
        QVERIFY(cardsButton(*dialog)->isEnabled());
        QCOMPARE(offeredCards(*dialog), QStringList{"CAMERA (7.9 GB)"});
        QCOMPARE(folderField(*dialog)->text(), expected(native(firstPath())));

        // The card shown stays: a second card does not make the field fall back to the home
        // folder, where Generate would write in its place.
        m_test.volumes.mounted = {firstCard(), secondCard()};
        rereadCards(*dialog);
        QCOMPARE(offeredCards(*dialog),
                 (QStringList{"CAMERA (7.9 GB)", "15.9 GB Volume", "All cards (2)"}));
        QCOMPARE(folderField(*dialog)->text(), expected(native(firstPath())));

        m_test.volumes.mounted = {};
        rereadCards(*dialog);
        QVERIFY(!cardsButton(*dialog)->isEnabled());
        QVERIFY(offeredCards(*dialog).isEmpty());
        QCOMPARE(folderField(*dialog)->text(), expected(QString()));
    }

    // A card the field shows, found alone at opening or chosen from the list, stays while other
    // cards come and go. When it is taken out the field says so and Generate writes nothing
    // anywhere, the home folder included, until the card is back.
    void aCardShownStaysUntilItLeaves_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the one card, found at opening") << false;
        QTest::newRow("a card chosen from the list") << true;
    }
    void aCardShownStaysUntilItLeaves() {
        QFETCH(bool, chosen);
        m_test.volumes.mounted = {firstCard()};
        if (chosen)
            m_test.volumes.mounted << secondCard();
        const auto dialog = open(int(SetupChoice::Camera), 4);
        if (chosen)
            QVERIFY(QMetaObject::invokeMethod(cardsButton(*dialog)->menu()->actions().at(0),
                                              "trigger"));
        QCOMPARE(folderField(*dialog)->text(), native(firstPath()));

        const QList<QList<MountedVolume>> others{
            {firstCard(), secondCard()}, {secondCard(), firstCard()}, {firstCard()}};
        for (const QList<MountedVolume>& mounted : others) {
            m_test.volumes.mounted = mounted;
            rereadCards(*dialog);
            QCOMPARE(folderField(*dialog)->text(), native(firstPath()));
        }

        m_test.volumes.mounted = {secondCard()};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), QString());
        QVERIFY2(folderField(*dialog)->placeholderText().contains("CAMERA (7.9 GB)"),
                 qPrintable(folderField(*dialog)->placeholderText()));
        // A screen reader says it too, and the note goes once the card is back.
        QCOMPARE(folderField(*dialog)->accessibleDescription(),
                 folderField(*dialog)->placeholderText());
        const QStringList homeBefore = filesIn(QDir::homePath());
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.constLast().contains("CAMERA (7.9 GB)") &&
                     m_test.messages.texts.constLast().contains("was removed"),
                 qPrintable(m_test.messages.texts.constLast()));
        QCOMPARE(filesIn(QDir::homePath()), homeBefore);
        QCOMPARE(filesIn(firstPath()), QStringList());
        QCOMPARE(filesIn(secondPath()), QStringList());

        m_test.volumes.mounted = {firstCard(), secondCard()};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), native(firstPath()));
        QCOMPARE(folderField(*dialog)->accessibleDescription(), QString());
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QCOMPARE(filesIn(firstPath()), QStringList{"menu.dat"});
        QCOMPARE(filesIn(secondPath()), QStringList());
    }

    // Another card mounted where the card shown was is not that card.
    void anotherCardInTheSamePlaceIsNotTheCardShown() {
        m_test.volumes.mounted = {firstCard()};
        const auto dialog = open(int(SetupChoice::Mms), 4);
        m_test.volumes.mounted = {mountedCard(firstPath(), "OTHER")};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), QString());
        QVERIFY(folderField(*dialog)->placeholderText().contains("CAMERA (7.9 GB)"));
    }

    // The card the list found carries its file system into the write: a folder that is no
    // longer on it by the time of the write (the card was swapped or pulled since it was
    // listed) is refused, and nothing is written there.
    void aCardNoLongerThereAtTheWriteIsRefused() {
        MountedVolume listed = firstCard();
        const std::optional<VolumeId> actual = volumeOf(LocalPath(firstPath()));
        QVERIFY(actual);
        listed.volume = *actual + 1;
        m_test.volumes.mounted = {listed};
        const auto dialog = open(int(SetupChoice::Camera), 4);
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.constLast().contains("no longer in the card reader"),
                 qPrintable(m_test.messages.texts.constLast()));
        QCOMPARE(filesIn(firstPath()), QStringList());

        listed.volume = *actual;
        m_test.volumes.mounted = {listed};
        rereadCards(*dialog);
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QCOMPARE(filesIn(firstPath()), QStringList{"menu.dat"});
        QVERIFY2(m_test.messages.details.constLast().contains("CAMERA (7.9 GB)"),
                 qPrintable(m_test.messages.details.constLast()));
    }

    // Two cards at opening: the home folder, as there is no telling which card is meant; the
    // one left when the other goes is shown.
    void twoCardsAtOpeningThenOne() {
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(int(SetupChoice::Smtp), 4);
        QCOMPARE(folderField(*dialog)->text(), native(defaultCardFolder()));
        m_test.volumes.mounted = {secondCard()};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), native(secondPath()));
    }

    // A card the user picked from the list stays the folder when another card goes, and the
    // field says so when the card itself goes.
    void aChosenCardStaysWhenAnotherComes() {
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(int(SetupChoice::Camera), 1);
        QVERIFY(
            QMetaObject::invokeMethod(cardsButton(*dialog)->menu()->actions().at(1), "trigger"));
        QCOMPARE(folderField(*dialog)->text(), native(secondPath()));
        m_test.volumes.mounted = {secondCard()};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), native(secondPath()));
        m_test.volumes.mounted = {firstCard()};
        rereadCards(*dialog);
        QCOMPARE(folderField(*dialog)->text(), QString());
        QVERIFY(folderField(*dialog)->placeholderText().contains("15.9 GB Volume"));
    }

    // The folder a card gave is where Generate writes.
    void aCardThatComesIsWhereGenerateWrites() {
        // Declared before the dialog, so the folder is removed only after the dialog is gone.
        QTemporaryDir card;
        const auto dialog = open(int(SetupChoice::Camera), 1);
        m_test.volumes.mounted = {mountedCard(card.path(), QStringLiteral("CAMERA"))};
        rereadCards(*dialog);
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QVERIFY(QFile::exists(QDir(card.path()).filePath(QStringLiteral("menu.dat"))));
    }

    // Nobody has to do anything for a card put in while the dialog waits: the dialog's own poll
    // finds it.
    void cardInsertedWhileOpenIsOffered() {
        const auto dialog = open(int(SetupChoice::Camera), 13);
        QVERIFY(!cardsButton(*dialog)->isEnabled());
        m_test.volumes.mounted = {firstCard()};
        // No rereadCards() here, since the poll itself is under test. The wait is three poll
        // intervals, so it scales with the interval and leaves room for a late tick.
        QTRY_VERIFY_WITH_TIMEOUT(cardsButton(*dialog)->isEnabled(),
                                 CardMonitor::kPollMilliseconds * 3);
        QCOMPARE(offeredCards(*dialog), QStringList{"CAMERA (7.9 GB)"});
    }

    // A card put in while a slow listing is on its way: that listing answers with what it saw,
    // no card, and the change told meanwhile brings one listing more, which the field shows.
    void aCardPutInDuringASlowListingIsShown() {
        static SlowVolumeSource source; // outlives every listing thread
        Services services = m_test.services();
        services.volumes = &source;
        const auto dialog = createSettingsDialog(SetupChoice::Camera, 4, services);
        dialog->show();
        QTRY_COMPARE(source.asked(), 1);
        source.setMounted({firstCard()});
        rereadCards(*dialog); // as the source's change signal does
        source.answerOne();
        QTRY_COMPARE(source.asked(), 2);
        QCOMPARE(folderField(*dialog)->text(), native(defaultCardFolder()));
        source.answerOne();
        QTRY_COMPARE(folderField(*dialog)->text(), native(firstPath()));
        QCOMPARE(offeredCards(*dialog), QStringList{"CAMERA (7.9 GB)"});
    }

    void cancelledSelectGivesTheDefaultFolder_data() {
        QTest::addColumn<int>("cards");
        QTest::newRow("one card: the card") << 1;
        QTest::newRow("two cards: the home folder") << 2;
        QTest::newRow("no card: the home folder") << 0;
    }
    void cancelledSelectGivesTheDefaultFolder() {
        QFETCH(int, cards);
        const QList<MountedVolume> present{firstCard(), secondCard()};
        // mid(0, cards) takes the first cards from the list: none for 0, the first alone for 1,
        // both for 2.
        m_test.volumes.mounted = present.mid(0, cards);
        const auto dialog = open(int(SetupChoice::Mms), 3);
        // A folder that is neither a card nor the default, so the final check can pass only if the
        // cancelled choice replaced it. The call count shows that the folder chooser was really
        // asked, and just once.
        type(folderField(*dialog), "/somewhere/else");
        press(selectButton(*dialog));
        QCOMPARE(m_test.folders.calls, 1);
        QCOMPARE(folderField(*dialog)->text(),
                 cards == 1 ? native(firstPath()) : native(defaultCardFolder()));
    }

    // The folder chosen with Select while no card was in the readers is where the browser starts
    // the next time, in the next run too; the field still opens on the default folder. A folder
    // chosen beside a card is not kept: the card is where the next file goes.
    void selectRemembersTheFolderChosenWithoutACard_data() {
        QTest::addColumn<bool>("withCard");
        QTest::newRow("no card") << false;
        QTest::newRow("a card present") << true;
    }
    void selectRemembersTheFolderChosenWithoutACard() {
        QFETCH(bool, withCard);
        if (withCard)
            m_test.volumes.mounted = {firstCard()};
        const QString chosen = native(m_media.filePath("copies"));
        {
            const auto dialog = open(int(SetupChoice::Camera), 1);
            m_test.folders.answer = chosen;
            press(selectButton(*dialog));
            QCOMPARE(folderField(*dialog)->text(), chosen);
        }
        m_test.volumes.mounted = {};
        const auto nextRun = open(int(SetupChoice::Camera), 1);
        QCOMPARE(folderField(*nextRun)->text(), native(defaultCardFolder()));
        m_test.folders.answer.clear();
        press(selectButton(*nextRun));
        QCOMPARE(m_test.folders.startedIn, withCard ? native(defaultCardFolder()) : chosen);
        // A folder typed by hand is where the browser starts, whatever was kept.
        type(folderField(*nextRun), "/typed/here");
        press(selectButton(*nextRun));
        QCOMPARE(m_test.folders.startedIn, QStringLiteral("/typed/here"));
    }

    // Load shows one card's file: with all the cards in the field it asks for one, in every
    // dialog, and changes nothing.
    void loadAsksForOneCardWhenAllAreChosen_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("load");
        QTest::newRow("camera") << int(SetupChoice::Camera) << 1 << loadId(Camera);
        QTest::newRow("MMS") << int(SetupChoice::Mms) << 3 << loadId(Mms);
        QTest::newRow("SMTP") << int(SetupChoice::Smtp) << 19 << loadId(Smtp);
    }
    void loadAsksForOneCardWhenAllAreChosen() {
        QFETCH(int, choice);
        QFETCH(int, model);
        QFETCH(int, load);
        m_test.volumes.mounted = {firstCard(), secondCard()};
        const auto dialog = open(choice, model);
        const QList<QAction*> entries = cardsButton(*dialog)->menu()->actions();
        QCOMPARE(entries.constLast()->text(), QStringLiteral("All cards (2)"));
        entries.constLast()->trigger();
        QCOMPARE(folderField(*dialog)->text(), QStringLiteral("All cards (2)"));
        press(dialog->findChild<QPushButton*>(QString::number(load)));
        QCOMPARE(m_test.messages.texts,
                 QStringList{localText(QStringLiteral("cards.load_one"), kLanguageEnglish)});
    }
};

QTEST_MAIN(TestCardFolder)
#include "test_card_folder.moc"
