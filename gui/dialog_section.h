// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/data_exchange.h"

#include <QWidget>

// A part of a settings dialog: the camera, MMS and e-mail dialogs are each a column of these.
// A section builds its own controls in reading order (also the Tab order), binds its fields to
// the dialog's values through the data exchange, fills its texts and lists in the interface
// language, shows the form's list selections and locks its own fields. Its field rules run on
// the user's edits only; what a rule changes in other sections goes through the dialog.
class DialogSection : public QWidget {
    Q_OBJECT
  public:
    DialogSection(QWidget* parent, DataExchange& exchange);

    // Labels, screen-reader names and lists, in the interface language.
    virtual void fillTexts() = 0;
    // Shows the form's list selections after the form was replaced as a whole (a file loaded, a
    // profile opened, Default), and the fields outside the data exchange; the other fields show
    // its values through the data exchange.
    virtual void showSelections() {}
    // Locks what the form's values lock.
    virtual void updateLocks() {}

  protected:
    DataExchange& exchange() const { return m_exchange; }

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }
    // The selection of list `id`; -1 when it has none.
    int selection(int id) const;
    void select(int id, int index) const;

  private:
    DataExchange& m_exchange;
};
