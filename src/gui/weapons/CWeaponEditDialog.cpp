// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "weapons/CWeaponEditDialog.h"

#include "weapons/LayoutSource.h"
#include "rules/WeaponCatalog.h"
#include "settings/AppSettings.h"
#include "weapons/CKeelmarkPropSheet.h"
#include "weapons/CWeaponArc.h"
#include "weapons/CWeaponNumber.h"
#include "weapons/CWeaponType.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/ShipPictureCache.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace keelmark::gui {

namespace {

// Places in dialog units: the sheet at the top left, the description below it, and the
// "Current" box, the buttons and the "UI" box down the right-hand side.
constexpr int kMargin = 5;
// kRightColumn is the left edge of the right-hand column; with kRightWidth it ends at 311 + 101 =
// 412, which leaves kMargin (5) before the dialog's width of 417.
constexpr int kRightColumn = 311;
constexpr int kRightWidth = 101;
// Two half-width buttons side by side in the 101-unit column leave a gap of 101 - 2 × 49 = 3
// units: the left one spans 311 to 360 and the right one 363 to 412.
constexpr int kHalfWidth = 49;
// The description never starts above this line; PlaceControls moves it lower when the sheet
// reaches further down.
constexpr int kDescriptionTop = 228;

// The hide switch writes this value and the constructor compares the setting against it, so both
// sides use the same word.
const QString kDisabledSetting = QStringLiteral("Disabled");

} // namespace

CWeaponEditDialog::CWeaponEditDialog(LayoutSource& host, QWidget* parent)
    : CWeaponEditDialogBase(host, parent)
{
    setObjectName(QStringLiteral("CWeaponEditDialog"));
    m_typePage = new CWeaponType;
    m_arcPage = new CWeaponArc;
    m_numberPage = new CWeaponNumber;
    // The pages are created before BuildCommonControls, which puts them on the sheet in this
    // order; SelectPage and CurrentPage turn sheet indices into WeaponPage values, so the order
    // here must match that enum. No row sets besidePrevious, so each value gets a line of its own.
    BuildCommonControls({{QT_TRANSLATE_NOOP("WeaponEditDialog", "Weapon"), kSlotLabel, CurrentText::SlotLabel},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Num"), kNumberText, CurrentText::Number},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Type"), kTypeText, CurrentText::Type},
                         {QT_TRANSLATE_NOOP("WeaponEditDialog", "Arc"), kArcText, CurrentText::Arc}},
                        {m_typePage, m_arcPage, m_numberPage});
    // BuildSwitches needs m_picture from BuildCommonControls because it moves the picture into the
    // "UI" box. PlaceControls needs every control to exist, and SetHardpointsShown needs the
    // switches.
    BuildSwitches();
    PlaceControls();
    // Only the exact word "Disabled" hides the hard points.
    SetHardpointsShown(settings::kWeaponUi.Read() != kDisabledSetting);
}

// The "UI" box holds the picture and the two switches; each switch's tooltip is also its
// accessible name.
void CWeaponEditDialog::BuildSwitches()
{
    auto* box = new QGroupBox(tr("UI"), this);
    m_uiBox = box;
    m_picture->setParent(box);
    auto makeSwitch = [this, box](int id, const char* caption, const QString& tip) {
        auto* button = new CMyBitmapButton(box);
        button->setText(QString::fromLatin1(caption));
        SetControlId(button, id);
        button->AutoLoad(id, this);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        return button;
    };
    m_showSwitch = makeSwitch(kShowHardpoints, "WEAPON_UI_ENABLE", tr("Show Hardpoints"));
    m_hideSwitch = makeSwitch(kHideHardpoints, "WEAPON_UI_DISABLE", tr("Hide Hardpoints"));
    // Each switch writes the setting and then updates both switches and the picture, so later
    // dialogs open the same way. Only kDisabledSetting hides the hard points, so "Enabled" is just
    // one value that shows them.
    connect(m_showSwitch, &QAbstractButton::clicked, this, [this] {
        settings::kWeaponUi.Write(QStringLiteral("Enabled"));
        SetHardpointsShown(true);
    });
    connect(m_hideSwitch, &QAbstractButton::clicked, this, [this] {
        settings::kWeaponUi.Write(kDisabledSetting);
        SetHardpointsShown(false);
    });
}

void CWeaponEditDialog::PlaceControls()
{
    const DialogUnits& units = Units();
    setFixedSize(units.Size(kWidthUnits, kHeightUnits));

    // The hidden label only supplies a position: the sheet's top-left corner at (5, 5) units.
    auto* placeholder = new QLabel(tr("Place Holder for placement of tabs"), this);
    SetControlId(placeholder, kTabPlaceholder);
    placeholder->setGeometry(units.Rect(kMargin, kMargin, 120, 8));
    placeholder->hide();
    PlaceSheet(placeholder->pos());

    // bottom() is the sheet's last pixel row, so adding 1 gives the first row below it.
    const int sheetBottom = m_sheet->geometry().bottom() + 1;
    // If the sheet ends at unit 240, for example, the description starts at 243 rather than at
    // 228.
    const int descriptionTop = std::max(sheetBottom + units.Y(3), units.Y(kDescriptionTop));
    // A QRect built from two corners includes both of them, so each corner is 1 pixel short. This
    // makes the description stop 4 units before the right column and kMargin above the bottom
    // edge.
    m_description->setGeometry(QRect(QPoint(units.X(kMargin), descriptionTop),
                                     QPoint(units.X(kRightColumn - 4) - 1, units.Y(kHeightUnits - kMargin) - 1)));

    m_currentBox->setGeometry(units.Rect(kRightColumn, kMargin - 2, kRightWidth, 68));
    // The right-hand half buttons start at 311 + 101 - 49 = 363.
    const int right = kRightColumn + kRightWidth - kHalfWidth;
    m_previous->setGeometry(units.Rect(kRightColumn, 72, kHalfWidth, 24));
    m_next->setGeometry(units.Rect(right, 72, kHalfWidth, 24));
    m_clear->setGeometry(units.Rect(kRightColumn, 100, kRightWidth, 14));
    m_clearConfirm->setGeometry(units.Rect(kRightColumn, 117, kHalfWidth, 14));
    m_clearCancel->setGeometry(units.Rect(right, 117, kHalfWidth, 14));
    m_uiBox->setGeometry(units.Rect(kRightColumn, 134, kRightWidth, 172));
    // The picture is a child of the "UI" box, so its rectangle is relative to the box.
    m_picture->setGeometry(units.Rect(5, 11, kRightWidth - 10, 118));
    m_showSwitch->move(units.Point(13, 134));
    // The switch is placed 101 - 13 - 33 = 55 units in, so a 33-unit-wide switch is 13 units from
    // the box's right edge, just as the first is 13 units from its left edge.
    m_hideSwitch->move(units.Point(kRightWidth - 13 - 33, 134));
    // Done sits at 332 - 5 - 16 = 311, keeping the bottom margin.
    m_done->setGeometry(units.Rect(kRightColumn, kHeightUnits - kMargin - 16, kRightWidth, 16));

    // After the shown page, Tab walks the dialog's buttons in reading order.
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_clear);
    setTabOrder(m_clear, m_clearConfirm);
    setTabOrder(m_clearConfirm, m_clearCancel);
    setTabOrder(m_clearCancel, m_showSwitch);
    setTabOrder(m_showSwitch, m_hideSwitch);
    setTabOrder(m_hideSwitch, m_done);
}

void CWeaponEditDialog::LoadWeapon(int slotNumber, const QString& number, const QString& type,
                                   const QString& arc)
{
    // The texts are only stored here; they reach the "Current" box when ShowFields is called.
    SetSlotTexts(slotNumber, number, type, arc);
    // The type page is refreshed first so that DescriptionIndex below already reflects the new
    // type.
    m_typePage->SetTypeCode(type);
    m_typePage->RefreshSelection();
    m_numberPage->SetNumber(number);
    m_numberPage->RefreshSelection();
    m_arcPage->SetArcCode(arc);
    // The arc page needs the type before RefreshSelection, because the refresh clears an arc that
    // the type cannot take.
    m_arcPage->SetWeaponType(type);
    m_arcPage->RefreshSelection();
    const QString description = QString::fromStdString(
        ShownDescription(ShipWeaponDescription(m_typePage->DescriptionIndex())));
    // setText runs only when the text actually differs.
    if (m_description->text() != description)
        m_description->setText(description);
}

void CWeaponEditDialog::LoadPictures(const QString& name)
{
    // Both images are cleared first, so a name without layouts leaves no stale pictures behind.
    m_normalPicture = QImage();
    m_alternatePicture = QImage();
    if (!Host().FindLayout(ToSpecBytes(name))) {
        m_picture->hide();
        return;
    }
    ShipPictureCache& cache = ShipPictureCache::Instance();
    const QString folder = Host().DataFolder();
    // A missing picture file is reported in a message box with its own event loop, in
    // which the owner page may close this dialog.
    const QPointer<CWeaponEditDialog> self(this);
    const QImage normal = cache.Picture(folder, name, ShipPictureCache::Kind::Normal);
    const QImage alternate = cache.Picture(folder, name, ShipPictureCache::Kind::Alternate);
    // The message box may have deleted the dialog; in that case, return without touching members.
    if (!self)
        return;
    m_normalPicture = normal;
    m_alternatePicture = alternate;
    // ShowPictures also shows the control again after an earlier load hid it.
    ShowPictures();
}

void CWeaponEditDialog::SetHardpointsShown(bool shown)
{
    m_hardpointsShown = shown;
    // The two switches always show opposite states.
    m_showSwitch->SetSelected(shown);
    m_hideSwitch->SetSelected(!shown);
    ShowPictures();
}

void CWeaponEditDialog::ShowPictures()
{
    // With hard points shown the alternate picture is used; otherwise the normal one.
    const QImage& image = m_hardpointsShown ? m_alternatePicture : m_normalPicture;
    // A null image clears the control but still leaves it visible below.
    if (image.isNull()) {
        m_picture->setPixmap(QPixmap());
    } else {
        // The picture fits the control, drawn for the screen's pixel ratio.
        const qreal ratio = m_picture->devicePixelRatioF();
        // For example, a 150×200 content rect at ratio 2 scales the image to fit 300×400 device
        // pixels, and the ratio set below draws it back into 150×200 logical pixels.
        QPixmap pixmap = QPixmap::fromImage(image.scaled(m_picture->contentsRect().size() * ratio,
                                                         Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(ratio);
        m_picture->setPixmap(pixmap);
    }
    if (m_picture->isHidden())
        m_picture->show();
}

QString CWeaponEditDialog::TypeCode() const
{
    // The accessors read the pages directly, not the texts last given to SetSlotTexts, so the
    // owner page sees the pages' current values.
    return m_typePage->TypeCode();
}

QString CWeaponEditDialog::ArcCode() const
{
    return m_arcPage->ArcCode();
}

QString CWeaponEditDialog::NumberText() const
{
    return m_numberPage->Number();
}

} // namespace keelmark::gui
