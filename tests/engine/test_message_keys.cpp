// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"
#include "common/message.h"
#include "common/text_table.h"
#include "fixtures/text_rows.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// The text-table keys the program's messages are made of, as its sources write them:
// Message("files.card_full"), Message(card ? "files.card_full" : "files.disk_full", ...).
QSet<QString> messageKeysInSources() {
    static const QRegularExpression call(QStringLiteral("(?<![A-Za-z_])Message\\(([^;]*)"));
    static const QRegularExpression key(QStringLiteral("\"([a-z0-9]+\\.[a-z0-9_.]+)\""));
    QSet<QString> keys;
    const QString root = QStringLiteral(VELLTARN_SOURCE_DIR);
    for (const char* folder :
         {"app", "common", "cards", "network", "records", "camera", "mms", "smtp", "cli"}) {
        QDirIterator files(root + QLatin1Char('/') + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (const auto& calls : call.globalMatch(source)) {
                for (const auto& found : key.globalMatch(calls.captured(1)))
                    keys.insert(found.captured(1));
            }
        }
    }
    return keys;
}

// The placeholders of a text, in order of their numbers: "%2 ... %1" gives {1, 2}.
QList<int> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QList<int> numbers;
    for (const auto& found : placeholder.globalMatch(text)) {
        const int number = found.captured(1).toInt();
        if (!numbers.contains(number))
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
} // namespace

class TestMessageKeys : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A key without its row shows as the bare key; a row without a language shows the key too.
    void everyMessageKeyHasAllLanguages() {
        const QSet<QString> keys = messageKeysInSources();
        QVERIFY2(keys.size() > 50, qPrintable(QString::number(keys.size())));
        QHash<QString, TextRow> rows;
        for (const TextRow& row : allTextRows())
            rows.insert(row.key, row);
        for (const QString& key : keys) {
            QVERIFY2(rows.contains(key), qPrintable(QStringLiteral("no text for ") + key));
            const TextRow& row = rows.value(key);
            QVERIFY2(row.cells.size() == kLanguageCount, qPrintable(key));
            for (int language = 1; language <= kLanguageCount; ++language) {
                const QString text = Message(qPrintable(key)).forLanguage(language);
                QVERIFY2(!text.trimmed().isEmpty() && text != key,
                         qPrintable(QStringLiteral("%1 in language %2").arg(key).arg(language)));
            }
        }
    }

    // A translation that lost a placeholder drops the folder or the number it should name.
    void everyLanguageKeepsThePlaceholders() {
        for (const TextRow& row : allTextRows()) {
            const QList<int> english = placeholders(row.cells.value(kLanguageEnglish - 1));
            for (int language = 1; language <= row.cells.size(); ++language)
                QVERIFY2(placeholders(row.cells.at(language - 1)) == english,
                         qPrintable(QStringLiteral("%1 in language %2: %3")
                                        .arg(row.key)
                                        .arg(language)
                                        .arg(row.cells.at(language - 1))));
        }
    }

    // A German user reads German: every message says something else than its English words,
    // unless it is only codes and names.
    void germanMessagesAreGerman() {
        static const QRegularExpression wordsOnly(QStringLiteral("[A-Za-z]{3,}"));
        for (const QString& key : messageKeysInSources()) {
            const QString english = localText(key, kLanguageEnglish);
            if (!wordsOnly.match(english).hasMatch())
                continue;
            QVERIFY2(localText(key, kLanguageGerman) != english, qPrintable(key));
        }
    }
};

QTEST_GUILESS_MAIN(TestMessageKeys)
#include "test_message_keys.moc"
