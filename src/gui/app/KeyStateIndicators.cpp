// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/KeyStateIndicators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace keelmark::gui {

namespace {

QLabel* MakeIndicator(QStatusBar* statusBar, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, statusBar);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("CAPS")) + 10);
    label->setEnabled(false);
    statusBar->addPermanentWidget(label);
    return label;
}

} // namespace

KeyStateIndicators::KeyStateIndicators(QStatusBar* statusBar)
    : QObject(statusBar)
    , m_caps(MakeIndicator(statusBar, QStringLiteral("CAPS"), tr("CAPS")))
    , m_num(MakeIndicator(statusBar, QStringLiteral("NUM"), tr("NUM")))
    , m_overwrite(MakeIndicator(statusBar, QStringLiteral("OVR"), tr("OVR")))
{
    qApp->installEventFilter(this);
}

bool KeyStateIndicators::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event of the program: anything but a key press leaves at once.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // Key presses reach the application filter once per receiver in the parent chain;
    // only the first delivery (to the focus widget) counts.
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver)
        receiver = QApplication::activeWindow();
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == receiver && !key->isAutoRepeat()) {
        switch (key->key()) {
        case Qt::Key_CapsLock: Flip(m_caps); break;
        case Qt::Key_NumLock: Flip(m_num); break;
        case Qt::Key_Insert:
            if (key->modifiers() == Qt::NoModifier)
                Flip(m_overwrite);
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyStateIndicators::Flip(QLabel* indicator)
{
    indicator->setEnabled(!indicator->isEnabled());
}

} // namespace keelmark::gui
