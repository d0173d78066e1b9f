// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/dialog_kinds.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "mms/mms_layout.h"
#include "smtp/smtp_form.h"

#include <QMap>
#include <QPushButton>
#include <QTest>
#include <algorithm>

// Each setting the window offers, made in a window and given to velltarn: both write the same
// file, byte for byte, for every dialog kind and model, on an IBM437 system and on a Chinese
// (GBK) one, where the texts are Chinese. The rows come from the forms' field tables: every
// field a model's dialog offers, set away from where it opens, at the edge of its range where
// that is what matters.
class TestConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // One setting: the entries made in the window, in order, and the same choices as velltarn's
    // KEY=VALUE pairs. A pair without a value ("key=") takes the English text of the list entry
    // chosen for `key` in the window.
    struct Setting {
        QString name;
        QList<DialogEntry> entries;
        QStringList pairs;
    };

    // A free text of a field, Chinese on a Chinese system.
    static QString typedText(const QString& key, bool chinese) {
        return (chinese ? QStringLiteral("营地") : QStringLiteral("typed-")) + key;
    }

    // Every list and number of the camera's table the model offers, set to another entry than
    // the one it opens with, or to the largest number it takes; then the settings of several
    // fields, each at the last value of its range.
    static QList<Setting> cameraSettings(const CameraLayout& layout) {
        QList<Setting> settings;
        for (const TableField& field : cameraTable(layout)) {
            if (field.kind == TableField::Number) {
                const QString largest = QString::number(field.largest);
                settings << Setting{
                    field.key, {{field.key, 0, largest}}, {field.key + '=' + largest}};
                continue;
            }
            const int other = (field.opening + 1) % field.entryCount;
            const QString value =
                field.kind == TableField::Count ? QString::number(other + 1) : QString();
            settings << Setting{
                field.key, {{field.key, 0, QString::number(other)}}, {field.key + '=' + value}};
        }
        // A time or code is unlocked by its section's switch, in the window and for velltarn.
        const auto time = [](const QString& switchKey, const QString& key) {
            return Setting{key,
                           {{switchKey, 0, "1"}, {key, 0, "23"}, {key, 1, "59"}},
                           {switchKey + "=on", key + "=23:59"}};
        };
        settings << time("timer1", "timer1-start") << time("timer2", "timer2-stop")
                 << Setting{"serial",
                            {{"serial-number", 0, "1"},
                             {"serial", 0, "35"},
                             {"serial", 1, "9"},
                             {"serial", 2, "10"},
                             {"serial", 3, "0"}},
                            {"serial-number=on", "serial=Z9A0"}}
                 << Setting{"time-lapse-period",
                            {{"time-lapse", 0, "0"},
                             {"time-lapse-period", 0, "23"},
                             {"time-lapse-period", 1, "59"},
                             {"time-lapse-period", 2, "59"}},
                            {"time-lapse=on", "time-lapse-period=23:59:59"}};
        // A position at the last value below the largest degree, and at the largest.
        if (layout.hasCoordinates)
            settings << Setting{"longitude",
                                {{"longitude", 0, "1"},
                                 {"longitude", 1, "179"},
                                 {"longitude", 2, "59"},
                                 {"longitude", 3, "59"}},
                                {"longitude=W179:59:59"}}
                     << Setting{"latitude",
                                {{"latitude", 0, "1"}, {"latitude", 1, "90"}},
                                {"latitude=N90:00:00"}};
        if (layout.hasWirelessPassword)
            settings << Setting{
                "wireless-password",
                {{"wireless-password-switch", 0, "1"}, {"wireless-password", 0, "0907"}},
                {"wireless-password-switch=on", "wireless-password=0907"}};
        return settings;
    }

    // Manual mode with the four values it requires, and `extra` typed after them.
    static Setting mmsManual(const QString& name, const QList<DialogEntry>& extra,
                             const QStringList& extraPairs) {
        const QList<DialogEntry> required{{"url", 0, "http://mms.example.net/"},
                                          {"apn", 0, "mms.example"},
                                          {"gateway", 0, "10.0.0.1"},
                                          {"port", 0, "8080"}};
        Setting setting{name, {{"mode", 0, "1"}}, {"mode=manual"}};
        for (const DialogEntry& entry : required) {
            if (!extra.isEmpty() && extra.first().key == entry.key)
                continue;
            setting.entries << entry;
            setting.pairs << entry.key + '=' + entry.input;
        }
        setting.entries << extra;
        setting.pairs << extraPairs;
        return setting;
    }

    // Every field of the MMS table the layout offers, set away from its opening value; texts at
    // the longest the model takes where that is the edge that matters.
    static QList<Setting> mmsSettings(const MmsLayout& layout, bool chinese) {
        const QString phone = requiredEntries(Mms).first().input;
        QList<Setting> settings;
        for (const TableField& field : mmsTable(layout)) {
            const QString& key = field.key;
            if (field.fromDirectory) {
                const QString text = key == "port"      ? QStringLiteral("9201")
                                     : key == "gateway" ? QStringLiteral("10.1.2.3")
                                                        : typedText(key, chinese);
                settings << mmsManual(key, {{key, 0, text}}, {key + '=' + text});
            } else if (key == "mode") {
                settings << mmsManual(key, {}, {});
            } else if (key == "apn-type") {
                settings << mmsManual(key, {{key, 0, "1"}}, {"apn-type=CSD"});
            } else if (key == "phone") {
                const QString longest(phoneLengthLimit(layout, false), '9');
                settings << Setting{key, {{key, 0, longest}}, {"phone=" + longest}};
            } else if (key == "email") {
                settings << Setting{
                    key, {{key, 0, "ranger@example.com"}}, {"email=ranger@example.com"}};
            } else if (key == "recipient2") {
                // The further recipients take typing once Phone No is long enough.
                settings << Setting{key,
                                    {{"phone", 0, phone}, {key, 0, "87654321"}},
                                    {"phone=" + phone, "recipient2=87654321"}};
            } else if (key == "recipient3") {
                settings << Setting{
                    key,
                    {{"phone", 0, phone},
                     {"recipient2", 0, "87654321"},
                     {key, 0, "warden@example.org"}},
                    {"phone=" + phone, "recipient2=87654321", "recipient3=warden@example.org"}};
            } else if (key == "pictures-per-day") {
                const QString largest = QString::number(field.largest);
                settings << Setting{key, {{key, 0, largest}}, {key + '=' + largest}};
            } else if (key == "phone-type") {
                settings << Setting{key, {{key, 0, "1"}}, {"phone-type=International"}};
            } else if (key == "remote-hour") {
                settings << Setting{key, {{key, 0, "0"}}, {"remote-hour=0"}}
                         << Setting{"remote-hour 24", {{key, 0, "24"}}, {"remote-hour=24"}};
            } else if (key == "status") {
                for (int position = 0; position < layout.statusEntries.size(); ++position)
                    settings << Setting{"status " + layout.statusEntries.at(position),
                                        {{key, 0, QString::number(position)}},
                                        {"status=" + layout.statusEntries.at(position)}};
            } else if (key == "country") {
                settings << Setting{key, {{key, 0, "43"}}, {"country=43"}};
            } else if (key == "operator") {
                settings << Setting{
                    key, {{"country", 0, "2"}, {key, 0, "3"}}, {"country=2", "operator=3"}};
            } else {
                qFatal("no MMS row for the field %s", qPrintable(key));
            }
        }
        return settings;
    }

    // velltarn is given the e-mail window's entries as typed, a list's by the English text of
    // the entry chosen.
    static Setting smtpSetting(const QList<TableField>& table, const QString& name,
                               const QList<DialogEntry>& entries) {
        Setting setting{name, entries, {}};
        for (const DialogEntry& entry : entries) {
            const bool isList = std::any_of(table.begin(), table.end(), [&](const TableField& row) {
                return row.key == entry.key && row.kind == TableField::List;
            });
            setting.pairs << entry.key + '=' + (isList ? QString() : entry.input);
        }
        return setting;
    }

    static Setting smtpManual(const QList<TableField>& table, const QString& name,
                              const QList<DialogEntry>& extra) {
        QList<DialogEntry> entries{{"mode", 0, "1"}};
        if (extra.isEmpty() || extra.first().key != "apn")
            entries << DialogEntry{"apn", 0, "internet"};
        return smtpSetting(table, name, entries + extra);
    }

    // Every field of the e-mail table the layout offers, set away from its opening value;
    // addresses and the phone number at the longest the dialog takes.
    static QList<Setting> smtpSettings(const SmtpLayout& layout, bool chinese) {
        const QList<TableField> table = smtpTable(layout);
        QList<Setting> settings;
        for (const TableField& field : table) {
            const QString& key = field.key;
            if (field.fromDirectory) {
                settings << smtpManual(table, key, {{key, 0, typedText(key, chinese)}});
            } else if (key == "mode") {
                settings << smtpManual(table, key, {});
            } else if (key == "status") {
                settings << smtpSetting(table, "status Off", {{key, 0, "0"}})
                         << smtpSetting(table, "status SMS", {{key, 0, "2"}});
            } else if (key == "pictures-per-day") {
                settings << smtpSetting(table, key, {{key, 0, QString::number(field.largest)}});
            } else if (key == "country") {
                settings << smtpSetting(table, key, {{key, 0, "41"}});
            } else if (key == "operator") {
                settings << smtpSetting(table, key, {{"country", 0, "3"}, {key, 0, "1"}});
            } else if (key == "remote-hour") {
                settings << smtpSetting(table, "remote-hour 0",
                                        {{key, 0, "0"}, {"phone", 0, "12345"}})
                         << smtpSetting(table, "remote-hour 24",
                                        {{key, 0, "24"}, {"phone", 0, "12345"}});
            } else if (key == "sender" || key == "recipient") {
                const QString domain = QStringLiteral("@example.com");
                const QString longest = QString(layout.addressLimit - domain.size(), 'm') + domain;
                settings << smtpSetting(table, key, {{key, 0, longest}});
            } else if (key == "phone") {
                settings << smtpSetting(table, key, {{key, 0, QString(kSmtpPhoneLimit, '9')}});
            } else {
                settings << smtpSetting(table, key, {{key, 0, typedText(key, chinese)}});
            }
        }
        return settings;
    }

    static QList<Setting> settingsOf(int kind, int model, bool chinese) {
        if (kind == Camera)
            return cameraSettings(cameraLayoutForModel(model));
        if (kind == Mms)
            return mmsSettings(mmsLayoutForModel(model), chinese);
        return smtpSettings(smtpLayoutForModel(model), chinese);
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void eachSettingWritesTheCommandLinesBytes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<int>("setting");
        for (const QByteArray& codePage : {QByteArrayLiteral("IBM437"), QByteArrayLiteral("GBK")}) {
            for (int kind : {Camera, Mms, Smtp}) {
                // velltarn names no model 0: the stored fallback opens the dialog of a model
                // that has rows of its own.
                for (int model : modelsWithDialog(kind, false)) {
                    const QList<Setting> settings = settingsOf(kind, model, codePage == "GBK");
                    for (int index = 0; index < settings.size(); ++index)
                        QTest::addRow("%s, %s, model %d, %s", codePage.constData(), kindName(kind),
                                      model, qPrintable(settings.at(index).name))
                            << kind << model << codePage << index;
                }
            }
        }
    }
    void eachSettingWritesTheCommandLinesBytes() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QByteArray, codePage);
        QFETCH(int, setting);
        m_test.system.oemCodePage = codePage;
        const Setting chosen = settingsOf(kind, model, codePage == "GBK").at(setting);
        QList<DialogEntry> entries = chosen.entries;
        QStringList pairs = chosen.pairs;
        for (const DialogEntry& required : requiredEntries(kind)) {
            if (std::none_of(entries.begin(), entries.end(),
                             [&](const DialogEntry& own) { return own.key == required.key; })) {
                entries << required;
                pairs << required.key + '=' + required.input;
            }
        }
        const auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
        QMap<QString, QString> chosenTexts;
        for (const DialogEntry& entry : entries) {
            QString chosenText;
            QVERIFY2(perform(*dialog, entry, &chosenText),
                     qPrintable(QStringLiteral("%1 (part %2) did not take %3")
                                    .arg(entry.key)
                                    .arg(entry.part)
                                    .arg(entry.input)));
            if (!chosenText.isEmpty())
                chosenTexts.insert(entry.key, chosenText);
        }
        for (QString& pair : pairs) {
            if (pair.endsWith('='))
                pair += chosenTexts.value(pair.chopped(1));
        }
        // The folder is set, not typed, so it goes in last: a list that shows the whole form
        // again would put back the folder the form holds.
        folderField(*dialog)->setText(m_card.path());
        press(dialog->control<QPushButton>(generateId(kind)));
        const QByteArray fromWindow = m_card.file(fileName(kind));
        QVERIFY2(fromWindow.size() == writtenFileSize(kind),
                 qPrintable(m_test.messages.texts.join('|')));
        QCOMPARE(commandLineFile(kind, model, pairs, {}, codePage).toHex(' '),
                 fromWindow.toHex(' '));
        // The Chinese texts reach the card as GBK: on an IBM437 system, which stores "?" for
        // them, the same settings make another file.
        const bool chineseText = std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.input != QString::fromLatin1(entry.input.toLatin1());
        });
        if (codePage == "GBK" && chineseText)
            QVERIFY(commandLineFile(kind, model, pairs, {}, "IBM437") != fromWindow);
    }
};

QTEST_MAIN(TestConformance)
#include "test_conformance.moc"
