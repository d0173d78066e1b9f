// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"
#include "common/catalogue.h"
#include "common/languages.h"
#include "common/text_table.h"
#include "mms/mms_fields.h"
#include "smtp/smtp_fields.h"

#include <QTest>

// Every field of every window has its help in every language, found from the field tables: a
// row added without help, or a help row with a language left empty or in English, fails here.

namespace {
// The help keys of each window's fields, as a window of any family shows them.
struct HelpOf {
    QString field;
    const char* key;
};

QList<HelpOf> cameraHelp() {
    QList<HelpOf> keys;
    for (const CameraField& row : cameraFields())
        keys.append({QString::fromLatin1(row.key), row.help});
    return keys;
}

// The MMS layouts word Phone No and Email their own way, so every model's layout is asked.
QList<HelpOf> mmsHelp() {
    QList<HelpOf> keys;
    for (int model = 0; model <= kModelCount; ++model) {
        const MmsLayout layout = mmsLayoutForModel(model);
        for (const MmsField& row : mmsFields())
            keys.append({QStringLiteral("%1 (model %2)").arg(QLatin1String(row.key)).arg(model),
                         mmsFieldHelp(row, layout)});
    }
    return keys;
}

QList<HelpOf> smtpHelp() {
    QList<HelpOf> keys;
    for (const SmtpField& row : smtpFields())
        keys.append({QString::fromLatin1(row.key), row.help});
    return keys;
}
} // namespace

class TestFieldHelp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyFieldHasHelpInEveryLanguage_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        const auto add = [](const char* form, const QList<HelpOf>& keys) {
            for (const HelpOf& help : keys)
                QTest::addRow("%s %s", form, qPrintable(help.field))
                    << help.field << QString::fromLatin1(help.key ? help.key : "");
        };
        add("camera", cameraHelp());
        add("MMS", mmsHelp());
        add("e-mail", smtpHelp());
    }
    void everyFieldHasHelpInEveryLanguage() {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QVERIFY2(!key.isEmpty(), qPrintable(field + " has no help key in its row"));
        QVERIFY2(hasLocalText(key), qPrintable(key + " is in no text table"));
        const QString english = localText(key, kLanguageEnglish);
        for (int language = 1; language <= kLanguageCount; ++language) {
            const QString help = localText(key, language);
            // A missing or empty text shows as its key.
            QVERIFY2(
                help != key,
                qPrintable(QStringLiteral("%1 has no text in language %2").arg(key).arg(language)));
            // A sentence the same as the English one was not translated.
            if (language != kLanguageEnglish)
                QVERIFY2(
                    help != english,
                    qPrintable(
                        QStringLiteral("%1 is English in language %2").arg(key).arg(language)));
        }
    }
};

QTEST_MAIN(TestFieldHelp)
#include "test_field_help.moc"
