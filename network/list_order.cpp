// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/list_order.h"

#include "common/language_locale.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

QList<int> alphabeticalOrder(const QStringList& names, int language) {
    QList<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator(languageLocale(language));
    // The indexes are sorted, not the names: for "b", "a" the result is 1, 0, so row 0 shows entry
    // 1.
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        return collator.compare(names.at(left), names.at(right)) < 0;
    });
    return order;
}
