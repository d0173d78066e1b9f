// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

// The order the country and operator lists show their entries in: alphabetical by the rules of
// interface language 1..15, so that a name is where its reader looks for it and typing its first
// letters finds it. The positions given back are the entries' indexes in `names`: the directory
// indexes, which are what the card files hold, whatever the order shown. Equal names keep their
// directory order.
QList<int> alphabeticalOrder(const QStringList& names, int language);
