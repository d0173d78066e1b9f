#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// Runs the built velltarn tool as its own process, the way a user or a script does, inside a
// temporary workspace: a card folder and a preference store of its own, so that no test ever
// reads or writes the real preferences of the machine.

struct CliResult {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

class CliWorkspace {
  public:
    CliWorkspace() {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("card"));
        root.mkpath(QStringLiteral("home"));
    }

    QString root() const { return m_root.path(); }
    QString card() const { return m_root.filePath(QStringLiteral("card")); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    // The preference store lives beside, not inside, the card folder.
    QString config() const { return m_root.filePath(QStringLiteral("home/velltarn.ini")); }

    // The environment of every run: English system locale and a home of its own.
    QProcessEnvironment environment(const QString& locale = QStringLiteral("C")) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_root.filePath(QStringLiteral("home")));
        return environment;
    }

    // `prepare` may set the process up further (e.g. a file-size limit for the child).
    CliResult run(const QStringList& arguments, const QString& locale = QStringLiteral("C"),
                  const std::function<void(QProcess&)>& prepare = {}) const {
        QProcess process;
        process.setProcessEnvironment(environment(locale));
        if (prepare)
            prepare(process);
        process.start(QStringLiteral(VELLTARN_CLI_PATH), arguments);
        CliResult result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            result.crashed = true;
            return result;
        }
        result.crashed = process.exitStatus() != QProcess::NormalExit;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Every file and folder of the workspace but the preference store's, with its bytes:
    // everything a run may have touched.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        const QDir root(m_root.path());
        QDirIterator it(root.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = root.relativeFilePath(it.next());
            if (entry.startsWith(QStringLiteral("home")))
                continue;
            QFile content(root.filePath(entry));
            files.insert(entry, content.open(QIODevice::ReadOnly) ? content.readAll()
                                                                  : QByteArray("<folder>"));
        }
        return files;
    }

    void writeFile(const QString& relative, const QByteArray& bytes) const {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray readFile(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QTemporaryDir m_root;
};

// The single JSON object `inspect --json` prints for one file.
inline QJsonObject inspectObject(const CliResult& result) {
    return QJsonDocument::fromJson(result.out.trimmed().toUtf8()).object();
}

// Field `key` of an inspected file as the user would type it back: the list text where the
// field has one, else its value.
inline QString inspectedValue(const QJsonObject& file, const QString& key) {
    const QJsonObject field = file.value(QStringLiteral("fields")).toObject().value(key).toObject();
    if (field.contains(QStringLiteral("text")))
        return field.value(QStringLiteral("text")).toString();
    const QJsonValue value = field.value(QStringLiteral("value"));
    return value.isString() ? value.toString() : QString::number(value.toInteger());
}
