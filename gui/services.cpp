// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services.h"

#include "common/session.h"
#include "common/text_table.h"
#include "gui/program_icon.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// Shows message boxes and reaches the desktop's folder browser, URL handler and beep. Each box
// starts in makeMessageBox(), which sets its look, modality and OK button and gives ownership to
// the caller; the sink's methods then add details or buttons and run it with exec(), which blocks
// until the user answers. The language is read from the session for each box, so a change of
// language shows in the next one.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text, int language) {
    auto box = std::make_unique<QMessageBox>(parent ? parent->window() : nullptr);
    // Only the window it speaks for waits for the answer.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->setWindowTitle(QString::fromLatin1(kProgramCaption));
    box->setWindowIcon(programIcon());
    box->setIconPixmap(programIcon().pixmap(32, 32));
    // Messages quote folder and file names as typed; one that looks like markup must show as
    // it is, not as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // The standard button's own text would follow Qt's translation, which need not be in
    // `language`.
    box->button(QMessageBox::Ok)->setText(localText(QStringLiteral("common.ok"), language));
    return box;
}

void MessageBoxSink::show(QWidget* parent, const QString& text) {
    // The temporary owner lives until the end of this statement, so the box is deleted only after
    // exec() returns.
    makeMessageBox(parent, text, m_session.language)->exec();
}

bool MessageBoxSink::confirm(QWidget* parent, const QString& question, const QString& action) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, question, m_session.language);
    // Replaces the program icon that makeMessageBox() put in the box.
    box->setIcon(QMessageBox::Question);
    // Removes the OK button from makeMessageBox(), leaving the action and Cancel as the only
    // answers.
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* confirmed = box->addButton(action, QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(
        localText(QStringLiteral("common.cancel"), m_session.language), QMessageBox::RejectRole);
    // A question that changes the camera is never answered by a stray Enter.
    box->setDefaultButton(cancel);
    // Escape and closing the box count as Cancel, so the comparison below gives false for them.
    box->setEscapeButton(cancel);
    box->exec();
    return box->clickedButton() == confirmed;
}

void MessageBoxSink::show(QWidget* parent, const QString& text, const QString& detail) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, m_session.language);
    box->setInformativeText(detail);
    box->exec();
}

// Unlike confirm(), this keeps the OK button and makes it both default and escape: Enter, Escape
// or closing the box declines the offer and returns false.
bool MessageBoxSink::offer(QWidget* parent, const QString& text, const QString& detail,
                           const QString& action) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, text, m_session.language);
    box->setInformativeText(detail);
    QPushButton* offered = box->addButton(action, QMessageBox::ActionRole);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->exec();
    return box->clickedButton() == offered;
}

// The result is an empty text when the user cancels.
QString FolderDialogChooser::choose(QWidget* parent, const QString& current) {
    return QFileDialog::getExistingDirectory(parent, QString(), current);
}

void DesktopUrlOpener::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void PlatformBeeper::beep() {
    QApplication::beep();
}
