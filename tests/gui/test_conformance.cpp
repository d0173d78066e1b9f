#include "app/ui/settings_dialog_factory.h"
#include "camera/camera_fields.h"
#include "camera/ui/camera_menu_dialog.h"
#include "common/card_file.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "common/ui/controls.h"
#include "fixtures/command_line_file.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "fixtures/write_faults.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// What every camera dialog owes its users besides what all dialogs do (test_dialog_conformance):
// Enter in a field generates and keeps the window, a missing folder or a card that refuses the
// file leaves the card as it was, and each setting written from the window is the byte the
// command line writes for it, for every model.
class TestConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // One control of a setting, found by the setting's key; `part` counts the controls of a
    // setting that several controls hold (hour and minute), in reading order.
    struct Step {
        QString key;
        int part;
        QString input; // a list: the index to choose; a field: the text to type
    };
    // One setting as the window sets it and as velltarn's KEY=VALUE names it. An empty value
    // takes the English text of the list entry chosen last.
    struct Setting {
        QString key;
        QList<Step> steps;
        QString value;
    };

    // Every list and number of the field table the model offers, set to another entry than
    // the one it opens with, or to the largest number it takes; then the settings of several
    // fields, each at the last value of its range.
    static QList<Setting> cameraSettings(const CameraLayout& layout) {
        const CameraForm opening = openingForm(layout, {}, QString(), QString());
        QList<Setting> settings;
        for (const CameraField& field : cameraFields()) {
            if (!field.holdsOneNumber() || !field.offered(layout))
                continue;
            const QString key = QString::fromLatin1(field.key);
            if (field.kind == FieldKind::Number) {
                const QString largest = QString::number(field.range.max);
                settings << Setting{key, {{key, 0, largest}}, largest};
                continue;
            }
            const qsizetype count = cameraFieldOptions(field, layout, uiOptions).size();
            const int other = static_cast<int>((opening.*field.number + 1) % count);
            settings << Setting{key,
                                {{key, 0, QString::number(other)}},
                                field.kind == FieldKind::Count ? QString::number(other + 1)
                                                               : QString()};
        }
        const auto timeSteps = [](const char* switchKey, const char* key) {
            const QString name = QString::fromLatin1(key);
            return QList<Step>{{QString::fromLatin1(switchKey), 0, QStringLiteral("1")},
                               {name, 0, QStringLiteral("23")},
                               {name, 1, QStringLiteral("59")}};
        };
        const QString serial = QStringLiteral("serial");
        const QString period = QStringLiteral("time-lapse-period");
        settings << Setting{QStringLiteral("timer1-start"), timeSteps("timer1", "timer1-start"),
                            QStringLiteral("23:59")}
                 << Setting{QStringLiteral("timer2-stop"), timeSteps("timer2", "timer2-stop"),
                            QStringLiteral("23:59")}
                 << Setting{serial,
                            {{QStringLiteral("serial-number"), 0, QStringLiteral("1")},
                             {serial, 0, QStringLiteral("35")},
                             {serial, 1, QStringLiteral("9")},
                             {serial, 2, QStringLiteral("10")},
                             {serial, 3, QStringLiteral("0")}},
                            QStringLiteral("Z9A0")}
                 << Setting{period,
                            {{QStringLiteral("time-lapse"), 0, QStringLiteral("0")},
                             {period, 0, QStringLiteral("23")},
                             {period, 1, QStringLiteral("59")},
                             {period, 2, QStringLiteral("59")}},
                            QStringLiteral("23:59:59")};
        // A position at the last value below the largest degree, and at the largest.
        const auto angleSteps = [](const char* key, const char* direction,
                                   std::initializer_list<const char*> parts) {
            const QString name = QString::fromLatin1(key);
            QList<Step> steps{{name, 0, QString::fromLatin1(direction)}};
            int part = 1;
            for (const char* typed : parts)
                steps << Step{name, part++, QString::fromLatin1(typed)};
            return steps;
        };
        if (layout.hasCoordinates)
            settings << Setting{QStringLiteral("longitude"),
                                angleSteps("longitude", "1", {"179", "59", "59"}),
                                QStringLiteral("W179:59:59")}
                     << Setting{QStringLiteral("latitude"), angleSteps("latitude", "1", {"90"}),
                                QStringLiteral("N90:00:00")};
        if (layout.hasWirelessPassword)
            settings << Setting{
                QStringLiteral("wireless-password"),
                {{QStringLiteral("wireless-password-switch"), 0, QStringLiteral("1")},
                 {QStringLiteral("wireless-password"), 0, QStringLiteral("0907")}},
                QStringLiteral("0907")};
        return settings;
    }

    // Every model whose camera dialog the program has; model 0 (the fallback when no model is
    // stored) opens the standard dialog too.
    static QList<int> modelsWithDialogs(bool withModelZero) {
        QList<int> models;
        if (withModelZero)
            models << 0;
        for (int model = 1; model <= kModelCount; ++model) {
            if (settingsDialogAvailable(SetupChoice::Camera, model))
                models << model;
        }
        return models;
    }

    // The first model of each dialog kind.
    static QList<int> oneModelPerDialog() {
        QList<int> models;
        QList<CameraDialogKind> seen;
        for (int model : modelsWithDialogs(true)) {
            if (!seen.contains(modelInfo(model).camera)) {
                seen << modelInfo(model).camera;
                models << model;
            }
        }
        return models;
    }

    static void addModelRows(bool withModelZero) {
        QTest::addColumn<int>("model");
        for (int model : modelsWithDialogs(withModelZero))
            QTest::newRow(model == 0 ? "model 0 (stored fallback)" : modelInfo(model).listEntry)
                << model;
    }

    // Performs `step` as the user would; returns the text of the list entry chosen, if any.
    static QString perform(CameraMenuDialog& dialog, const Step& step) {
        QWidget* target = fieldControl(dialog, step.key, step.part);
        if (!target)
            return QString();
        if (auto* list = qobject_cast<QComboBox*>(target)) {
            choose(list, step.input.toInt());
            return list->currentText();
        }
        type(qobject_cast<QLineEdit*>(target), step.input);
        return QString();
    }

    // The menu.dat velltarn writes for `key`=`value`, with the switch a time or code needs:
    // the window unlocks those fields only then.
    static QByteArray fromCommandLine(int model, const QString& key, const QString& value) {
        // Keys a switch unlocks: the times by their prefix, the others by their name.
        const std::pair<const char*, const char*> switches[] = {
            {"timer1-", "timer1=on"},
            {"timer2-", "timer2=on"},
            {"wireless-password", "wireless-password-switch=on"},
            {"serial", "serial-number=on"},
            {"time-lapse-period", "time-lapse=on"}};
        QStringList settings;
        for (const auto& [unlocked, setting] : switches) {
            const QLatin1String name(unlocked);
            if (name.endsWith(QLatin1Char('-')) ? key.startsWith(name) : key == name)
                settings << QString::fromLatin1(setting);
        }
        settings << key + QLatin1Char('=') + value;
        return writtenByCommandLine(
            QStringLiteral("menu"), model, settings, QStringLiteral("menu.dat"),
            {QStringLiteral("--clock"), QStringLiteral("2016-03-05T14:07:09")});
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // Enter in a list or a field means Generate; the window stays open for the next card.
    void enterInAFieldGenerates_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        for (int model : oneModelPerDialog()) {
            QTest::addRow("model %d, list", model) << model << QStringLiteral("mode");
            QTest::addRow("model %d, number field", model) << model << QStringLiteral("interval");
            QTest::addRow("model %d, folder field", model) << model << QStringLiteral("folder");
        }
    }
    void enterInAFieldGenerates() {
        QFETCH(int, model);
        QFETCH(QString, key);
        CameraMenuDialog dialog(m_test.services(), model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        folderField(dialog)->setText(m_card.path());
        QWidget* field = fieldControl(dialog, key);
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_card.file().size(), 60);
    }

    void missingFolderWritesNothing_data() { addModelRows(true); }
    void missingFolderWritesNothing() {
        QFETCH(int, model);
        const QString missing = QDir(m_card.path()).filePath(QStringLiteral("no-card"));
        for (const int button : {1, 1062}) {
            m_test.messages.texts.clear();
            CameraMenuDialog dialog(m_test.services(), model);
            folderField(dialog)->setText(missing);
            dialog.control<QPushButton>(button)->click();
            QCOMPARE(m_test.messages.texts.size(), 1);
            QVERIFY(m_test.messages.texts.first().contains(QDir::toNativeSeparators(missing)));
            QVERIFY(!QFileInfo::exists(missing));
        }
    }

    // A card that takes no more bytes: Generate and Default say so, claim no success and
    // leave the file already on the card as it was.
    void aRefusedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("button");
        for (int model : oneModelPerDialog()) {
            QTest::addRow("model %d, Generate", model) << model << 1;
            QTest::addRow("model %d, Default", model) << model << 1062;
        }
    }
    void aRefusedWriteKeepsTheOldFile() {
        QFETCH(int, model);
        QFETCH(int, button);
        const QByteArray old = QByteArray::fromHex("ffffffff");
        {
            QFile file(QDir(m_card.path()).filePath(QStringLiteral("menu.dat")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        CameraMenuDialog dialog(m_test.services(), model);
        folderField(dialog)->setText(m_card.path());
        {
            const FileSizeLimit limit(30);
            dialog.control<QPushButton>(button)->click();
        }
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.first().contains(QStringLiteral("could not be written")),
                 qPrintable(m_test.messages.texts.first()));
        QCOMPARE(m_card.file(), old);
    }

    // Each setting the window offers, set alone in the window and with velltarn: both files
    // are the same, byte for byte.
    void eachSettingWritesTheCommandLinesBytes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("setting");
        for (int model : modelsWithDialogs(false)) {
            const QList<Setting> settings = cameraSettings(cameraLayoutForModel(model));
            for (int index = 0; index < settings.size(); ++index)
                QTest::addRow("model %d, %s", model, qPrintable(settings.at(index).key))
                    << model << index;
        }
    }
    void eachSettingWritesTheCommandLinesBytes() {
        QFETCH(int, model);
        QFETCH(int, setting);
        const Setting chosen = cameraSettings(cameraLayoutForModel(model)).at(setting);
        m_test.clock.set(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
        CameraMenuDialog dialog(m_test.services(), model);
        QString value = chosen.value;
        for (const Step& step : chosen.steps) {
            QVERIFY2(fieldControl(dialog, step.key, step.part),
                     qPrintable(QStringLiteral("no control holds %1").arg(step.key)));
            const QString entry = perform(dialog, step);
            if (chosen.value.isEmpty())
                value = entry;
        }
        folderField(dialog)->setText(m_card.path());
        dialog.control<QPushButton>(1)->click();
        const QByteArray fromWindow = m_card.file();
        QCOMPARE(fromWindow.size(), 60);
        QCOMPARE(fromCommandLine(model, chosen.key, value).toHex(' '), fromWindow.toHex(' '));
    }
};

QTEST_MAIN(TestConformance)
#include "test_conformance.moc"
