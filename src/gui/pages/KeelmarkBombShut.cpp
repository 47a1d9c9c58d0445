#include "pages/KeelmarkBombShut.h"

namespace keelmark::gui {

KeelmarkBombShut::KeelmarkBombShut(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("Hull/Shuttle/Crew"), parent)
{
}

} // namespace keelmark::gui
