// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/profile_button.h"
#include "gui/status_line.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
enum ProfileEntry { OpenProfile, SaveProfile, SaveProfileWithPasswords };

// One value typed into a field and left there: no Enter, no Tab, the focus still in the field.
struct TypedValue {
    const char* name;
    int kind;
    int model;
    QStringList before; // list choices made first, key=entry text (manual mode, a switch on)
    QString key;
    QString typed;
    QString opening; // what the field shows when the dialog opens
};

QList<TypedValue> typedValues() {
    const QStringList manual{QStringLiteral("mode=Manual")};
    return {
        {"camera number",
         Camera,
         3,
         {},
         QStringLiteral("video-length"),
         QStringLiteral("59"),
         QStringLiteral("10")},
        {"camera password",
         Camera,
         14,
         {QStringLiteral("wireless-password-switch=On")},
         QStringLiteral("wireless-password"),
         QStringLiteral("4321"),
         QStringLiteral("0000")},
        {"MMS text", Mms, 3, manual, QStringLiteral("url"), QStringLiteral("http://mms.example/"),
         QString()},
        {"MMS password", Mms, 3, manual, QStringLiteral("password"), QStringLiteral("secret"),
         QString()},
        {"e-mail text",
         Smtp,
         3,
         {},
         QStringLiteral("server"),
         QStringLiteral("smtp.example.org"),
         QString()},
    };
}

void addTypedValues() {
    QTest::addColumn<int>("row");
    const QList<TypedValue> rows = typedValues();
    for (int row = 0; row < rows.size(); ++row)
        QTest::newRow(rows.at(row).name) << row;
}

QLineEdit* fieldOf(QWidget& dialog, const QString& key) {
    return qobject_cast<QLineEdit*>(fieldControl(dialog, key));
}

// What the control of `key` shows: a list its entry, a field its text.
QString shownValue(QWidget& dialog, const QString& key) {
    QWidget* control = fieldControl(dialog, key);
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    auto* field = qobject_cast<QLineEdit*>(control);
    return field ? field->text() : QString();
}

bool chooseText(QWidget& dialog, const QString& entry) {
    auto* list =
        qobject_cast<QComboBox*>(fieldControl(dialog, entry.section(QLatin1Char('='), 0, 0)));
    const int index = list ? list->findText(entry.section(QLatin1Char('='), 1)) : -1;
    if (index < 0)
        return false;
    choose(list, index);
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

// A value typed just before an action that reads the window, with the focus still in its field:
// saving a profile takes it, opening a profile that does not name it leaves it, Load replaces it
// with the card's value (or leaves it when the card's file does not fit), and Default discards
// it; and the folder typed just before Default or Load is the one they use.
class TestTypedBeforeAction : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;
    QTemporaryDir m_profiles;

    std::unique_ptr<SettingsDialog> openWithTyped(const TypedValue& value) {
        auto dialog = openOnCard(value.kind, value.model, m_test.services(), m_card.path());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        for (const QString& entry : value.before) {
            if (!chooseText(*dialog, entry))
                return nullptr;
        }
        for (const DialogEntry& entry : requiredEntries(value.kind)) {
            if (entry.key != value.key && !perform(*dialog, entry))
                return nullptr;
        }
        QLineEdit* field = fieldOf(*dialog, value.key);
        if (!field || field->isReadOnly())
            return nullptr;
        field->setFocus();
        type(field, value.typed);
        if (field->text() != value.typed || !field->hasFocus())
            return nullptr;
        return dialog;
    }

    static void chooseProfileEntry(SettingsDialog& dialog, ProfileEntry entry) {
        auto* button = dialog.findChild<QPushButton*>(QString::number(ProfileButton::kId));
        button->menu()->actions().at(entry)->trigger();
    }

    QString profilePath() const { return m_profiles.filePath(QStringLiteral("profile.json")); }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        useInterfaceLanguage(m_test, kLanguageEnglish);
        QVERIFY(m_card.empty());
        QFile::remove(profilePath());
    }

    void profileSaveTakesTheTypedValue_data() { addTypedValues(); }
    void profileSaveTakesTheTypedValue() {
        QFETCH(int, row);
        const TypedValue value = typedValues().at(row);
        const auto dialog = openWithTyped(value);
        QVERIFY(dialog);
        m_test.profiles.saveAnswer = profilePath();
        chooseProfileEntry(*dialog, SaveProfileWithPasswords);

        QFile saved(profilePath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonValue taken = QJsonDocument::fromJson(saved.readAll()).object().value(value.key);
        QCOMPARE(taken.isDouble() ? QString::number(taken.toInt()) : taken.toString(), value.typed);
    }

    // A profile that names other settings only, and no passwords, leaves the typed value in
    // its field, and Generate writes it.
    void profileOpenKeepsTheTypedValueItDoesNotName_data() { addTypedValues(); }
    void profileOpenKeepsTheTypedValueItDoesNotName() {
        QFETCH(int, row);
        const TypedValue value = typedValues().at(row);
        const auto dialog = openWithTyped(value);
        QVERIFY(dialog);
        const QString otherKey =
            value.kind == Camera ? QStringLiteral("pictures") : QStringLiteral("pictures-per-day");
        writeFile(profilePath(), QStringLiteral("{\"%1\": 2}").arg(otherKey).toUtf8());
        m_test.profiles.openAnswer = profilePath();
        chooseProfileEntry(*dialog, OpenProfile);

        // Opened without a word; the setting it names is shown.
        QCOMPARE(m_test.messages.texts, QStringList());
        QVERIFY2(shownValue(*dialog, otherKey).contains(QLatin1Char('2')),
                 qPrintable(shownValue(*dialog, otherKey)));
        QCOMPARE(fieldOf(*dialog, value.key)->text(), value.typed);
    }

    // Load shows the card's file: the typed value gives way to the file's; a damaged file
    // changes nothing, and the typed value stays.
    void loadReplacesTheTypedValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("fits");
        const QList<TypedValue> rows = typedValues();
        for (int row = 0; row < rows.size(); ++row) {
            QTest::addRow("%s, a file that fits", rows.at(row).name) << row << true;
            QTest::addRow("%s, a damaged file", rows.at(row).name) << row << false;
        }
    }
    void loadReplacesTheTypedValue() {
        QFETCH(int, row);
        QFETCH(bool, fits);
        const TypedValue value = typedValues().at(row);
        // A file velltarn wrote, whole or with its last byte cut off.
        QByteArray file =
            commandLineFile(value.kind, value.model,
                            value.kind == Camera ? QStringList() : minimalSettings(value.kind));
        if (!fits)
            file.chop(1);
        QVERIFY(!file.isEmpty());
        const auto dialog = openWithTyped(value);
        QVERIFY(dialog);
        // The folder typed just now, not the one the dialog opened with, is where Load looks.
        QTemporaryDir other;
        writeFile(QDir(other.path()).filePath(fileName(value.kind)), file);
        QLineEdit* folder = folderField(*dialog);
        folder->setFocus();
        type(folder, other.path());
        press(dialog->control<QPushButton>(loadId(value.kind)));

        // A file that fits is said in the window's status line, a refusal in a message box.
        QCOMPARE(m_test.messages.texts.size(), fits ? 0 : 1);
        const QString told = fits ? dialog->findChild<StatusLine*>()->accessibleName()
                                  : m_test.messages.texts.first();
        const QString shown = fieldOf(*dialog, value.key)->text();
        QCOMPARE(told.startsWith(QStringLiteral("Settings loaded")), fits);
        if (fits)
            QVERIFY2(shown != value.typed, qPrintable(told));
        else
            QCOMPARE(shown, value.typed);
    }

    // Default resets the camera: a number typed just before goes back to its opening value,
    // and the file goes to the folder typed just before, as velltarn --factory writes it.
    void defaultDiscardsTheTypedValueAndTakesTheTypedFolder() {
        const TypedValue value = typedValues().first();
        const auto dialog = openWithTyped(value);
        QVERIFY(dialog);
        QTemporaryDir other;
        QLineEdit* folder = folderField(*dialog);
        folder->setFocus();
        type(folder, other.path());
        press(dialog->control<QPushButton>(CameraControlIds{}.defaultButton));

        QCOMPARE(m_test.messages.questions.size(), 1);
        QCOMPARE(fieldOf(*dialog, value.key)->text(), value.opening);
        QVERIFY(m_card.empty());
        QFile written(QDir(other.path()).filePath(QStringLiteral("menu.dat")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(),
                 commandLineFile(Camera, value.model, {}, {QStringLiteral("--factory")}));
    }

  private:
    static QStringList minimalSettings(int kind) {
        if (kind == Mms)
            return {QStringLiteral("email=cam@example.org")};
        return {QStringLiteral("server=file.example.org"), QStringLiteral("port=25"),
                QStringLiteral("sender=cam@example.org"), QStringLiteral("sender-password=pw1234"),
                QStringLiteral("recipient=me@example.org")};
    }
};

QTEST_MAIN(TestTypedBeforeAction)
#include "test_typed_before_action.moc"
