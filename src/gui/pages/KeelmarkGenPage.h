#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The General page: hull, role, balance, cost, years, refits, the interface name with its pictures and hard-point counts, and the model file. (Its controls are still to come; until then the page shows only the hint.)
class KeelmarkGenPage : public CShipPage {
    Q_OBJECT
public:
    explicit KeelmarkGenPage(PageHost& host, QWidget* parent = nullptr);

    /// Control ids of the page.
    enum ControlId {
        kHullList = 1003,
        kSpecialRoleList = 1005,
        kInterfaceList = 1270,
        kHint = 1514,
    };

    /// Shows the interface pictures and hard-point counts of interface `name`.
    void UpdateShipPicture(const QString& name);
    /// Shows or hides the hint that asks for a file.
    void SetHintVisible(bool visible);

private:
    QWidget* m_hint = nullptr;
};

} // namespace keelmark::gui
