// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PreferenceStore;
class QWidget;

// Where profiles are opened from and saved to, behind an interface so that tests can answer
// for the file browser.
class ProfileFileChooser {
  public:
    virtual ~ProfileFileChooser() = default;
    // The profile to open, or an empty text when the user cancelled.
    virtual QString openPath(QWidget* parent) = 0;
    // The file to save a profile in, or an empty text when the user cancelled.
    // `withPasswords`: the profile will hold passwords as plain text.
    virtual QString savePath(QWidget* parent, bool withPasswords) = 0;
};

// The platform's file browser, showing JSON files; it opens in the folder used last, in this
// run or an earlier one.
class ProfileFileDialogChooser : public ProfileFileChooser {
  public:
    // `store` keeps the folder between runs and must outlive the chooser.
    explicit ProfileFileDialogChooser(PreferenceStore& store);
    QString openPath(QWidget* parent) override;
    QString savePath(QWidget* parent, bool withPasswords) override;

  private:
    QString choose(QWidget* parent, bool saving, const char* titleKey);

    PreferenceStore& m_store;
};
