// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace keelmark::gui {

class CMyBitmapButton;

/// The Add New Ship dialog: 19 race picture buttons, the class-name prefix of the chosen
/// race and the class edit. The caller may preset the race before the dialog opens; the
/// dialog itself validates nothing.
class CAddShipDlg : public QDialog {
    Q_OBJECT
public:
    /// Control ids of the dialog.
    enum ControlId {
        kClassEdit = 1423,
        kPrefixStatic = 1513,
    };

    /// Size of the dialog in dialog units.
    static constexpr int kWidthUnits = 271;
    static constexpr int kHeightUnits = 188;
    /// Races 1 to 19 have a button; 0 stands for no race.
    static constexpr int kRaceButtonCount = 19;

    explicit CAddShipDlg(QWidget* parent = nullptr);

    /// The race the dialog opens with (m_strRace); an empty or unknown name chooses none.
    void SetRace(const QString& race) { m_strRace = race; }
    /// The chosen race name; empty when none was chosen.
    const QString& Race() const { return m_strRace; }
    /// The class as typed, without the prefix.
    const QString& ClassName() const { return m_strClass; }
    /// The prefix of the chosen race, as the dialog showed it when it closed with OK.
    const QString& Prefix() const { return m_strPrefix; }
    /// The prefix followed by the typed class.
    QString FullClassName() const { return m_strPrefix + m_strClass; }

    /// Shows race `index` (0..19) as chosen: its button down, the others up, its name
    /// and prefix taken.
    void ChooseRace(int index);

    /// The button of race `index` (1..19).
    CMyBitmapButton* RaceButton(int index) const;

    /// The class-name prefix of each race index (0..19).
    static QString PrefixOf(int index);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildRaceButtons();
    void BuildClassRow();
    void BuildButtons();
    /// Chooses the preset race, as the dialog does when it opens.
    void OnInitDialog();
    /// Reads the class edit and the prefix static (`save`) or shows the class edit.
    void UpdateData(bool save);

    std::array<CMyBitmapButton*, kRaceButtonCount + 1> m_raceButtons{};
    QLabel* m_prefixStatic = nullptr;
    QLineEdit* m_classEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QString m_strClass;
    QString m_strPrefix;
    QString m_strRace;
    bool m_initialised = false;
};

} // namespace keelmark::gui
