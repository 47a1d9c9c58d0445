// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "rules/WeaponCatalog.h"
#include "weapons/CWeaponPickPage.h"

#include <QRect>

#include <span>
#include <string_view>
#include <vector>

class QGroupBox;

namespace keelmark::gui {

/// What the ship's and the fighter's arc pages share: the "Arc Select" box with its
/// firing-arc buttons in rows, each row centred, and the eight edge labels (FORE, REAR,
/// LEFT, RIGHT) around it. An arc click stores the arc's code and posts
/// WM_WEAPON_ARC_CHANGED when the code changes (letter case aside), then marks its
/// button. What a refresh shows for a slot is each page's own rule.
class CArcPickPage : public CWeaponPickPage {
    Q_OBJECT
public:
    /// One firing-arc button: the code stored in a slot's arc column and its template id.
    /// Its pictures are "ARC_" + the code.
    struct ArcButtonInfo {
        std::string_view code;
        int controlId;
    };

    void SetArcCode(const QString& code) { m_arcCode = code; }
    const QString& ArcCode() const { return m_arcCode; }

    /// Brings the buttons in line with the slot.
    virtual void RefreshSelection() = 0;

    int ArcCount() const { return static_cast<int>(m_arcButtons.size()); }
    /// The button of arc `index` of the page's arc table.
    CMyBitmapButton* ArcButton(int index) const { return m_arcButtons[static_cast<std::size_t>(index)]; }

protected:
    /// A page of `sizeUnits` whose "Arc Select" box stands at `boxUnits` and holds the
    /// buttons of `arcs`, placed by `rows` (codes, row by row, each left to right).
    CArcPickPage(QSize sizeUnits, QRect boxUnits, std::vector<ArcButtonInfo> arcs,
                 std::span<const LayoutLine> rows, QWidget* parent = nullptr);

    /// The index of the arc whose code equals `code` in any letter case, or -1.
    int FindArc(std::string_view code) const;
    /// Marks arc button `index` (-1: none) and deselects the others.
    void MarkArc(int index);

private:
    void BuildEdgeLabels(QGroupBox& box, QSize boxUnits);
    void OnArcClicked(int index);

    std::vector<ArcButtonInfo> m_arcs;
    std::vector<CMyBitmapButton*> m_arcButtons;
    QString m_arcCode;
};

} // namespace keelmark::gui
