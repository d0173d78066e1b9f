#include "common/text_table.h"

#include "common/languages.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {
// Each key with the rest of its row: the texts, still joined by tabs. A row is split only when
// one of its texts is asked for, which keeps start-up cheap.
using Table = QHash<QString, QString>;

// Reads one table file: its rows by key, in file order into `rows` when given.
Table readTable(const QString& path, const QString& tableName, QList<TextRow>* rows) {
    Table table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString& line : content.split(QLatin1Char('\n'))) {
        QString row = line;
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        const QString key = row.left(tab);
        if (key == QLatin1String("key"))
            continue;
        const QString texts = tab < 0 ? QString() : row.mid(tab + 1);
        if (rows)
            rows->append({tableName, key, texts.split(QLatin1Char('\t'))});
        table.insert(key, texts);
    }
    return table;
}

// The first part of a key names its table ("camera.mode" is in camera.tsv). Tables are read
// when first asked for, so the command-line tool reads only the one its command needs.
const Table& tableOf(const QString& key) {
    static QHash<QString, Table> loaded;
    const QString name = key.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".tsv");
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded.insert(name, readTable(QStringLiteral(":/texts/") + name, name, nullptr));
    return *it;
}
} // namespace

QString localText(const QString& key, int language) {
    const Table& table = tableOf(key);
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return key;
    const int column = (language >= 1 && language <= kLanguageCount ? language : 2) - 1;
    const QString text = it->section(QLatin1Char('\t'), column, column);
    return text.isEmpty() ? key : text;
}

QStringList localOptions(const QString& key, int language) {
    QStringList options;
    for (int index = 0;; ++index) {
        const QString optionKey = key + QLatin1Char('.') + QString::number(index);
        if (!hasLocalText(optionKey))
            break;
        options << localText(optionKey, language);
    }
    return options;
}

bool hasLocalText(const QString& key) {
    return tableOf(key).contains(key);
}

QList<TextRow> allTextRows() {
    QList<TextRow> rows;
    const QDir dir(QStringLiteral(":/texts"));
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files))
        readTable(dir.filePath(name), name, &rows);
    return rows;
}
