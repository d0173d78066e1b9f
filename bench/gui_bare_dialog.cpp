// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a Qt program that shows one empty dialog and ends
// when the dialog is closed (gui_startup closes it from outside, as it does the program's).

#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
