// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of cli_startup: a QtCore program that only starts and exits, so that the
// benchmark can tell the tool's own cost from what any Qt program pays to start.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return 0;
}
