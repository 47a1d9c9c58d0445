#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The Comment page: the ship's user comments, stored behind the comment marker in the row, and its statistics text; also the exchange buttons. (Its controls are still to come.)
class KeelmarkComments : public CShipPage {
    Q_OBJECT
public:
    explicit KeelmarkComments(PageHost& host, QWidget* parent = nullptr);

    /// Shows the comment of a fighter (the fighter sheet's page).
    void LoadFighterComment(const ShipRecord& record);
};

} // namespace keelmark::gui
