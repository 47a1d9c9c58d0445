#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The Weapons page: the 25 weapon slots and the heavy weapon counts. (Its controls are still to come.)
class KeelmarkHeavyWeapon : public CShipPage {
    Q_OBJECT
public:
    explicit KeelmarkHeavyWeapon(PageHost& host, QWidget* parent = nullptr);
};

} // namespace keelmark::gui
