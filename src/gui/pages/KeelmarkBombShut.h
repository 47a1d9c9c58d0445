#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The Hull/Shuttle/Crew page: hull boxes, crew and boarding parties, shuttles and fighter bays, with the half-unit total crew. (Its controls are still to come.)
class KeelmarkBombShut : public CShipPage {
    Q_OBJECT
public:
    explicit KeelmarkBombShut(PageHost& host, QWidget* parent = nullptr);
};

} // namespace keelmark::gui
