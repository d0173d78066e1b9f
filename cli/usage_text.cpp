#include "cli/usage_text.h"

#include "cli/camera_keys.h"
#include "cli/mms_keys.h"
#include "cli/smtp_keys.h"

#include <QStringList>
#include <functional>

namespace {
const QString kCommands = QStringLiteral(
    "  velltarn menu  --model M --out DIR [--factory] [--clock YYYY-MM-DDTHH:MM:SS]\n"
    "                 [--language L] [--tv-mode T] [--settings FILE.json] [--set KEY=VALUE]...\n"
    "  velltarn mms   --model M --out DIR [--language L] [--tv-mode T]\n"
    "                 [--settings FILE.json] [--set KEY=VALUE]...\n"
    "  velltarn smtp  --model M --out DIR [--language L] [--settings FILE.json]\n"
    "                 [--set KEY=VALUE]...\n"
    "  velltarn inspect PATH... [--model M] [--json] [--show-secrets]\n"
    "  velltarn models [--json]\n"
    "  velltarn operators (--mms | --gprs) [--language L] [--json] [--show-secrets]\n"
    "  velltarn cards [--json | --paths]\n"
    "  velltarn --version | --help | COMMAND --help\n");

const QString kCommonOptions = QStringLiteral(
    "DIR: the card folder; \"card\" means the one card in the card readers (a folder named\n"
    "card is ./card). M: model number 1..19 or its name (\"Vel C140MG\"). L: camera language\n"
    "1..15 (1 Chinese, 2 English, 3 German, ...). T: display-mode value. Language and\n"
    "display mode default to the stored preferences of the set-up program; --config FILE\n"
    "uses the preferences in that INI file instead. --eject: once the file is written, eject\n"
    "the card in DIR (one `velltarn cards` lists) so it can be removed; exit code 6 when the\n"
    "file was written but the card could not be ejected.\n");

const QString kExitCodes = QStringLiteral(
    "Exit codes: 0 written, 1 the dialog's Generate check refused the values (its message\n"
    "on stderr), 2 usage error, 3 the file could not be written, 4 inspect found an\n"
    "invalid file. On 1, 2 and 3 nothing in DIR is created or changed.\n");

QString modelRanges(const QList<int>& models) {
    QStringList parts;
    for (qsizetype first = 0; first < models.size();) {
        qsizetype last = first;
        while (last + 1 < models.size() && models[last + 1] == models[last] + 1)
            ++last;
        parts << (first == last ? QString::number(models[first])
                                : QStringLiteral("%1-%2").arg(models[first]).arg(models[last]));
        first = last + 1;
    }
    return parts.join(QLatin1Char(','));
}

// One line per key: its values and, when not every model with the module offers it, which do.
template <typename Draft>
QString keyList(const QList<SettingKey<Draft>>& keys, const std::function<bool(int)>& hasModule,
                const std::function<Draft(int)>& draftFor) {
    QList<int> withModule;
    for (int model = 1; model <= kModelCount; ++model) {
        if (hasModule(model))
            withModule << model;
    }
    QString text;
    for (const auto& key : keys) {
        QList<int> offering;
        for (int model : withModule) {
            if (key.offered(draftFor(model)))
                offering << model;
        }
        QString line = QStringLiteral("  %1 %2").arg(key.name, -26).arg(key.valueHint);
        if (offering != withModule)
            line +=
                QStringLiteral("  [%1 %2]")
                    .arg(offering.size() == 1 ? QStringLiteral("model") : QStringLiteral("models"),
                         modelRanges(offering));
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString cameraKeyList() {
    return keyList<CameraDraft>(
        cameraKeys(), [](int) { return true; },
        [](int model) {
            return CameraDraft{cameraLayoutForModel(model), {}};
        });
}

QString mmsKeyList() {
    return keyList<MmsDraft>(
        mmsKeys(), [](int model) { return modelInfo(model).mmsEnabled; },
        [](int model) {
            return MmsDraft{modelInfo(model).mms, model, {}, {}};
        });
}

QString smtpKeyList() {
    return keyList<SmtpDraft>(
        smtpKeys(), [](int model) { return modelInfo(model).smtpEnabled; },
        [](int model) {
            return SmtpDraft{modelInfo(model).smtp, {}, {}};
        });
}
} // namespace

QString generalUsage() {
    return QStringLiteral("Writes the settings files of Vell Tarn trail cameras (menu.dat, "
                          "setup.dat, smtp.dat)\nand reads them back.\n\n") +
           kCommands + QLatin1Char('\n') + kCommonOptions + QLatin1Char('\n') + kExitCodes;
}

QString commandUsage(const QString& command) {
    const QString settings = QStringLiteral(
        "--settings FILE.json holds one object of KEY: VALUE and is applied before --set.\n"
        "Values are the English texts of the dialog's lists, without regard to case.\n");
    if (command == QLatin1String("menu"))
        return QStringLiteral("velltarn menu: writes menu.dat as the model's camera dialog does "
                              "on Generate,\nor with --factory as its Default button does.\n\n") +
               kCommands + QLatin1Char('\n') + kCommonOptions + settings +
               QStringLiteral("\nKeys:\n") + cameraKeyList() + QLatin1Char('\n') + kExitCodes;
    if (command == QLatin1String("mms"))
        return QStringLiteral("velltarn mms: writes setup.dat as the model's MMS dialog does on "
                              "Generate.\n\n") +
               kCommands + QLatin1Char('\n') + kCommonOptions + settings +
               QStringLiteral("\nKeys:\n") + mmsKeyList() + QLatin1Char('\n') + kExitCodes;
    if (command == QLatin1String("smtp"))
        return QStringLiteral("velltarn smtp: writes smtp.dat as the model's e-mail dialog does "
                              "on Generate.\n\n") +
               kCommands + QLatin1Char('\n') + kCommonOptions + settings +
               QStringLiteral("\nKeys:\n") + smtpKeyList() + QLatin1Char('\n') + kExitCodes;
    if (command == QLatin1String("inspect"))
        return QStringLiteral(
                   "velltarn inspect: reads menu.dat, setup.dat and smtp.dat back (a folder means\n"
                   "those files in it), tests their checksums and shows every field. --model "
                   "names the\nlist positions that depend on the model; --json prints one JSON "
                   "object per file\nand line; passwords are masked unless --show-secrets.\n"
                   "Exit code 0 when every file is valid, 4 otherwise.\n\n") +
               kCommands;
    if (command == QLatin1String("operators"))
        return QStringLiteral("velltarn operators: the countries and operators of the MMS "
                              "(--mms) or e-mail (--gprs)\ndialogs, with the values Auto mode "
                              "writes. Names in language L; passwords are\nmasked unless "
                              "--show-secrets.\n\n") +
               kCommands;
    if (command == QLatin1String("cards"))
        return QStringLiteral(
                   "velltarn cards: the memory cards in the computer's card readers: FAT-formatted "
                   "or\nremovable, mounted and writable. One line per card with its folder and the "
                   "name a\nfile manager shows; \"no card found\" when there is none (exit code 0 "
                   "either way).\n--json prints an array of {path, name, label, bytes}; --paths "
                   "only the folders, one\nper line, and nothing when there is no card. When "
                   "exactly one card is present,\n--out card writes to it.\n\n") +
               kCommands;
    return QStringLiteral("velltarn models: the models, their dialogs and image and video "
                          "sizes.\n\n") +
           kCommands;
}

QString versionText() {
    return QStringLiteral("velltarn %1.%2.%3.%4")
        .arg(VELLTARN_VERSION_MAJOR)
        .arg(VELLTARN_VERSION_MINOR)
        .arg(VELLTARN_VERSION_PATCH)
        .arg(VELLTARN_VERSION_TWEAK);
}
