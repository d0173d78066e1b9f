// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_queries.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_dialog.h"
#include "smtp/ui/smtp_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {
constexpr int kB140MG = 3;
constexpr int kC140MG = 4;
constexpr int kEmailLimit = 40;
constexpr int kJapanese = 10; // its place in the language list

// The ways text gets into a field other than a key of its own.
enum class Way { CtrlV, ContextMenu, Drop, InputMethod };
} // namespace
Q_DECLARE_METATYPE(Way)

// Every way of putting text into a field with a length limit: what would pass the limit
// changes nothing, beeps once and says why by the field in the window's language; what fits
// goes in without a sound. The MMS window's Email field (40 characters) stands for them all.
class TestTypingLimits : public QObject {
    Q_OBJECT

    TestServices m_test;

    // Puts `text` into `field` the way `way` does, at the end of its text.
    static void insert(QLineEdit* field, Way way, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        switch (way) {
        case Way::CtrlV:
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ContextMenu: {
            const QPoint inside(field->width() / 2, field->height() / 2);
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
            QApplication::sendEvent(field, &event);
            QMenu* menu = field->findChild<QMenu*>();
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text().startsWith(QLineEdit::tr("&Paste"));
            });
            QVERIFY(paste != actions.end());
            (*paste)->trigger();
            menu->close();
            break;
        }
        case Way::Drop: {
            QMimeData dragged;
            dragged.setText(text);
            const QPoint end(field->width() - 2, field->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QApplication::sendEvent(field, &composed);
            break;
        }
        }
    }

  private Q_SLOTS:
    void init() { startAfresh(m_test); }

    void whatWouldPassTheLimitChangesNothing_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("note"); // empty: the text goes in
        const QString longest(kEmailLimit, QLatin1Char('a'));
        const QString tooLong = longest + QLatin1Char('a');
        const QString pasted =
            QStringLiteral("The pasted text has 41 characters; this field takes at most 40.");
        const QStringList ways{"Ctrl+V", "context menu", "drop", "input method"};
        for (const Way way : {Way::CtrlV, Way::ContextMenu, Way::Drop, Way::InputMethod}) {
            const QString name = ways.at(int(way));
            // Text an input method sends counts as typed: it may be one character or several.
            const bool typed = way == Way::InputMethod;
            QTest::addRow("%s, too long", qPrintable(name))
                << way << kLanguageEnglish << QString() << tooLong
                << (typed ? QStringLiteral("This field takes at most 40 characters.") : pasted);
            QTest::addRow("%s, too long with the text before it", qPrintable(name))
                << way << kLanguageEnglish << QStringLiteral("ranger@")
                << QStringLiteral("a").repeated(34)
                << (typed ? QStringLiteral("This field takes at most 40 characters.")
                          : QStringLiteral("With the pasted text this field would hold 41 "
                                           "characters; it takes at most 40."));
            QTest::addRow("%s, as long as the field takes", qPrintable(name))
                << way << kLanguageEnglish << QStringLiteral("ranger@")
                << QStringLiteral("a").repeated(33) << QString();
        }
        QTest::newRow("Ctrl+V, German window")
            << Way::CtrlV << kLanguageGerman << QString() << tooLong
            << QStringLiteral(
                   "Der eingefügte Text hat 41 Zeichen; dieses Feld fasst höchstens 40.");
        QTest::newRow("input method, Japanese window")
            << Way::InputMethod << kJapanese << QString() << tooLong
            << QStringLiteral("この欄に入力できるのは40文字までです。");
    }
    void whatWouldPassTheLimitChangesNothing() {
        QFETCH(Way, way);
        QFETCH(int, language);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, note);
        useInterfaceLanguage(m_test, language);
        MmsDialog dialog(m_test.services(), kB140MG);
        dialog.show();
        auto* email = dialog.control<QLineEdit>(MmsControl::Email);
        email->setText(before);
        insert(email, way, inserted);
        if (note.isEmpty()) {
            QCOMPARE(email->text(), before + inserted);
            QCOMPARE(m_test.beeper.beeps, 0);
            QCOMPARE(email->accessibleDescription(), QString());
            QCOMPARE(shownNote(email), QString());
            return;
        }
        QCOMPARE(email->text(), before);
        QCOMPARE(m_test.beeper.beeps, 1);
        QCOMPARE(email->accessibleDescription(), note);
        QCOMPARE(shownNote(email), note);
        // No message box: the note by the field is all, and the next edit takes it away.
        QCOMPARE(m_test.messages.texts, QStringList());
        QTest::keyClick(email, Qt::Key_X);
        QCOMPARE(email->text(), before + QLatin1Char('x'));
        QCOMPARE(email->accessibleDescription(), QString());
        QCOMPARE(shownNote(email), QString());
    }

    // The note stands over the window, below the field: nothing in the window moves for it. It
    // goes, and the field's description with it, when the focus leaves the field.
    void theNoteMovesNothingAndGoesWithTheFocus() {
        MmsDialog dialog(m_test.services(), kB140MG);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* email = dialog.control<QLineEdit>(MmsControl::Email);
        email->setText(QString(kEmailLimit, QLatin1Char('a')));
        QHash<QWidget*, QRect> places;
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            places.insert(widget, widget->geometry());
        QTest::keyClick(email, Qt::Key_A);
        QCOMPARE(shownNote(email), QStringLiteral("This field takes at most 40 characters."));
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(place.key()->geometry(), place.value());
        const auto* note = email->findChild<FieldNote*>();
        QVERIFY(note->isWindow());
        QVERIFY(note->geometry().top() >= email->mapToGlobal(QPoint(0, email->height())).y());

        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(email, &leaving);
        QCOMPARE(shownNote(email), QString());
        QCOMPARE(email->accessibleDescription(), QString());
    }

    // A phone field counts no blanks, dashes, dots or brackets against its limit, in a paste
    // too: the e-mail window's remote-control phone takes 30 digits, whatever is written
    // between them.
    void aPhoneFieldCountsNoBlanks() {
        SmtpDialog dialog(m_test.services(), kC140MG);
        auto* phone = qobject_cast<QLineEdit*>(fieldControl(dialog, QStringLiteral("phone")));
        insert(phone, Way::CtrlV, QStringLiteral("0151 2345 6789 0151 2345 6789 012345"));
        QCOMPARE(phone->text(), QStringLiteral("015123456789015123456789012345"));
        QCOMPARE(m_test.beeper.beeps, 0);
        phone->clear();
        insert(phone, Way::CtrlV, QStringLiteral("0151 2345 6789 0151 2345 6789 0123456"));
        QCOMPARE(phone->text(), QString());
        QCOMPARE(m_test.beeper.beeps, 1);
        QCOMPARE(phone->accessibleDescription(),
                 QStringLiteral("The pasted text has 31 characters; this field takes at most 30. "
                                "Blanks, dashes, dots and brackets do not count."));
    }

    // A selection is replaced by what is typed or pasted: a text as long as the field takes goes
    // in over a selected one, and one key over a full, selected field too.
    void aSelectionMakesRoom() {
        MmsDialog dialog(m_test.services(), kB140MG);
        auto* email = dialog.control<QLineEdit>(MmsControl::Email);
        email->setText(QString(kEmailLimit, QLatin1Char('b')));
        email->selectAll();
        insert(email, Way::CtrlV, QString(kEmailLimit, QLatin1Char('c')));
        QCOMPARE(email->text(), QString(kEmailLimit, QLatin1Char('c')));
        email->setSelection(0, 1);
        QTest::keyClick(email, Qt::Key_D);
        QCOMPARE(email->text(), QLatin1Char('d') + QString(kEmailLimit - 1, QLatin1Char('c')));
        QCOMPARE(m_test.beeper.beeps, 0);
    }
};

QTEST_MAIN(TestTypingLimits)
#include "test_typing_limits.moc"
