#include "common/catalogue.h"
#include "common/session.h"
#include "fixtures/command_line_file.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "records/control_record.h"
#include "records/record_file.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_form.h"
#include "smtp/ui/smtp_control_ids.h"
#include "smtp/ui/smtp_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// What both e-mail dialogs owe their users besides what all dialogs do
// (test_dialog_conformance), for every model they serve: Enter in a field generates and keeps
// the window, a missing folder is refused with nothing written, and each setting written from
// the window is the byte the command line writes for it.
class TestSmtpConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // One setting: the entries made in the window, in order (a list: the index to choose; a
    // field: the text to type). velltarn is given the same choices as KEY=VALUE pairs, a list's
    // by the English text of the entry chosen.
    struct Entry {
        QString key;
        QString input;
    };
    struct Setting {
        QString name;
        QList<Entry> entries;
    };

    // The mail values Generate requires, typed after a setting's own entries unless the
    // setting is about one of them.
    static QList<Entry> requiredMail() {
        return {{"server", "smtp.example.com"},
                {"port", "587"},
                {"sender", "camera@example.com"},
                {"sender-password", "secret"},
                {"recipient", "ranger@example.org"}};
    }

    static Setting manual(const QString& name, const QList<Entry>& extra) {
        Setting setting{name, {{"mode", "1"}}};
        if (extra.isEmpty() || extra.first().key != QLatin1String("apn"))
            setting.entries << Entry{"apn", "internet"};
        setting.entries << extra;
        return setting;
    }

    // Every field of the table the layout offers, set away from its opening value; addresses
    // and the phone number at the longest the dialog takes.
    static QList<Setting> smtpSettings(const SmtpLayout& layout) {
        QList<Setting> settings;
        for (const SmtpField& field : smtpFields()) {
            if (!field.offered(layout))
                continue;
            const QString key = QString::fromLatin1(field.key);
            if (field.has(FieldFlag::FromDirectory)) {
                settings << manual(key, {{key, "typed-" + key}});
            } else if (key == QLatin1String("mode")) {
                settings << manual(key, {});
            } else if (key == QLatin1String("status")) {
                settings << Setting{"status Off", {{key, "0"}}};
                settings << Setting{"status SMS", {{key, "2"}}};
            } else if (key == QLatin1String("pictures-per-day")) {
                settings << Setting{key, {{key, "99"}}};
            } else if (key == QLatin1String("country")) {
                settings << Setting{key, {{key, "42"}}};
            } else if (key == QLatin1String("operator")) {
                settings << Setting{key, {{"country", "3"}, {key, "1"}}};
            } else if (key == QLatin1String("remote-hour")) {
                settings << Setting{"remote-hour 0", {{key, "0"}, {"phone", "12345"}}};
                settings << Setting{"remote-hour 24", {{key, "24"}, {"phone", "12345"}}};
            } else if (key == QLatin1String("sender") || key == QLatin1String("recipient")) {
                const QString domain = QStringLiteral("@example.com");
                const QString longest =
                    QString(layout.addressLimit - domain.size(), QLatin1Char('m')) + domain;
                settings << Setting{key, {{key, longest}}};
            } else if (key == QLatin1String("phone")) {
                settings << Setting{key, {{key, QString(kSmtpPhoneLimit, QLatin1Char('9'))}}};
            } else {
                settings << Setting{key, {{key, "typed-" + key}}};
            }
        }
        return settings;
    }

    static QList<int> modelsWithDialogs() {
        QList<int> models;
        for (int model = 1; model <= kModelCount; ++model) {
            if (modelInfo(model).smtpEnabled)
                models << model;
        }
        return models;
    }

    static QList<int> oneModelPerDialog() {
        QList<int> models;
        QList<SmtpDialogKind> seen;
        for (int model : modelsWithDialogs()) {
            if (!seen.contains(modelInfo(model).smtp)) {
                seen << modelInfo(model).smtp;
                models << model;
            }
        }
        return models;
    }

    // Makes the entry in the window; false when the window did not take it. `pair` is the
    // same choice for velltarn.
    static bool perform(SmtpDialog& dialog, const Entry& entry, QString& pair) {
        QWidget* target = fieldControl(dialog, entry.key);
        if (auto* list = qobject_cast<QComboBox*>(target)) {
            choose(list, entry.input.toInt());
            pair = entry.key + QLatin1Char('=') + list->currentText();
            return list->currentIndex() == entry.input.toInt();
        }
        pair = entry.key + QLatin1Char('=') + entry.input;
        auto* edit = qobject_cast<QLineEdit*>(target);
        if (!edit)
            return false;
        type(edit, entry.input);
        return edit->text() == entry.input;
    }

    static void fillRequiredMail(SmtpDialog& dialog) {
        for (const Entry& entry : requiredMail())
            type(qobject_cast<QLineEdit*>(fieldControl(dialog, entry.key)), entry.input);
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
            for (const char* key : {"country", "recipient", "pictures-per-day", "folder"})
                QTest::addRow("model %d, %s", model, key) << model << QString::fromLatin1(key);
        }
    }
    void enterInAFieldGenerates() {
        QFETCH(int, model);
        QFETCH(QString, key);
        SmtpDialog dialog(m_test.services(), model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        folderField(dialog)->setText(m_card.path());
        fillRequiredMail(dialog);
        QWidget* field = fieldControl(dialog, key);
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_card.file(QString::fromLatin1(kSmtpFileName)).size(), kRecordFileSize);
    }

    void missingFolderWritesNothing_data() {
        QTest::addColumn<int>("model");
        for (int model : oneModelPerDialog())
            QTest::addRow("model %d", model) << model;
    }
    void missingFolderWritesNothing() {
        QFETCH(int, model);
        const QString missing = QDir(m_card.path()).filePath(QStringLiteral("no-card"));
        SmtpDialog dialog(m_test.services(), model);
        fillRequiredMail(dialog);
        folderField(dialog)->setText(missing);
        dialog.control<QPushButton>(SmtpControl::Generate)->click();
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY(m_test.messages.texts.first().contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // Each setting the window offers, made in the window and given to velltarn: both
    // smtp.dat files are the same, byte for byte.
    void eachSettingWritesTheCommandLinesBytes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("setting");
        for (int model : modelsWithDialogs()) {
            const QList<Setting> settings = smtpSettings(smtpLayoutForModel(model));
            for (int index = 0; index < settings.size(); ++index)
                QTest::addRow("model %d, %s", model, qPrintable(settings.at(index).name))
                    << model << index;
        }
    }
    void eachSettingWritesTheCommandLinesBytes() {
        QFETCH(int, model);
        QFETCH(int, setting);
        const Setting chosen = smtpSettings(smtpLayoutForModel(model)).at(setting);
        SmtpDialog dialog(m_test.services(), model);
        QList<Entry> entries = chosen.entries;
        for (const Entry& entry : requiredMail()) {
            if (std::none_of(chosen.entries.begin(), chosen.entries.end(),
                             [&entry](const Entry& own) { return own.key == entry.key; }))
                entries << entry;
        }
        QStringList pairs;
        for (const Entry& entry : entries) {
            QString pair;
            QVERIFY2(perform(dialog, entry, pair), qPrintable(pair));
            pairs << pair;
        }
        folderField(dialog)->setText(m_card.path());
        dialog.control<QPushButton>(SmtpControl::Generate)->click();
        const QByteArray fromWindow = m_card.file(QString::fromLatin1(kSmtpFileName));
        QVERIFY2(fromWindow.size() == kRecordFileSize, qPrintable(m_test.messages.texts.join('|')));
        QCOMPARE(writtenByCommandLine(QStringLiteral("smtp"), model, pairs,
                                      QString::fromLatin1(kSmtpFileName))
                     .toHex(' '),
                 fromWindow.toHex(' '));
    }
};

QTEST_MAIN(TestSmtpConformance)
#include "test_smtp_conformance.moc"
