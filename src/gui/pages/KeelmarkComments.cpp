#include "pages/KeelmarkComments.h"

namespace keelmark::gui {

KeelmarkComments::KeelmarkComments(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("Comment"), parent)
{
}

void KeelmarkComments::LoadFighterComment(const ShipRecord& /*record*/)
{
}

} // namespace keelmark::gui
