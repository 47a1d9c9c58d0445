// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "pages/FieldWidth.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace keelmark::gui {

void FitFieldToChars(QWidget* field, int characters)
{
    const QFontMetrics metrics(field->font());
    int width = metrics.horizontalAdvance(QLatin1Char('0')) * characters;
    // The frame, the text margins and, for a drop-down, its arrow.
    width += 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) + 8;
    if (qobject_cast<QComboBox*>(field))
        width += field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
    field->setMaximumWidth(width);
    field->setMinimumWidth(width);
}

} // namespace keelmark::gui
