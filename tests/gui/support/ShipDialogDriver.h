// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// What a user does in the Add New Ship dialog, which runs modally inside the command that
// opens it: the answer is given from the dialog's own event loop.

#include "EditorHarness.h"

#include "browser/CAddShipDlg.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace keelmark::gui::test {

/// Race indexes of the race table.
enum RaceIndex {
    kFederation = 1,
    kKlingon = 2,
    kRomulan = 3,
    kGorn = 4,
    kOrion = 7,
    kNeutral = 8,
    kMonster = 9,
    kOrionKorgath = 15,
    kOrionWyldeFire = 19,
};

/// The user's answer to the dialog.
struct AddShipAnswer {
    int race = 0;           ///< race index whose button is clicked; 0 clicks none
    QString className;      ///< typed into the class edit
    bool accept = true;     ///< OK, or Cancel
};

/// What the dialog showed when it opened.
struct AddShipSeen {
    bool opened = false;
    QString race;           ///< the race chosen when it opened
    QString prefix;         ///< the prefix shown then
    QList<int> pressed;     ///< race indexes whose buttons were down
    QString prefixAfter;    ///< the prefix shown after the answer's race was clicked
};

/// Runs `command`, which is to open the Add New Ship dialog, and answers it. `inspect`
/// sees the dialog once the answer is filled in, before OK or Cancel.
inline AddShipSeen RunAddShipDialog(const AddShipAnswer& answer, const std::function<void()>& command,
                                    const std::function<void(CAddShipDlg&)>& inspect = {})
{
    AddShipSeen seen;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CAddShipDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.race = dialog->Race();
        seen.prefix = findControl<QLabel>(dialog, CAddShipDlg::kPrefixStatic)->text();
        for (int index = 1; index <= CAddShipDlg::kRaceButtonCount; ++index) {
            if (dialog->RaceButton(index)->IsSelected())
                seen.pressed.append(index);
        }
        if (answer.race > 0)
            QTest::mouseClick(dialog->RaceButton(answer.race), Qt::LeftButton);
        seen.prefixAfter = findControl<QLabel>(dialog, CAddShipDlg::kPrefixStatic)->text();
        auto* edit = findControl<QLineEdit>(dialog, CAddShipDlg::kClassEdit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, answer.className);
        if (inspect)
            inspect(*dialog);
        QTest::mouseClick(findControl<QPushButton>(dialog, answer.accept ? 1 : 2), Qt::LeftButton);
    });
    // A command that opens no dialog returns before the timer fires.
    QWidget* active = QApplication::activeWindow();
    timer.start(0);
    command();
    timer.stop();
    // The window manager gives the window back its activity when the dialog closes.
    if (active)
        QApplication::setActiveWindow(active);
    return seen;
}

} // namespace keelmark::gui::test
