// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "common/named_value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Country and operator of the MMS and e-mail dialogs. In Auto mode they are chosen from the
// operator directory and the directory gives the network values; in Manual mode both lists
// hold only "Other" and the user types the values instead.

struct NetworkChoice {
    QString countryText; // as given: English name or index, empty when not given
    QString operatorText;
};

// Manual mode: refuses a country or operator, which that mode does not offer.
std::optional<Message> refuseDirectoryChoice(const NetworkChoice& choice, const QString& typedKeys);

// Auto mode: looks up country and operator (keeping `country` and `operatorIndex` when not
// given) and
// refuses values the directory would overwrite.
std::optional<Message>
resolveDirectoryChoice(const NetworkChoice& choice, const QStringList& countries,
                       const std::function<QStringList(int country)>& operatorsOf, int& country,
                       int& operatorIndex, const QList<NamedValue>& directoryValues);
