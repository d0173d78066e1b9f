#include "common/text_table.h"

#include "app/catalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {
struct Tables {
    QList<TextRow> rows;
    QHash<QString, QStringList> byKey;
};

const Tables& tables() {
    static const Tables loaded = [] {
        Tables result;
        const QDir dir(QStringLiteral(":/texts"));
        for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString content = QString::fromUtf8(file.readAll());
            for (const QString& line : content.split(QLatin1Char('\n'))) {
                QString row = line;
                if (row.endsWith(QLatin1Char('\r')))
                    row.chop(1);
                if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
                    continue;
                QStringList cells = row.split(QLatin1Char('\t'));
                const QString key = cells.takeFirst();
                if (key == QLatin1String("key"))
                    continue;
                result.rows.append({name, key, cells});
                result.byKey.insert(key, cells);
            }
        }
        return result;
    }();
    return loaded;
}
} // namespace

QString localText(const QString& key, int language) {
    const auto it = tables().byKey.constFind(key);
    if (it == tables().byKey.constEnd())
        return key;
    const int column = (language >= 1 && language <= kLanguageCount ? language : 2) - 1;
    return it->value(column, key);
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
    return tables().byKey.contains(key);
}

QList<TextRow> allTextRows() {
    return tables().rows;
}
