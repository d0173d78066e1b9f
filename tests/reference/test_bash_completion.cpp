// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion, run by bash itself the way bash-completion tests a completion: the script
// is sourced, COMP_WORDS and COMP_CWORD are set as readline sets them for the line typed so far,
// the completion function is called and COMPREPLY is read back.

#include "cli/usage_text.h"
#include "fixtures/cli_runner.h"
#include "reference/reference_files.h"

#include <QObject>
#include <QTest>

namespace {
// The completions bash offers with the cursor at the end of `words` (the last one is the word
// being typed).
QStringList complete(const QStringList& words) {
    QProcess bash;
    // The word after the -c script becomes $0, so "bash" fills that slot, the completion script is
    // $1 and, after the shift, `words` are "$@". As separate arguments they escape a second round
    // of shell quoting, and a word such as `"Vel C1` reaches COMP_WORDS with its quote still open.
    // For {"velltarn", "m"}, COMP_CWORD is 2 - 1 = 1, the index of "m".
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"),
                           QStringLiteral("-c"),
                           QStringLiteral("source \"$1\" || exit 9; shift; COMP_WORDS=(\"$@\"); "
                                          "COMP_CWORD=$(($# - 1)); COMPREPLY=(); _velltarn; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\""),
                           QStringLiteral("bash"), referenceFile(QStringLiteral("velltarn.bash"))} +
                   words);
    // A bash that cannot start, runs over 30 seconds or exits nonzero, such as with the 9 of a
    // failed source, yields one made-up reply carrying stderr. The comparison in completes() then
    // shows the reason instead of an unexplained empty list.
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
        return {QStringLiteral("<bash failed: %1>")
                    .arg(QString::fromUtf8(bash.readAllStandardError()))};
    QStringList replies = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'));
    // printf prints a lone newline when COMPREPLY is empty and ends each reply with one, so the
    // split leaves empty strings behind. Without them "nothing offered" is an empty list, as the
    // row on the C140MG expects.
    replies.removeAll(QString());
    return replies;
}
} // namespace

// QTest runs a test slot once for each row of the slot with the same name plus `_data`.
// completes() compares fixed lines with fixed replies, while setKeysFollowTheModel() has no
// expected list and takes the tool's own answers as the measure.
class TestBashCompletion : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void completes_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("model name in an open quote")
            << QStringList{"velltarn", "menu", "--model", "\"Vel C1"}
            << QStringList{"Vel C140M", "Vel C140MG", "Vel C140M PLUS", "Vel C140MG PLUS"};
        QTest::newRow("model name, blanks escaped")
            << QStringList{"velltarn", "mms", "--model", "Vel\\ A2"} << QStringList{"Vel\\ A270"};
        QTest::newRow("short model name, any case")
            << QStringList{"velltarn", "menu", "--model", "c140m"}
            << QStringList{"C140M", "C140MG", "C140M\\ PLUS", "C140MG\\ PLUS"};
        // Numbers complete as text prefixes: "1" offers 1 itself and 10 to 19, but not 2 to 9.
        QTest::newRow("model number")
            << QStringList{"velltarn", "menu", "--model", "1"}
            << QStringList{"1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};
        QTest::newRow("commands") << QStringList{"velltarn", "m"}
                                  << QStringList{"menu", "mms", "models"};
        QTest::newRow("options of inspect")
            << QStringList{"velltarn", "inspect", "--c"} << QStringList{"--compact", "--config"};
        // Keys come with their "=" attached, ready for the value. This row and the next give the
        // same model by full and by short name and expect the same keys, so the script has to
        // resolve both spellings.
        QTest::newRow("keys of the A270's camera dialog, by name")
            << QStringList{"velltarn", "menu", "--model", "\"Vel A270\"", "--set", "wi"}
            << QStringList{"wireless-password-switch=", "wireless-password="};
        QTest::newRow("keys of the A270's camera dialog, by short name")
            << QStringList{"velltarn", "menu", "--model", "a270", "--set", "wi"}
            << QStringList{"wireless-password-switch=", "wireless-password="};
        QTest::newRow("keys the C140MG lacks are not offered")
            << QStringList{"velltarn", "menu", "--model", "4", "--set", "wi"} << QStringList{};
        // readline breaks words at "=", so `mode=c` arrives as three words and the reply is the
        // value alone. In the next row the "=" is still inside the word, and the reply then has to
        // repeat `mode=`.
        QTest::newRow("a list key's values after =")
            << QStringList{"velltarn", "menu", "--set", "mode", "=", "c"}
            << QStringList{"Camera", "Camera+Video"};
        QTest::newRow("values with = kept in the word")
            << QStringList{"velltarn", "smtp", "--set", "mode=a"} << QStringList{"mode=auto"};
        QTest::newRow("language") << QStringList{"velltarn", "operators", "--language", "1"}
                                  << QStringList{"1", "10", "11", "12", "13", "14", "15"};
        QTest::newRow("help topics") << QStringList{"velltarn", "help", "s"} << QStringList{"smtp"};
    }

    void completes() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        QCOMPARE(complete(words), expected);
    }

    // `--set <TAB>` offers exactly the keys the command accepts for the model on the line: every
    // key of the table is either offered, or refused by the tool as one the model's dialog lacks.
    void setKeysFollowTheModel_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("model");
        QTest::newRow("menu, Vel B140M") << "menu"
                                         << "1";
        QTest::newRow("menu, Vel A270") << "menu"
                                        << "14";
        QTest::newRow("mms, Vel B140M") << "mms"
                                        << "1";
        QTest::newRow("smtp, Vel C140MG") << "smtp"
                                          << "4";
    }

    void setKeysFollowTheModel() {
        QFETCH(QString, command);
        QFETCH(QString, model);
        // The empty last word stands for a cursor after a blank. It gives the script no prefix to
        // filter by, so the reply is the full set of keys for this model.
        const QStringList offered =
            complete({QStringLiteral("velltarn"), command, QStringLiteral("--model"), model,
                      QStringLiteral("--set"), QString()});
        QVERIFY(!offered.isEmpty());
        CliWorkspace workspace;
        for (const KeyHelp& key : keyTable(command)) {
            const CliResult result =
                workspace.run({command, QStringLiteral("--model"), model, QStringLiteral("--out"),
                               workspace.card(), QStringLiteral("--config"), workspace.config(),
                               QStringLiteral("--set"), key.name + QStringLiteral("=\x01")});
            // Only this one message counts as a refusal of the key. An error about anything else,
            // such as the value \x01, still means that the model's dialog has the key.
            const bool accepted = !result.err.contains(QStringLiteral("has no such setting"));
            // The equality fails in both directions: when an accepted key is not offered and when
            // a refused one is. Offered words end in "=", so the key `mode` is looked up as
            // `mode=`.
            QVERIFY2(offered.contains(key.name + QLatin1Char('=')) == accepted,
                     qPrintable(key.name + QStringLiteral(": ") + result.err));
        }
    }
};

// This main creates only a QCoreApplication, which is enough for QProcess, so the test needs no
// display.
QTEST_GUILESS_MAIN(TestBashCompletion)
#include "test_bash_completion.moc"
