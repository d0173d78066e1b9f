// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"

#include <QDialog>

// The About box: the program icon, a notice line, the maker's web address and an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    AboutDialog(const PreferenceStore& preferences, QWidget* parent = nullptr);
};
