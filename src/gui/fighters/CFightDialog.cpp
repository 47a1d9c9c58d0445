/*
 * Fighter General page, a ship page titled "General" whose field limits come from the fighter
 * limits table.
 */
#include "fighters/CFightDialog.h"

#include "rules/FieldLimits.h"

namespace keelmark::gui {

CFightDialog::CFightDialog(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("General"), parent)
{
}

void CFightDialog::UpdateFighterPicture(const QString& /*name*/)
{
}

// Limits are looked up by control id in the fighter table.
const FieldLimit* CFightDialog::FindLimit(int id) const
{
    return FindFighterFieldLimit(id);
}

} // namespace keelmark::gui
