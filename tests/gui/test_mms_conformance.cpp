#include "common/catalogue.h"
#include "common/session.h"
#include "common/ui/controls.h"
#include "fixtures/command_line_file.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "mms/mms_fields.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_dialog.h"
#include "records/control_record.h"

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

// What both MMS dialogs owe their users besides what all dialogs do (test_dialog_conformance),
// for every model they serve: Enter in a field generates and keeps the window, a missing
// folder is refused with nothing written, and each setting written from the window is the
// byte the command line writes for it.
class TestMmsConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // One setting: the entries made in the window, in order (a list: the index to choose; a
    // field: the text to type), and the same choices as velltarn's KEY=VALUE pairs. An empty
    // value takes the English text of the list entry chosen.
    struct Entry {
        QString key;
        QString input;
    };
    struct Setting {
        QString name;
        QList<Entry> entries;
        QStringList pairs;
    };

    // A phone number every model takes, so that Generate has a recipient.
    static inline const QString kPhone = QStringLiteral("12345678");

    // Manual mode with the four values it requires, and `extra` typed after them.
    static Setting manual(const QString& name, const QList<Entry>& extra,
                          const QStringList& extraPairs) {
        const QList<Entry> required{{"url", "http://mms.example.net/"},
                                    {"apn", "mms.example"},
                                    {"gateway", "10.0.0.1"},
                                    {"port", "8080"}};
        Setting setting{name, {{"mode", "1"}}, {"mode=manual"}};
        for (const Entry& entry : required) {
            if (!extra.isEmpty() && extra.first().key == entry.key)
                continue;
            setting.entries << entry;
            setting.pairs << entry.key + QLatin1Char('=') + entry.input;
        }
        setting.entries << extra;
        setting.pairs << extraPairs;
        return setting;
    }

    // Every field of the table the layout offers, set away from its opening value; texts at
    // the longest the model takes where that is the edge that matters.
    static QList<Setting> mmsSettings(const MmsLayout& layout) {
        QList<Setting> settings;
        for (const MmsField& field : mmsFields()) {
            if (!field.offered(layout))
                continue;
            const QString key = QString::fromLatin1(field.key);
            if (field.has(FieldFlag::FromDirectory)) {
                const QString text = key == QLatin1String("port")      ? QStringLiteral("9201")
                                     : key == QLatin1String("gateway") ? QStringLiteral("10.1.2.3")
                                                                       : "typed-" + key;
                settings << manual(key, {{key, text}}, {key + QLatin1Char('=') + text});
            } else if (key == QLatin1String("mode")) {
                settings << manual(key, {}, {});
            } else if (key == QLatin1String("apn-type")) {
                settings << manual(key, {{key, "1"}}, {"apn-type=CSD"});
            } else if (key == QLatin1String("phone")) {
                const QString longest(phoneLengthLimit(layout, false), QLatin1Char('9'));
                settings << Setting{key, {{key, longest}}, {"phone=" + longest}};
            } else if (key == QLatin1String("email")) {
                settings << Setting{
                    key, {{key, "ranger@example.com"}}, {"email=ranger@example.com"}};
            } else if (key == QLatin1String("recipient2")) {
                // The further recipients take typing once Phone No is long enough.
                settings << Setting{key,
                                    {{"phone", kPhone}, {key, "87654321"}},
                                    {"phone=" + kPhone, "recipient2=87654321"}};
            } else if (key == QLatin1String("recipient3")) {
                settings << Setting{
                    key,
                    {{"phone", kPhone}, {"recipient2", "87654321"}, {key, "warden@example.org"}},
                    {"phone=" + kPhone, "recipient2=87654321", "recipient3=warden@example.org"}};
            } else if (key == QLatin1String("pictures-per-day")) {
                settings << Setting{key, {{key, "99"}}, {"pictures-per-day=99"}};
            } else if (key == QLatin1String("phone-type")) {
                settings << Setting{key, {{key, "1"}}, {"phone-type=International"}};
            } else if (key == QLatin1String("remote-hour")) {
                settings << Setting{key, {{key, "0"}}, {"remote-hour=0"}}
                         << Setting{"remote-hour 24", {{key, "24"}}, {"remote-hour=24"}};
            } else if (key == QLatin1String("status")) {
                for (int position = 0; position < layout.statusEntries.size(); ++position)
                    settings << Setting{"status " + layout.statusEntries.at(position),
                                        {{key, QString::number(position)}},
                                        {"status=" + layout.statusEntries.at(position)}};
            } else if (key == QLatin1String("country")) {
                settings << Setting{"country", {{key, "43"}}, {"country=43"}};
            } else if (key == QLatin1String("operator")) {
                settings << Setting{
                    "operator", {{"country", "3"}, {key, "8"}}, {"country=3", "operator=8"}};
            }
        }
        return settings;
    }

    // Every model whose MMS Setup button is enabled, and model 0, the stored fallback.
    static QList<int> modelsWithDialogs() {
        QList<int> models;
        for (int model = 0; model <= kModelCount; ++model) {
            if (modelInfo(model).mmsEnabled)
                models << model;
        }
        return models;
    }

    static QList<int> oneModelPerDialog() {
        QList<int> models;
        QList<MmsDialogKind> seen;
        for (int model : modelsWithDialogs()) {
            if (!seen.contains(modelInfo(model).mms)) {
                seen << modelInfo(model).mms;
                models << model;
            }
        }
        return models;
    }

    static void addModelRows() {
        QTest::addColumn<int>("model");
        for (int model : modelsWithDialogs())
            QTest::newRow(model == 0 ? "model 0 (stored fallback)" : modelInfo(model).listEntry)
                << model;
    }

    static bool perform(MmsDialog& dialog, const Entry& entry) {
        QWidget* target = fieldControl(dialog, entry.key);
        if (auto* list = qobject_cast<QComboBox*>(target)) {
            choose(list, entry.input.toInt());
            return list->currentIndex() == entry.input.toInt();
        }
        auto* edit = qobject_cast<QLineEdit*>(target);
        if (!edit)
            return false;
        type(edit, entry.input);
        return edit->text() == entry.input;
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void enterInAFieldGenerates_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        for (int model : oneModelPerDialog()) {
            QTest::addRow("model %d, list", model) << model << QStringLiteral("country");
            QTest::addRow("model %d, text field", model) << model << QStringLiteral("email");
            QTest::addRow("model %d, number field", model)
                << model << QStringLiteral("pictures-per-day");
            QTest::addRow("model %d, folder field", model) << model << QStringLiteral("folder");
        }
    }
    void enterInAFieldGenerates() {
        QFETCH(int, model);
        QFETCH(QString, key);
        MmsDialog dialog(m_test.services(), model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        folderField(dialog)->setText(m_card.path());
        type(qobject_cast<QLineEdit*>(fieldControl(dialog, QStringLiteral("phone"))), kPhone);
        QWidget* field = fieldControl(dialog, key);
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_card.file(QStringLiteral("setup.dat")).size(), kRecordFileSize);
    }

    void missingFolderWritesNothing_data() { addModelRows(); }
    void missingFolderWritesNothing() {
        QFETCH(int, model);
        const QString missing = QDir(m_card.path()).filePath(QStringLiteral("no-card"));
        MmsDialog dialog(m_test.services(), model);
        type(qobject_cast<QLineEdit*>(fieldControl(dialog, QStringLiteral("phone"))), kPhone);
        folderField(dialog)->setText(missing);
        dialog.control<QPushButton>(MmsControl::Generate)->click();
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY(m_test.messages.texts.first().contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // Each setting the window offers, made in the window and given to velltarn: both
    // setup.dat files are the same, byte for byte.
    void eachSettingWritesTheCommandLinesBytes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("setting");
        // velltarn names no model 0: the stored fallback has the B140M's dialog, row for row.
        for (int model : modelsWithDialogs().mid(1)) {
            const QList<Setting> settings = mmsSettings(mmsLayoutForModel(model));
            for (int index = 0; index < settings.size(); ++index)
                QTest::addRow("model %d, %s", model, qPrintable(settings.at(index).name))
                    << model << index;
        }
    }
    void eachSettingWritesTheCommandLinesBytes() {
        QFETCH(int, model);
        QFETCH(int, setting);
        const Setting chosen = mmsSettings(mmsLayoutForModel(model)).at(setting);
        MmsDialog dialog(m_test.services(), model);
        QStringList pairs = chosen.pairs;
        for (const Entry& entry : chosen.entries)
            QVERIFY2(perform(dialog, entry), qPrintable(entry.key + '=' + entry.input));
        if (!std::any_of(chosen.entries.begin(), chosen.entries.end(),
                         [](const Entry& entry) { return entry.key == "phone"; })) {
            QVERIFY(perform(dialog, {QStringLiteral("phone"), kPhone}));
            pairs << "phone=" + kPhone;
        }
        folderField(dialog)->setText(m_card.path());
        dialog.control<QPushButton>(MmsControl::Generate)->click();
        const QByteArray fromWindow = m_card.file(QStringLiteral("setup.dat"));
        QVERIFY2(fromWindow.size() == kRecordFileSize, qPrintable(m_test.messages.texts.join('|')));
        QCOMPARE(
            writtenByCommandLine(QStringLiteral("mms"), model, pairs, QStringLiteral("setup.dat"))
                .toHex(' '),
            fromWindow.toHex(' '));
    }
};

QTEST_MAIN(TestMmsConformance)
#include "test_mms_conformance.moc"
