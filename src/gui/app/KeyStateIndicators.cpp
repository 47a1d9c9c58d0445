// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "app/KeyStateIndicators.h"

#include <QApplication>
#include <QGuiApplication>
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

std::optional<KeyStateIndicators::LockState> KeyStateIndicators::LockStateOf(const QKeyEvent& event,
                                                                            const QString& platform)
{
    // The native modifiers hold the keyboard state of the windowing system's key event:
    // X11's state mask (Lock, and Mod2 for Num Lock) and the Windows key mapper's lock
    // flags.
    quint32 capsBit = 0;
    quint32 numBit = 0;
    if (platform == QLatin1String("xcb")) {
        capsBit = 0x2;
        numBit = 0x10;
    } else if (platform == QLatin1String("windows")) {
        capsBit = 0x100;
        numBit = 0x200;
    } else {
        return std::nullopt;
    }
    const bool lockKey = event.key() == Qt::Key_CapsLock || event.key() == Qt::Key_NumLock;
    // The release of a lock key may still carry the lock it is about to clear.
    if (lockKey && event.type() == QEvent::KeyRelease)
        return std::nullopt;
    const quint32 native = event.nativeModifiers();
    LockState state{(native & capsBit) != 0, (native & numBit) != 0};
    // X11 reports the state before the event: a press of a lock key turns it over.
    if (platform == QLatin1String("xcb") && event.type() == QEvent::KeyPress) {
        if (event.key() == Qt::Key_CapsLock)
            state.capsLock = !state.capsLock;
        else if (event.key() == Qt::Key_NumLock)
            state.numLock = !state.numLock;
    }
    return state;
}

bool KeyStateIndicators::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event of the program: anything but a key event leaves at once.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Key events reach the application filter once per receiver in the parent chain;
    // only the first delivery (to the focus widget) counts.
    QWidget* receiver = QApplication::focusWidget();
    if (!receiver)
        receiver = QApplication::activeWindow();
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched != receiver)
        return QObject::eventFilter(watched, event);
    if (const std::optional<LockState> locks = LockStateOf(*key, QGuiApplication::platformName())) {
        m_caps->setEnabled(locks->capsLock);
        m_num->setEnabled(locks->numLock);
    } else if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_CapsLock)
            Flip(m_caps);
        else if (key->key() == Qt::Key_NumLock)
            Flip(m_num);
    }
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && key->key() == Qt::Key_Insert &&
        key->modifiers() == Qt::NoModifier)
        Flip(m_overwrite);
    return QObject::eventFilter(watched, event);
}

void KeyStateIndicators::Flip(QLabel* indicator)
{
    indicator->setEnabled(!indicator->isEnabled());
}

} // namespace keelmark::gui
