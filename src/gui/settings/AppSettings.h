// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace keelmark::gui {

/// One value under the application's settings key, with its "Section/Value" key and its
/// default in one place. A value that is missing or cannot be read gives the default.
template <typename T>
class Setting {
public:
    Setting(const char* key, T fallback)
        : m_key(key)
        , m_fallback(std::move(fallback))
    {
    }

    T Read() const;
    void Write(const T& value) const { QSettings().setValue(QString::fromLatin1(m_key), value); }
    bool IsStored() const { return QSettings().contains(QString::fromLatin1(m_key)); }
    const char* Key() const { return m_key; }
    const T& Default() const { return m_fallback; }

private:
    const char* m_key;
    T m_fallback;
};

template <>
inline int Setting<int>::Read() const
{
    bool ok = false;
    const int value = QSettings().value(QString::fromLatin1(m_key)).toInt(&ok);
    return ok ? value : m_fallback;
}

template <>
inline QString Setting<QString>::Read() const
{
    const QVariant value = QSettings().value(QString::fromLatin1(m_key));
    return value.isValid() ? value.toString() : m_fallback;
}

/// Every settings value the editor reads or writes.
namespace settings {

inline const Setting<int> kRangeCheck{"Settings/RangeCheck", 1};
inline const Setting<int> kToolTip{"Settings/ToolTip", 1};
inline const Setting<int> kWeaponBit{"Settings/WeaponBit", 1};
/// The zoom of the whole program in percent; missing, the first start stores the one
/// that suits the screen.
inline const Setting<int> kZoom{"Settings/Zoom", 100};
inline const Setting<int> kWindowX{"WindowPosition/x", -1};
inline const Setting<int> kWindowY{"WindowPosition/y", -1};
inline const Setting<QString> kDataPath{"Img/Path", QStringLiteral(".\\dat\\")};
inline const Setting<QString> kWeaponUi{"WeaponWindow/WeaponUI", QStringLiteral("Enabled")};
inline const Setting<QString> kExportPath{"Export/Path", QString()};
inline const Setting<QString> kImportPath{"Import/Path", QString()};
/// The kinds of problem the Problems panel hides, by name, separated by ";".
inline const Setting<QString> kHiddenProblemKinds{"Problems/HiddenKinds", QString()};
inline const Setting<QString> kComparePath{"Compare/Path", QString()};
/// The Fleet Table: its columns for ship and fighter files ("0,2,20"), its sort
/// ("column,order"), the user's column sets ("name=0,2,20;..."), where it stood.
inline const Setting<QString> kFleetColumns{"FleetTable/Columns", QString()};
inline const Setting<QString> kFleetFighterColumns{"FleetTable/FighterColumns", QString()};
inline const Setting<QString> kFleetSort{"FleetTable/Sort", QString()};
inline const Setting<QString> kFleetSets{"FleetTable/Sets", QString()};
inline const Setting<QString> kFleetGeometry{"FleetTable/Geometry", QString()};
inline const Setting<int> kFleetFloating{"FleetTable/Floating", 1};
/// The Fleet Chart: the folder of its last export.
inline const Setting<QString> kFleetChartFolder{"FleetChart/ExportFolder", QString()};

/// Organization and application name that form the settings key.
inline constexpr const char* kOrganization = "Norrvik Software Group";
inline constexpr const char* kApplication = "Keelmark";

} // namespace settings

} // namespace keelmark::gui
