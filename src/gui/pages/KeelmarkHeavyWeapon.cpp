#include "pages/KeelmarkHeavyWeapon.h"

namespace keelmark::gui {

KeelmarkHeavyWeapon::KeelmarkHeavyWeapon(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("Weapons"), parent)
{
}

} // namespace keelmark::gui
