// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_help.h"

QString setupSummary() {
    return QStringLiteral("set up Vell Tarn trail cameras through their SD card");
}

QString setupHelpText() {
    return QStringLiteral(
        "Usage: velltarn-setup [--help | --version]\n"
        "\n"
        "Vell Tarn Setup writes the settings files of Vell Tarn trail cameras. Pick the\n"
        "language and the camera model in the main window, press Camera Setup, MMS Setup or\n"
        "SMTP Setup, fill in the settings that model understands and press Generate: the\n"
        "camera settings (menu.dat), MMS sending (setup.dat) or e-mail sending (smtp.dat) are\n"
        "written into the root folder of the SD card. F1 opens the About box.\n"
        "\n"
        "Options:\n"
        "  -h, --help     print this help and exit\n"
        "  -V, --version  print the version and exit\n"
        "Qt's own options, such as -platform NAME, are taken as well.\n"
        "\n"
        "The preferences are kept in ~/.config/velltarn/velltarn-setup.ini. The command-line\n"
        "tool velltarn writes and inspects the same files without a window: velltarn --help.\n");
}

QString setupVersionText() {
    return QStringLiteral("velltarn-setup %1.%2.%3.%4")
        .arg(VELLTARN_VERSION_MAJOR)
        .arg(VELLTARN_VERSION_MINOR)
        .arg(VELLTARN_VERSION_PATCH)
        .arg(VELLTARN_VERSION_TWEAK);
}

// The first match decides, so "-V --help" prints the version. The list is expected without the
// program name, as main() passes it.
std::optional<QString> setupInformationAnswer(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // By convention "--" ends the options, so in "-- --help" the second word is not taken as a
        // request for help.
        if (argument == QLatin1String("--"))
            break;
        // Whole words are compared, case included: "-h" matches, but "-hV" and "--HELP" do not.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("-help"))
            return setupHelpText();
        if (argument == QLatin1String("-V") || argument == QLatin1String("--version") ||
            argument == QLatin1String("-version"))
            return setupVersionText() + QLatin1Char('\n');
    }
    return std::nullopt;
}
