// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace keelmark::gui::test {

namespace {

/// Whether `widget` is a part of another control rather than a control of its own.
bool IsPartOfAControl(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QTabBar*>(up)
            || qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QAbstractItemView*>(up))
            return true;
    }
    return qobject_cast<const QHeaderView*>(widget) != nullptr;
}

bool IsControl(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().isEmpty() && !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget);
}

} // namespace

NameWalk WalkAccessibleNames(QWidget* root)
{
    NameWalk walk;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || !IsControl(widget) || IsPartOfAControl(widget, root))
            continue;
        ++walk.controls;
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        // A push button that shows its text is read by it; a picture button's text is the
        // name of its pictures, which no one should hear.
        const bool readByItsText = button && !qobject_cast<const CMyBitmapButton*>(button)
                                   && !QString(button->text()).remove(u'&').trimmed().isEmpty();
        if (widget->accessibleName().trimmed().isEmpty() && !readByItsText) {
            walk.unnamed << QStringLiteral("%1 %2 '%3'")
                                .arg(QString::fromLatin1(widget->metaObject()->className()))
                                .arg(ControlIdOf(widget))
                                .arg(button ? button->text() : QString());
        }
    }
    return walk;
}

} // namespace keelmark::gui::test
