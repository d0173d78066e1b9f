// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"
#include "common/session.h"
#include "gui/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// The platform's own message boxes, as the program shows them (the other window tests record
// messages instead): which button Enter and Escape press, what a button says, and that a text is
// shown as typed. A question that changes the camera is answered only on purpose; a stray Enter
// or Escape always does the safe thing.
class TestMessageBoxes : public QObject {
    Q_OBJECT

    QWidget m_window;
    Session m_session;
    MessageBoxSink m_sink{m_session};

    // The message box open over the window.
    static QMessageBox* openBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Runs `ask`, which opens a box and waits for its answer, and answers it with `answer`
    // once the box is shown; `seen` receives the box before it is answered.
    static void answerWhenShown(const std::function<void()>& ask,
                                const std::function<void(QMessageBox*)>& answer,
                                QMessageBox** seen = nullptr) {
        bool answered = false;
        std::function<void()> look;
        look = [&] {
            QMessageBox* box = openBox();
            if (!box) {
                QTimer::singleShot(10, look);
                return;
            }
            if (seen)
                *seen = box;
            answered = true;
            answer(box);
        };
        QTimer::singleShot(0, look);
        ask();
        QVERIFY2(answered, "no message box was shown");
    }

    static void pressKey(QMessageBox* box, Qt::Key key) {
        // The key goes where the user's key goes: to the button that has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClick(target, key);
    }

    static void addAnswers() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("takesAction");
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("the action's button clicked") << "action" << true;
    }

    static std::function<void(QMessageBox*)> answerWith(const QString& answer,
                                                        const QString& action) {
        return [answer, action](QMessageBox* box) {
            if (answer == QLatin1String("Enter")) {
                pressKey(box, Qt::Key_Return);
                return;
            }
            if (answer == QLatin1String("Escape")) {
                pressKey(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == action)
                    button->click();
            }
        };
    }

  private Q_SLOTS:
    void init() {
        m_session = Session{};
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    // Default's question: Cancel is the default and Escape's button, the action only a click.
    void questionIsAnsweredOnlyOnPurpose_data() { addAnswers(); }
    void questionIsAnsweredOnlyOnPurpose() {
        QFETCH(QString, answer);
        QFETCH(bool, takesAction);
        const QString action = QStringLiteral("Write defaults");
        bool confirmed = !takesAction;
        QString defaultText;
        answerWhenShown(
            [&] { confirmed = m_sink.confirm(&m_window, QStringLiteral("Reset?"), action); },
            [&](QMessageBox* shown) {
                defaultText = shown->defaultButton() ? shown->defaultButton()->text() : QString();
                answerWith(answer, action)(shown);
            });
        QCOMPARE(confirmed, takesAction);
        QCOMPARE(defaultText, QStringLiteral("Cancel"));
    }

    // After a write: OK is the default and Escape's button, Eject only a click.
    void offerIsTakenOnlyOnPurpose_data() { addAnswers(); }
    void offerIsTakenOnlyOnPurpose() {
        QFETCH(QString, answer);
        QFETCH(bool, takesAction);
        const QString action = QStringLiteral("Eject");
        bool taken = !takesAction;
        QString defaultText;
        QString detail;
        answerWhenShown(
            [&] {
                taken = m_sink.offer(&m_window, QStringLiteral("Written."),
                                     QStringLiteral("On the card."), action);
            },
            [&](QMessageBox* shown) {
                defaultText = shown->defaultButton() ? shown->defaultButton()->text() : QString();
                detail = shown->informativeText();
                answerWith(answer, action)(shown);
            });
        QCOMPARE(taken, takesAction);
        QCOMPARE(defaultText, QStringLiteral("OK"));
        QCOMPARE(detail, QStringLiteral("On the card."));
    }

    // A message: the program's caption, one OK button in the user's language, the text as typed
    // (a folder name that looks like markup is not read as markup), and the window it speaks
    // for kept waiting, not the desktop's other windows.
    void messageShowsItsTextAsTyped() {
        m_session.language = kLanguageGerman;
        const QString text = QStringLiteral("Ordner <b>D:\\Karte</b> fehlt");
        QString caption;
        QStringList buttons;
        QString shownText;
        Qt::TextFormat format = Qt::AutoText;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* owner = nullptr;
        answerWhenShown([&] { m_sink.show(&m_window, text, QStringLiteral("Mehr")); },
                        [&](QMessageBox* box) {
                            caption = box->windowTitle();
                            for (QAbstractButton* button : box->buttons())
                                buttons << button->text();
                            shownText = box->text();
                            format = box->textFormat();
                            modality = box->windowModality();
                            owner = box->parentWidget();
                            pressKey(box, Qt::Key_Return);
                        });
        QCOMPARE(caption, QStringLiteral("Vell Tarn"));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(shownText, text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(owner, &m_window);
        QVERIFY(!openBox());
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
