// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a Qt program that shows one empty dialog and ends
// as soon as it is shown.

#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
