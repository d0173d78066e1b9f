// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Which settings dialog the user asked for when the main window closed.
enum class SetupChoice { None, Camera, Mms, Smtp };

// The main window: language and model, the three set-up buttons, the update link, the
// program version and the "?" button that, like F1, opens the About box. Its state lives in the
// process-wide values; it only shows and changes them.
class MainWindow : public QDialog {
    Q_OBJECT
  public:
    explicit MainWindow(const Services& services, QWidget* parent = nullptr);

    SetupChoice choice() const { return m_choice; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void showEvent(QShowEvent* event) override;
#endif

  private:
    void fillTexts();
    void fillLanguageList();
    void updateButtons();
    void onLanguageChosen(int position);
    void onModelChosen(int position);
    void finishWith(SetupChoice choice);
    void openUpdatePage();
    void showAbout();

    Services m_services;
    SetupChoice m_choice = SetupChoice::None;
    QLabel* m_version;
    QLabel* m_languageLabel;
    QLabel* m_modelLabel;
    QComboBox* m_languages;
    QComboBox* m_models;
    QPushButton* m_camera;
    QPushButton* m_mms;
    QPushButton* m_smtp;
    QPushButton* m_update;
    QPushButton* m_about;
};
