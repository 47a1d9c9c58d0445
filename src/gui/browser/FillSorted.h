// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace keelmark::gui {

/// Fills a sorted box with `texts` in its case-insensitive order; equal texts stay
/// separate entries in the order given.
inline void FillSorted(QComboBox* box, QStringList texts)
{
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->addItems(texts);
}

} // namespace keelmark::gui
