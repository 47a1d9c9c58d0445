#include "pages/KeelmarkGenPage.h"

#include "widgets/ControlId.h"

#include <QLabel>
#include <QVBoxLayout>

namespace keelmark::gui {

KeelmarkGenPage::KeelmarkGenPage(PageHost& host, QWidget* parent)
    : CShipPage(host, QStringLiteral("General"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("Load shiplist.txt or ftrlist.txt to begin"), this);
    hint->setAlignment(Qt::AlignCenter);
    SetControlId(hint, kHint);
    layout->addWidget(hint);
    m_hint = hint;
}

void KeelmarkGenPage::UpdateShipPicture(const QString& /*name*/)
{
}

void KeelmarkGenPage::SetHintVisible(bool visible)
{
    m_hint->setVisible(visible);
}

} // namespace keelmark::gui
