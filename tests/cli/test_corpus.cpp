// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/system_language.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <deque>
#include <memory>

// Replays the regression corpus (tests/data/corpus, made by tools/corpus/make_corpus.py) against
// the built tool: every case of the manifest must write exactly the bytes the corpus holds. It
// guards refactorings that must not change a single byte of any file for any model. All
// differing cases are collected and reported together, so one run shows every regression.
class TestCorpus : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void everyCaseWritesTheCorpusBytes_data();
    void everyCaseWritesTheCorpusBytes();
    void corpusCoversEveryModelAndModule();
    void everyCorpusFileIsInTheManifest();

  private:
    struct CorpusCase {
        QString fileName;
        QString locale;
        QStringList arguments; // with the placeholders {out} and {config}
    };
    QList<CorpusCase> m_cases;
};

namespace {
const QString kCorpusFolder = QStringLiteral(VELLTARN_TEST_DATA "/corpus");
const QString kOutPlaceholder = QStringLiteral("{out}");
const QString kConfigPlaceholder = QStringLiteral("{config}");

// The file each writing command writes into the card folder.
QString writtenFileName(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("menu.dat");
    if (command == QLatin1String("mms"))
        return QStringLiteral("setup.dat");
    if (command == QLatin1String("smtp"))
        return QStringLiteral("smtp.dat");
    return {};
}

QString describeDifference(const QByteArray& written, const QByteArray& expected) {
    const qsizetype common = std::min(written.size(), expected.size());
    for (qsizetype offset = 0; offset < common; ++offset) {
        if (written.at(offset) != expected.at(offset)) {
            return QStringLiteral("first difference at byte %1: %2 written, %3 expected")
                .arg(offset)
                .arg(quint8(written.at(offset)), 2, 16, QLatin1Char('0'))
                .arg(quint8(expected.at(offset)), 2, 16, QLatin1Char('0'));
        }
    }
    return QStringLiteral("%1 bytes written, %2 expected").arg(written.size()).arg(expected.size());
}

// One case running in its own workspace, so no case sees another's card or preferences.
struct RunningCase {
    qsizetype index = 0;
    std::unique_ptr<CliWorkspace> workspace;
    std::unique_ptr<QProcess> process;
};
} // namespace

void TestCorpus::initTestCase() {
    QFile manifest(kCorpusFolder + QStringLiteral("/manifest.tsv"));
    QVERIFY2(manifest.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(manifest.fileName() + QStringLiteral(": ") + manifest.errorString()));
    int lineNumber = 0;
    while (!manifest.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(manifest.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        // Lines starting with "#" explain the columns.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        QVERIFY2(columns.size() == 3, qPrintable(QStringLiteral("manifest line %1 has %2 columns")
                                                     .arg(lineNumber)
                                                     .arg(columns.size())));
        QJsonParseError error;
        const QJsonDocument arguments = QJsonDocument::fromJson(columns.at(2).toUtf8(), &error);
        QVERIFY2(
            arguments.isArray() && error.error == QJsonParseError::NoError,
            qPrintable(
                QStringLiteral("manifest line %1: %2").arg(lineNumber).arg(error.errorString())));
        CorpusCase corpusCase{columns.at(0), columns.at(1), {}};
        for (const QJsonValue& argument : arguments.array())
            corpusCase.arguments << argument.toString();
        QVERIFY2(
            !writtenFileName(corpusCase.arguments.value(0)).isEmpty(),
            qPrintable(QStringLiteral("manifest line %1: no writing command").arg(lineNumber)));
        m_cases << corpusCase;
    }
    // A corpus of a handful of cases would pass without guarding anything.
    QVERIFY2(m_cases.size() >= 300,
             qPrintable(QStringLiteral("only %1 cases in the manifest").arg(m_cases.size())));
}

// One row for each system the cases are written on: its locale.
void TestCorpus::everyCaseWritesTheCorpusBytes_data() {
    QTest::addColumn<QString>("locale");
    QStringList locales;
    for (const CorpusCase& corpusCase : std::as_const(m_cases)) {
        if (!locales.contains(corpusCase.locale))
            locales << corpusCase.locale;
    }
    for (const QString& locale : std::as_const(locales))
        QTest::newRow(qPrintable(QStringLiteral("system locale ") + locale)) << locale;
}

void TestCorpus::everyCaseWritesTheCorpusBytes() {
    QFETCH(QString, locale);
    if (!startsAsSystemOf(locale))
        QSKIP(kSystemLanguageIsFixed);
    QList<CorpusCase> cases;
    std::copy_if(m_cases.cbegin(), m_cases.cend(), std::back_inserter(cases),
                 [&locale](const CorpusCase& corpusCase) { return corpusCase.locale == locale; });
    // A few hundred process starts one after another take long; a few run side by side.
    const int parallel = std::clamp(QThread::idealThreadCount(), 2, 8);
    QElapsedTimer timer;
    timer.start();

    QStringList mismatches;
    std::deque<RunningCase> running;
    qsizetype next = 0;
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && std::ssize(running) < parallel) {
            const CorpusCase& corpusCase = cases.at(next);
            RunningCase started{next++, std::make_unique<CliWorkspace>(),
                                std::make_unique<QProcess>()};
            QStringList arguments;
            for (const QString& argument : corpusCase.arguments) {
                arguments << (argument == kOutPlaceholder      ? started.workspace->card()
                              : argument == kConfigPlaceholder ? started.workspace->config()
                                                               : argument);
            }
            started.process->setProcessEnvironment(
                started.workspace->environment(corpusCase.locale));
            started.process->start(QStringLiteral(VELLTARN_CLI_PATH), arguments);
            running.push_back(std::move(started));
        }

        RunningCase finished = std::move(running.front());
        running.pop_front();
        const CorpusCase& corpusCase = cases.at(finished.index);
        QProcess& process = *finished.process;
        const QString name = corpusCase.fileName;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            mismatches << name + QStringLiteral(": did not finish");
            continue;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            // One arg() call for both, so a "%1" in the tool's message stays as it is.
            mismatches << name +
                              QStringLiteral(": exit %1: %2")
                                  .arg(QString::number(process.exitCode()),
                                       QString::fromUtf8(process.readAllStandardError()).trimmed());
            continue;
        }
        const QString written =
            QStringLiteral("card/") + writtenFileName(corpusCase.arguments.first());
        if (!QFile::exists(finished.workspace->path(written))) {
            mismatches << name + QStringLiteral(": no ") + written;
            continue;
        }
        QFile expectedFile(kCorpusFolder + QLatin1Char('/') + name);
        if (!expectedFile.open(QIODevice::ReadOnly)) {
            mismatches << name + QStringLiteral(": corpus file missing");
            continue;
        }
        const QByteArray expected = expectedFile.readAll();
        const QByteArray actual = finished.workspace->readFile(written);
        if (actual != expected)
            mismatches << name + QStringLiteral(": ") + describeDifference(actual, expected);
    }

    qInfo("%lld corpus cases in %lld ms, %d at a time", qlonglong(cases.size()),
          qlonglong(timer.elapsed()), parallel);
    if (!mismatches.isEmpty()) {
        QFAIL(qPrintable(QStringLiteral("%1 of %2 cases differ from the corpus:\n  ")
                             .arg(mismatches.size())
                             .arg(cases.size()) +
                         mismatches.join(QStringLiteral("\n  "))));
    }
}

// A regenerated corpus that lost a model or a module would still pass the replay; this keeps
// the promise of the corpus: every model's camera file and its Default file, and a file of
// each module the model has.
void TestCorpus::corpusCoversEveryModelAndModule() {
    CliWorkspace workspace;
    const CliResult listing = workspace.run({QStringLiteral("models"), QStringLiteral("--json"),
                                             QStringLiteral("--config"), workspace.config()});
    QCOMPARE(listing.exitCode, 0);
    const QJsonArray models = QJsonDocument::fromJson(listing.out.toUtf8()).array();
    QCOMPARE(models.size(), 19);

    // File names are NNNN-COMMAND-mMODEL.dat.
    static const QRegularExpression namePattern(
        QStringLiteral("^\\d{4}-(menu|mms|smtp)-m(\\d\\d)\\.dat$"));
    QSet<QString> covered;
    for (const CorpusCase& corpusCase : m_cases) {
        const QRegularExpressionMatch match = namePattern.match(corpusCase.fileName);
        QVERIFY2(match.hasMatch(), qPrintable(corpusCase.fileName));
        QString coverage =
            match.captured(1) + QLatin1Char(' ') + QString::number(match.captured(2).toInt());
        if (corpusCase.arguments.contains(QStringLiteral("--factory")))
            coverage += QStringLiteral(" factory");
        covered.insert(coverage);
    }

    QStringList missing;
    for (const QJsonValue& value : models) {
        const QJsonObject model = value.toObject();
        const QString number = QString::number(model.value(QStringLiteral("number")).toInt());
        QStringList expected{QStringLiteral("menu ") + number,
                             QStringLiteral("menu ") + number + QStringLiteral(" factory")};
        if (!model.value(QStringLiteral("mms")).isNull())
            expected << QStringLiteral("mms ") + number;
        if (!model.value(QStringLiteral("smtp")).isNull())
            expected << QStringLiteral("smtp ") + number;
        for (const QString& coverage : std::as_const(expected)) {
            if (!covered.contains(coverage))
                missing << coverage;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no corpus case for: ") +
                                           missing.join(QStringLiteral(", "))));
}

// A file left over from an earlier corpus would never be compared and only mislead.
void TestCorpus::everyCorpusFileIsInTheManifest() {
    QSet<QString> listed;
    for (const CorpusCase& corpusCase : std::as_const(m_cases))
        listed.insert(corpusCase.fileName);
    const QStringList present =
        QDir(kCorpusFolder).entryList({QStringLiteral("*.dat")}, QDir::Files);
    QStringList unlisted;
    for (const QString& fileName : present) {
        if (!listed.contains(fileName))
            unlisted << fileName;
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QStringLiteral(", "))));
    QCOMPARE(present.size(), m_cases.size());
}

QTEST_GUILESS_MAIN(TestCorpus)
#include "test_corpus.moc"
