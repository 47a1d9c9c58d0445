// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/DialogUnits.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace keelmark::gui {

class CMyBitmapButton;

/// A page of a weapon edit dialog: picture buttons that choose one value of a hard point.
/// The page keeps the value it shows; a choice is posted to the owner page (the page
/// that owns the dialog) as a private message, and the owner reads the value back once
/// the click is done. Controls are placed by dialog units.
class CWeaponPickPage : public QWidget {
    Q_OBJECT
public:
    /// `caption` is the tab text; `mnemonic` the position of its underlined letter, or -1.
    CWeaponPickPage(const QString& caption, int mnemonic, QSize sizeUnits, QWidget* parent = nullptr);

    /// The page that receives the page's messages.
    void SetOwnerPage(QObject* owner) { m_owner = owner; }
    QObject* OwnerPage() const { return m_owner; }

    const QString& Caption() const { return m_caption; }
    /// The caption with its mnemonic marked, for the sheet's tab.
    QString TabText() const;

    /// Posts `message` to the owner page; nothing when there is none.
    void PostToOwner(int message) const;

    /// A picture button with template id `id` at `x`, `y` (dialog units), whose caption
    /// names its pictures; it is sized to its released picture and named for screen
    /// readers by `accessibleName`. `toolTip` may be empty.
    CMyBitmapButton* AddPictureButton(int id, const QString& caption, int x, int y,
                                      const QString& accessibleName, const QString& toolTip = {});

    static const DialogUnits& Units();

private:
    QString m_caption;
    int m_mnemonic;
    QPointer<QObject> m_owner;
};

} // namespace keelmark::gui
