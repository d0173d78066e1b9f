// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "camera/ui/camera_dialog.h"
#include "fixtures/test_services.h"
#include "gui/about_dialog.h"
#include "gui/colours.h"
#include "gui/services.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cmath>

// What the user sees, checked on the pixels the windows draw rather than on the colours they
// were told to use: white static texts on blue, a locked field that looks locked and an
// unlocked one that looks like a field, message boxes in the platform's own look.
class TestDialogLook : public QObject {
    Q_OBJECT

    TestServices m_test;

    // The counts of white pixels and of dark pixels (black text) in what `widget` draws.
    struct Ink {
        int white = 0;
        int dark = 0;
    };
    static Ink inkOf(QWidget* widget) {
        const QImage image = widget->grab().toImage();
        Ink ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Small glyphs are smoothed into the blue and may not reach pure white.
                if (colour.lightness() > 200 && colour.saturation() < 60)
                    ++ink.white;
                if (colour.lightness() < 60)
                    ++ink.dark;
            }
        }
        return ink;
    }

    static void verifyStaticTextsWhite(QWidget* window) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        int checked = 0;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            const Ink ink = inkOf(label);
            QVERIFY2(ink.white > 0, qPrintable(label->text()));
            QVERIFY2(ink.dark == 0, qPrintable(label->text()));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // The middle of a field's left margin: its background, clear of the text.
    static QColor fieldBackground(QLineEdit* field) {
        const QImage image = field->grab().toImage();
        return image.pixelColor(4, image.height() / 2);
    }

    // The contrast ratio of two colours as the web accessibility guidelines define it (1 to 21).
    static double contrast(const QColor& first, const QColor& second) {
        const auto luminance = [](const QColor& colour) {
            const auto channel = [](double value) {
                return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
                   0.0722 * channel(colour.blueF());
        };
        const double lighter = std::max(luminance(first), luminance(second));
        const double darker = std::min(luminance(first), luminance(second));
        return (lighter + 0.05) / (darker + 0.05);
    }

  private Q_SLOTS:
    void init() { startAfresh(m_test); }

    void staticTextsAreWhiteOnBlue_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("camera dialog") << "camera";
        QTest::newRow("About box") << "about";
    }
    void staticTextsAreWhiteOnBlue() {
        QFETCH(QString, window);
        if (window == QLatin1String("main")) {
            MainWindow dialog(m_test.services());
            verifyStaticTextsWhite(&dialog);
        } else if (window == QLatin1String("camera")) {
            CameraDialog dialog(m_test.services(), 1);
            verifyStaticTextsWhite(&dialog);
        } else {
            AboutDialog dialog(m_test.preferences);
            verifyStaticTextsWhite(&dialog);
        }
    }

    // Timer 1 (list 1025) unlocks its four edits when switched On and locks them again when
    // switched Off; each time the look must follow.
    void lockedFieldsLookLocked() {
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* timer = dialog.control<QComboBox>(1025);
        QLineEdit* startHour = dialog.control<QLineEdit>(1017);
        QVERIFY(startHour->isReadOnly());
        QCOMPARE(fieldBackground(startHour), kDialogBackground);

        timer->setCurrentIndex(1);
        Q_EMIT timer->activated(1);
        QVERIFY(!startHour->isReadOnly());
        QCOMPARE(fieldBackground(startHour), QApplication::palette().color(QPalette::Base));

        timer->setCurrentIndex(0);
        Q_EMIT timer->activated(0);
        QVERIFY(startHour->isReadOnly());
        QCOMPARE(fieldBackground(startHour), kDialogBackground);
    }

    // A keyboard user must see which control Enter or Space will act on: the focus changes a
    // good part of the control's pixels, with a colour that stands out from what was there
    // before (at least 3:1).
    void focusIsVisible_data() {
        QTest::addColumn<int>("control");
        QTest::newRow("Exit button") << 2;
        QTest::newRow("Generate button") << 1;
        QTest::newRow("list") << 1013;
        QTest::newRow("number field") << 1002;
    }
    void focusIsVisible() {
        QFETCH(int, control);
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        auto* target = dialog.findChild<QWidget*>(QString::number(control));
        // The control and a few pixels around it, where a frame may be drawn.
        const QRect area =
            QRect(target->mapTo(&dialog, QPoint(0, 0)), target->size()).adjusted(-4, -4, 4, 4);
        dialog.findChild<QWidget*>(QStringLiteral("1064"))->setFocus(Qt::TabFocusReason);
        const QImage before = dialog.grab(area).toImage();
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const QImage after = dialog.grab(area).toImage();
        QCOMPARE(after.size(), before.size());
        int standingOut = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (contrast(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3.0)
                    ++standingOut;
            }
        }
        // At least a one-pixel line around the control.
        const int perimeter = 2 * (target->width() + target->height());
        QVERIFY2(standingOut >= perimeter / 2,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(standingOut).arg(perimeter)));
    }

    // The rows that the MMS and e-mail dialogs set apart each stand in a plain frame of their
    // own, without a title: each entry of `groups` lists the controls of one frame, and
    // `frames` its number (0: none).
    void plainFramesSetRowsApart_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<int>>("frames");
        const QStringList mmsRows{"1074", "1045 1046", "", "1002 1056 1003 1009 1006 1007 1011"};
        QStringList standard = mmsRows;
        standard[2] = QStringLiteral("1134");
        QStringList extended = mmsRows;
        extended[2] = QStringLiteral("1061");
        QTest::newRow("MMS") << int(SetupChoice::Mms) << 3 << standard << QList<int>{0, 0, 0, 0};
        QTest::newRow("extended MMS")
            << int(SetupChoice::Mms) << 4 << extended << QList<int>{0, 0, 1083, 0};
        QTest::newRow("SMTP") << int(SetupChoice::Smtp) << 4
                              << QStringList{"1087 1114", "1002", "1088 1093", "1115"}
                              << QList<int>{1094, 1095, 1096, 0};
        QTest::newRow("compact SMTP")
            << int(SetupChoice::Smtp) << 3 << QStringList{"1087", "1002", "1088 1093", "1135"}
            << QList<int>{1094, 1095, 1096, 1131};
    }
    void plainFramesSetRowsApart() {
        QFETCH(int, choice);
        QFETCH(int, model);
        QFETCH(QStringList, groups);
        QFETCH(QList<int>, frames);
        const auto dialog = createSettingsDialog(SetupChoice(choice), model, m_test.services());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QList<QGroupBox*> seen;
        for (qsizetype index = 0; index < groups.size(); ++index) {
            QGroupBox* frame = nullptr;
            for (const QString& id : groups.at(index).split(QLatin1Char(' '))) {
                auto* control = dialog->findChild<QWidget*>(id);
                QVERIFY2(control, qPrintable(id));
                QWidget* up = control->parentWidget();
                while (up && !qobject_cast<QGroupBox*>(up))
                    up = up->parentWidget();
                auto* around = qobject_cast<QGroupBox*>(up);
                QVERIFY2(around && around->title().isEmpty() && around->isVisible(),
                         qPrintable(id + QStringLiteral(" is in no plain frame")));
                if (!frame)
                    frame = around;
                QVERIFY2(around == frame, qPrintable(id + QStringLiteral(" is in another frame")));
            }
            QVERIFY2(!seen.contains(frame), qPrintable(groups.at(index)));
            seen << frame;
            const int number = frames.at(index);
            QCOMPARE(frame->objectName(), number == 0 ? QString() : QString::number(number));
        }
    }

    void messageBoxKeepsThePlatformLook() {
        CameraDialog dialog(m_test.services(), 1);
        const auto box =
            makeMessageBox(&dialog, QStringLiteral("Camera menu configuration file is generated"),
                           kLanguageEnglish);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QColor background = box->grab().toImage().pixelColor(2, 2);
        QCOMPARE(background, QApplication::palette().color(QPalette::Window));
        QVERIFY(background != kDialogBackground);
    }

    // A folder named like markup is quoted in messages as it is: shown as rich text it would
    // lose its name, or show a picture or link instead.
    void messageBoxShowsNamesAsTyped() {
        const QString text =
            QStringLiteral("There is no menu.dat in the folder \"/media/<b>card</b>\".");
        const auto box = makeMessageBox(nullptr, text, kLanguageEnglish);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
    }
};

QTEST_MAIN(TestDialogLook)
#include "test_dialog_look.moc"
