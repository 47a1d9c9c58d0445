#pragma once

#include "pages/CShipPage.h"

namespace keelmark::gui {

/// The fighter General page: systems, interface picture, model file and five weapon slots. (Its controls are still to come.)
class CFightDialog : public CShipPage {
    Q_OBJECT
public:
    explicit CFightDialog(PageHost& host, QWidget* parent = nullptr);

    /// Control ids of the page.
    enum ControlId {
        kInterfaceList = 1397,
    };

    /// Shows the fighter's interface picture for interface `name`.
    void UpdateFighterPicture(const QString& name);

protected:
    const FieldLimit* FindLimit(int id) const override;
};

} // namespace keelmark::gui
