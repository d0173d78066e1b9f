// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text_table.h"

#include "common/languages.h"

#include <QFile>
#include <QHash>

namespace {
// Each key with the rest of its row: the texts, still joined by tabs. A row is split only when
// one of its texts is asked for, which keeps start-up cheap.
using Table = QHash<QString, QString>;

// Reads one table file: its rows by key.
Table readTable(const QString& path) {
    Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString& line : content.split(QLatin1Char('\n'))) {
        if (std::optional<TextLine> row = parseTextLine(line))
            table.insert(row->key, row->texts);
    }
    return table;
}

// The first part of a key names its table ("camera.mode" is in camera.tsv). Tables are read
// when first asked for, so the command-line tool reads only the one its command needs.
const Table& tableOf(const QString& key) {
    static QHash<QString, Table> loaded;
    const QString name = key.left(key.indexOf(QLatin1Char('.'))) + QStringLiteral(".tsv");
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded.insert(name, readTable(QStringLiteral(":/texts/") + name));
    return *it;
}
// The text of `language` in a row of `table`; the key itself where the row or its text is
// missing, so that the gap shows on screen.
QString textIn(const Table& table, const QString& key, int language) {
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return key;
    const int column = (language >= 1 && language <= kLanguageCount ? language : 2) - 1;
    qsizetype start = 0;
    for (int skipped = 0; skipped < column && start >= 0; ++skipped) {
        start = it->indexOf(QLatin1Char('\t'), start);
        if (start >= 0)
            ++start;
    }
    if (start < 0)
        return key;
    const qsizetype end = it->indexOf(QLatin1Char('\t'), start);
    const QString text = it->mid(start, end < 0 ? -1 : end - start);
    return text.isEmpty() ? key : text;
}
} // namespace

std::optional<TextLine> parseTextLine(QString line) {
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    TextLine row{line.left(tab), tab < 0 ? QString() : line.mid(tab + 1)};
    if (row.key == QLatin1String("key"))
        return std::nullopt;
    return row;
}

QString localText(const QString& key, int language) {
    return textIn(tableOf(key), key, language);
}

QStringList localOptions(const QString& key, int language) {
    // Lists are asked for again and again (every field of every file read or written), and
    // gathering one costs a lookup and a copy per entry; a list handed out again is shared.
    thread_local QHash<QString, QStringList> gathered[kLanguageCount + 1];
    QHash<QString, QStringList>& ofLanguage =
        gathered[language >= 1 && language <= kLanguageCount ? language : 0];
    const auto found = ofLanguage.constFind(key);
    if (found != ofLanguage.constEnd())
        return *found;
    const Table& table = tableOf(key);
    QStringList options;
    for (int index = 0;; ++index) {
        const QString optionKey = key + QLatin1Char('.') + QString::number(index);
        if (!table.contains(optionKey))
            break;
        options << textIn(table, optionKey, language);
    }
    ofLanguage.insert(key, options);
    return options;
}

bool hasLocalText(const QString& key) {
    return tableOf(key).contains(key);
}
