// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"

#include <QElapsedTimer>

// Country and operator of the operator directory. In Auto mode they choose the network values
// Generate writes; in Manual mode each list holds the single entry "Other". The directory's
// lists are shown in the interface language's alphabetical order, so that typing a name on a
// list finds it; each entry keeps its directory index, which is what the files hold.
class NetworkChoiceSection : public FormSection {
    Q_OBJECT
  public:
    struct Ids {
        int countryLabel;
        int country;
        int operatorLabel;
        int operatorList;
    };
    // The rows this section shows and the mode that decides what it lists.
    struct Fields {
        FieldBinding mode;
        FieldBinding country;
        FieldBinding network; // the operator
    };
    NetworkChoiceSection(QWidget* parent, const Context& context, Ids ids, const Fields& fields);
    void fillTexts() override;
    // The directory's lists in Auto mode, "Other" in Manual mode.
    void showSelections() override;

    // The directory's countries with the form's country chosen, and that country's operators.
    void showDirectory();
    void showOther();

  protected:
    // A blank typed while a name is being typed on a list goes on with the name ("United
    // States") instead of opening the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Fills list `listId` with the entries of `field`, alphabetically, the form's one chosen.
    void showAlphabetically(int listId, const FieldBinding& field) const;
    // The directory index of the entry at `position` of list `listId`.
    int indexAt(int listId, int position) const;
    void onCountryChosen(int position);
    bool manual() const;

    Ids m_ids;
    Fields m_fields;
    QElapsedTimer m_typing; // since the last letter typed on a list
};
