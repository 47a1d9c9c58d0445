// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "fighters/CFWeaponEditDialog.h"

#include "fighters/CFWeaponArc.h"
#include "fighters/CFWeaponNumber.h"
#include "fighters/CFWeaponType.h"
#include "weapons/LayoutSource.h"
#include "rules/WeaponCatalog.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "widgets/ControlId.h"
#include "widgets/ShipPictureCache.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace keelmark::gui {

namespace {

// Places in dialog units: the sheet at the top left, the description below it, and the
// "Current" box, the buttons and the picture down the right-hand side.
constexpr int kMargin = 5;
// The right column runs from 265 to 362 units, five units inside the 367-unit dialog width.
constexpr int kRightColumn = 265;
constexpr int kRightWidth = 97;
// Two 47-unit buttons in the 97-unit column leave a 3-unit gap: the left spans 265 to 312, the
// right 315 to 362.
constexpr int kHalfWidth = 47;
// Lowest top for the description; it moves further down if the sheet ends lower.
constexpr int kDescriptionTop = 226;
// Just below the Clear confirm and cancel buttons, which end at 119 + 14 = 133 units.
constexpr int kPictureTop = 137;

} // namespace

// The three pages are made before BuildCommonControls, which is handed them; the picture is styled
// and every control placed only after that call.
CFWeaponEditDialog::CFWeaponEditDialog(LayoutSource& host, QWidget* parent)
    : CWeaponEditDialogBase(host, parent)
{
    setObjectName(QStringLiteral("CFWeaponEditDialog"));
    m_typePage = new CFWeaponType;
    m_arcPage = new CFWeaponArc;
    m_numberPage = new CFWeaponNumber;
    // Five "Current" rows, each a caption, a control id and the text it shows; only the Shots row
    // passes a fourth value, true.
    BuildCommonControls({{QT_TRANSLATE_NOOP("WeaponEditDialog", "Weapon"), kSlotLabel, CurrentText::SlotLabel},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Num"), kNumberText, CurrentText::Number},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Shots"), kShotsText, CurrentText::Shots, true},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Type"), kTypeText, CurrentText::Type},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Arc"), kArcText, CurrentText::Arc}},
                        {m_typePage, m_arcPage, m_numberPage});
    m_picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picture->setAccessibleName(tr("Fighter picture"));
    PlaceControls();
}

void CFWeaponEditDialog::PlaceControls()
{
    const DialogUnits& units = Units();
    // Fixed size of 367 by 332 dialog units, converted to pixels for the current font.
    setFixedSize(units.Size(kWidthUnits, kHeightUnits));

    // A hidden label holds control id kTabPlaceholder, and its position is where PlaceSheet puts
    // the sheet.
    auto* placeholder = new QLabel(tr("Place Holder for placement of tabs"), this);
    SetControlId(placeholder, kTabPlaceholder);
    placeholder->setGeometry(units.Rect(kMargin, kMargin, 120, 8));
    placeholder->hide();
    PlaceSheet(placeholder->pos());

    // QRect::bottom() is one pixel above top plus height, hence the + 1.
    const int sheetBottom = m_sheet->geometry().bottom() + 1;
    // The description starts 3 units below the sheet or at 226 units, whichever is lower.
    const int descriptionTop = std::max(sheetBottom + units.Y(3), units.Y(kDescriptionTop));
    // The bottom-right corner sits 4 units left of the right column and 5 units above the dialog's
    // bottom; the - 1 makes up for QRect taking both corner points as inside.
    m_description->setGeometry(QRect(QPoint(units.X(kMargin), descriptionTop),
                                     QPoint(units.X(kRightColumn - 4) - 1, units.Y(kHeightUnits - kMargin) - 1)));

    // The box spans 3 to 71 units, leaving room above the Previous and Next buttons at 74.
    m_currentBox->setGeometry(units.Rect(kRightColumn, kMargin - 2, kRightWidth, 68));
    const int right = kRightColumn + kRightWidth - kHalfWidth;
    m_previous->setGeometry(units.Rect(kRightColumn, 74, kHalfWidth, 24));
    m_next->setGeometry(units.Rect(right, 74, kHalfWidth, 24));
    m_clear->setGeometry(units.Rect(kRightColumn, 102, kRightWidth, 14));
    m_clearConfirm->setGeometry(units.Rect(kRightColumn, 119, kHalfWidth, 14));
    m_clearCancel->setGeometry(units.Rect(right, 119, kHalfWidth, 14));
    // 332 - 5 - 16 = 311, so Done fills 311 to 327 and leaves the 5-unit bottom margin.
    const int doneTop = kHeightUnits - kMargin - 16;
    // A square picture, in the middle of the room between the buttons.
    const int side = units.X(kRightWidth);
    // Room ends 4 units above Done. If room were 300 px and side 200 px, the picture would sit 50
    // px down and be 200 px tall; with a 150 px room it starts at the top and is 150 px tall.
    const int room = units.Y(doneTop - 4) - units.Y(kPictureTop);
    m_picture->setGeometry(QRect(QPoint(units.X(kRightColumn), units.Y(kPictureTop) + std::max(0, room - side) / 2),
                                 QSize(side, std::min(side, room))));
    m_done->setGeometry(units.Rect(kRightColumn, doneTop, kRightWidth, 16));

    // After the shown page, Tab walks the dialog's buttons in reading order.
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_clear);
    setTabOrder(m_clear, m_clearConfirm);
    setTabOrder(m_clearConfirm, m_clearCancel);
    setTabOrder(m_clearCancel, m_done);
}

// Sets the slot texts, then gives each page its value before its RefreshSelection so the marks
// match the new slot.
void CFWeaponEditDialog::LoadWeapon(int slotNumber, const QString& number, const QString& type,
                                    const QString& arc, const QString& shots)
{
    SetSlotTexts(slotNumber, number, type, arc, shots);
    m_typePage->SetTypeCode(type);
    m_typePage->RefreshSelection();
    m_numberPage->SetNumber(number);
    m_numberPage->SetShots(shots);
    m_numberPage->RefreshSelection();
    m_arcPage->SetArcCode(arc);
    m_arcPage->RefreshSelection();
    // Read only after the type page has its new code, so the description is the new type's.
    const QString description = QString::fromStdString(
        ShownDescription(FighterWeaponDescription(m_typePage->DescriptionIndex())));
    // The label is changed only when the text differs.
    if (m_description->text() != description)
        m_description->setText(description);
}

// The shots flag goes to both the base dialog and the number page, so the two never disagree.
void CFWeaponEditDialog::SetShotsEnabled(bool enabled)
{
    SetHasShots(enabled);
    m_numberPage->SetShotsEnabled(enabled);
}

void CFWeaponEditDialog::LoadPictures(const QString& name)
{
    // Cleared first, so a failed load leaves no picture of an earlier fighter.
    m_picture->setPixmap(QPixmap());
    // No hard-point layout for the name hides the picture and stops.
    if (!Host().FindLayout(ToSpecBytes(name))) {
        m_picture->hide();
        return;
    }
    // The fighter's picture without hard points is the archive of the name followed by
    // "1". A missing picture file is reported in a message box with its own event loop,
    // in which the owner page may close this dialog.
    const QPointer<CFWeaponEditDialog> self(this);
    // A name such as "Name" reads the picture "Name1".
    const QImage image = ShipPictureCache::Instance().Picture(Host().DataFolder(), name + QLatin1Char('1'),
                                                              ShipPictureCache::Kind::Normal);
    // A null pointer means the dialog was destroyed in that loop, so no member may be touched.
    if (!self)
        return;
    // A null image leaves the cleared pixmap, yet the control is still shown below.
    if (!image.isNull()) {
        // The picture fits the control, drawn for the screen's pixel ratio.
        const qreal ratio = m_picture->devicePixelRatioF();
        // Scaled in device pixels: 194 by 194 logical at ratio 2 allows up to 388 by 388, then the
        // ratio makes it paint at 194.
        QPixmap pixmap = QPixmap::fromImage(image.scaled(m_picture->contentsRect().size() * ratio,
                                                         Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        m_picture->setPixmap(pixmap);
    }
    if (m_picture->isHidden())
        m_picture->show();
}

// These four overrides answer from the pages, so they return whatever the last click or LoadWeapon
// left there.
QString CFWeaponEditDialog::TypeCode() const
{
    return m_typePage->TypeCode();
}

QString CFWeaponEditDialog::ArcCode() const
{
    return m_arcPage->ArcCode();
}

QString CFWeaponEditDialog::NumberText() const
{
    return m_numberPage->Number();
}

QString CFWeaponEditDialog::ShotsText() const
{
    return m_numberPage->Shots();
}

} // namespace keelmark::gui
