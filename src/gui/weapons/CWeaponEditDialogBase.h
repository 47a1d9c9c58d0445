// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/WeaponSlotRules.h"
#include "widgets/DialogUnits.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace keelmark::gui {

class CKeelmarkPropSheet;
class CWeaponPickPage;
class LayoutSource;

/// What the ship's and the fighter's weapon edit dialogs share: a modeless dialog that
/// edits one hard point at a time on a sheet of three pages (type, arc, number), shows
/// the slot in its "Current" box and the type's description, and lets the user step to
/// the previous or next slot, clear the slot and finish. It never writes the record:
/// its buttons and its pages post private messages to the owner page, which stores each
/// choice, reloads the dialog and decides which page comes next. Escape and the close
/// box ask the owner to finish (WM_WEAPON_DONE) instead of closing; the owner deletes
/// the dialog when the slot may be left. The main window's shortcuts work while the
/// dialog is active.
class CWeaponEditDialogBase : public QDialog {
    Q_OBJECT
public:
    /// Control ids that both dialogs share.
    enum ControlId {
        kDone = 1,
        kClearCancel = 1078,
        kClearConfirm = 1081,
        kPrevious = 1084,
        kNext = 1086,
        kClear = 1011,
        kDescription = 1096,
        kPicture = 1345,
    };

    /// Sets the page that receives the dialog's and its pages' messages.
    void SetOwnerPage(QObject* owner);
    QObject* OwnerPage() const { return m_owner; }

    /// Checks the slot before it is left: 0 when it is empty or complete; otherwise asks
    /// for the first missing value (OK / Cancel), shows that value's page on OK, and
    /// returns 1 for OK and 2 for Cancel. A question dismissed with Escape or the close
    /// box returns 1 and shows no other page: the slot stays as it is.
    int ValidateWeapon();

    /// Copies the slot label and the slot's texts into the "Current" box.
    void ShowFields();

    /// Brings page `page` of the sheet to the front.
    void SelectPage(WeaponPage page);
    WeaponPage CurrentPage() const;
    /// Shows the sheet, which is hidden until the owner first opens a slot.
    void ShowSheet();
    bool IsSheetHidden() const;
    CKeelmarkPropSheet* Sheet() const { return m_sheet; }

    /// The values of the pages, read by the owner page after a change message.
    virtual QString TypeCode() const = 0;
    virtual QString ArcCode() const = 0;
    virtual QString NumberText() const = 0;
    /// The shots of a fighter slot; ship slots have none.
    virtual QString ShotsText() const { return {}; }

    /// The texts the dialog shows for its slot.
    const QString& SlotLabel() const { return m_slotLabel; }
    const QString& Number() const { return m_number; }
    const QString& Type() const { return m_type; }
    const QString& Arc() const { return m_arc; }
    const QString& Shots() const { return m_shots; }
    /// Whether the slot's type uses shots, so that the check asks for them.
    bool HasShots() const { return m_hasShots; }

    /// Makes the shortcuts of `window` (the main window's accelerators) work while this
    /// dialog is active too.
    void ShareShortcutsOf(QWidget* window);

public slots:
    void accept() override;
    void reject() override;

protected:
    /// What a row of the "Current" box shows.
    enum class CurrentText { SlotLabel, Number, Type, Arc, Shots };
    /// One row of the "Current" box: its label, the id of its static and what it shows;
    /// `besidePrevious` puts it on the line of the row before, to its right.
    struct CurrentRow {
        const char* label;
        int id;
        CurrentText text;
        bool besidePrevious = false;
    };

    CWeaponEditDialogBase(LayoutSource& host, QWidget* parent);

    /// Builds the controls the two dialogs share: the buttons, the "Current" box with
    /// `rows` (slot label, number, type, arc, and shots for a fighter, in that order),
    /// the description, the picture control and the sheet with `pages` (type, arc,
    /// number). The caller places them.
    void BuildCommonControls(const std::vector<CurrentRow>& rows, const std::vector<CWeaponPickPage*>& pages);
    /// Stores the slot's texts; the "Current" box shows them with ShowFields().
    void SetSlotTexts(int slotNumber, const QString& number, const QString& type, const QString& arc,
                      const QString& shots = {});
    void SetHasShots(bool hasShots) { m_hasShots = hasShots; }
    /// Places the sheet with its top-left corner at `topLeft`, sized to hold its pages.
    void PlaceSheet(QPoint topLeft);

    void closeEvent(QCloseEvent* event) override;

    LayoutSource& Host() const { return m_host; }
    static const DialogUnits& Units();

    QPushButton* m_done = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_clearCancel = nullptr;
    QPushButton* m_clearConfirm = nullptr;
    QWidget* m_currentBox = nullptr;
    std::vector<std::pair<QLabel*, CurrentText>> m_currentStatics;
    QLabel* m_description = nullptr;
    QLabel* m_picture = nullptr;
    CKeelmarkPropSheet* m_sheet = nullptr;

private:
    void Post(int message);
    void ShowClearChoice(bool shown);

    LayoutSource& m_host;
    QPointer<QObject> m_owner;
    std::vector<CWeaponPickPage*> m_pages;
    QString m_slotLabel;
    QString m_number;
    QString m_type;
    QString m_arc;
    QString m_shots;
    bool m_hasShots = false;
};

} // namespace keelmark::gui
