// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/FilePreparation.h"

#include "browser/CKeelmarkView.h"
#include "browser/FillSorted.h"
#include "browser/RaceButtons.h"
#include "document/CKeelmarkDoc.h"
#include "pages/CFightDialog.h"
#include "pages/CPageSheet.h"
#include "pages/KeelmarkGenPage.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <vector>

namespace keelmark::gui {

namespace {

constexpr int kNeutralRace = 8;
constexpr int kMonsterRace = 9;
constexpr int kShipVersion = 5;

} // namespace

FilePreparation::FilePreparation(CKeelmarkView& view)
    : m_view(view)
{
}

void FilePreparation::PrepareForFile()
{
    m_view.m_currentRace = 0;
    ClearFileLists();
    m_view.m_formatVersion = m_view.m_document.Table().FormatVersion();
    if (!m_view.IsEditableVersion()) {
        // The form keeps nothing of the file shown before: a commit would write it into
        // the rows of this one.
        m_view.ClearForm();
        ShowSheetsFor(true);
        m_view.m_genPage->SetHintVisible(true);
        Prompts().inform(CKeelmarkView::tr("Invalid Spec File Version"));
        return;
    }
    PrepareLists();
    ShowFileKind(m_view.m_formatVersion);
    // The form still shows a ship of the document read before; committing it into a
    // ship of the same race and class in the new file would overwrite that ship.
    m_view.m_race.clear();
    m_view.m_class.clear();
    m_view.SelectRace(1);
}

void FilePreparation::ClearFileLists()
{
    m_view.m_classTypeBox->clear();
    for (QComboBox* list : {findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kHullList),
                            findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kSpecialRoleList),
                            findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kInterfaceList),
                            findControl<QComboBox>(m_view.m_fighterPage, CFightDialog::kInterfaceList)}) {
        if (list)
            list->clear();
    }
}

void FilePreparation::PrepareLists()
{
    m_view.LoadHardpointLayouts();
    m_view.m_genPage->SetHintVisible(false);
    FillFileLists();
}

void FilePreparation::FillFileLists()
{
    // Each list holds a text once; which spelling of texts equal but for letter case is
    // listed is said per list.
    struct List {
        QComboBox* box;
        int column;
        bool caseSensitive;  // texts that differ in letter case are listed apart
        QStringList texts;
        QSet<QString> listed;
    };
    std::vector<List> lists;
    auto add = [&](QComboBox* box, int column, bool caseSensitive, const QStringList& initial) {
        if (!box)
            return;
        List list{box, column, caseSensitive, {}, {}};
        for (const QString& text : initial) {
            const QString key = caseSensitive ? text : text.toCaseFolded();
            if (!list.listed.contains(key)) {
                list.listed.insert(key);
                list.texts.append(text);
            }
        }
        lists.push_back(std::move(list));
    };
    if (m_view.IsFighterFile()) {
        add(findControl<QComboBox>(m_view.m_fighterPage, CFightDialog::kInterfaceList), fcol::kInterface,
            false, {});
    } else {
        QStringList layoutNames;
        for (const HardpointLayout& layout : m_view.m_layouts.Entries())
            layoutNames.append(ToQString(layout.name));
        add(findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kInterfaceList), -1, false, layoutNames);
        add(m_view.m_classTypeBox, col::kClassType, false, {});
        add(findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kHullList), col::kHull, false, {});
        add(findControl<QComboBox>(m_view.m_genPage, KeelmarkGenPage::kSpecialRoleList), col::kSpecialRole,
            true, {});
    }
    const ShipRecord* records = m_view.GetRecords();
    for (int i = 0; i < m_view.GetRecordCount(); ++i) {
        if (records[i].Column(col::kRace).empty())
            continue;
        for (List& list : lists) {
            if (list.column < 0)
                continue;
            const QString text = ToQString(records[i].Column(list.column));
            if (text.isEmpty())
                continue;
            const QString key = list.caseSensitive ? text : text.toCaseFolded();
            if (!list.listed.contains(key)) {
                list.listed.insert(key);
                list.texts.append(text);
            }
        }
    }
    for (List& list : lists) {
        FillSorted(list.box, list.texts);
        // A list that cannot be edited would select its first item: the ship's value is
        // shown when the ship is loaded.
        if (!list.box->isEditable())
            list.box->setCurrentIndex(-1);
    }
}

void FilePreparation::ShowFileKind(int version)
{
    m_view.m_formatVersion = version;
    m_view.m_raceEdit->setFocus();
    m_view.m_fighterSheet->hide();
    m_view.m_shipSheet->show();
    if (version < 1 || version > kFighterVersion)
        return;
    if (version < kShipVersion) {
        Prompts().inform(CKeelmarkView::tr("Invalid spec file version"));
        return;
    }
    ShowSheetsFor(version == kShipVersion);
}

void FilePreparation::ShowSheetsFor(bool ships)
{
    m_view.m_shipSheet->setVisible(ships);
    m_view.m_fighterSheet->setVisible(!ships);
    m_view.m_classTypeBox->setVisible(ships);
    m_view.m_classTypeLabel->setVisible(ships);
    m_view.m_raceButtons->Button(kNeutralRace)->Enable(ships);
    m_view.m_raceButtons->Button(kMonsterRace)->Enable(ships);
    m_view.m_raceButtons->UpdateTabStop();
}

void FilePreparation::FollowTableKind()
{
    const ShipSpecTable& table = m_view.m_document.Table();
    if (!table.HasRecords()) {
        // Back to a document without rows, as File New leaves it.
        m_view.OnInitialUpdate();
    } else {
        ShowFileKind(table.FormatVersion());
        ClearFileLists();
        PrepareLists();
    }
    emit m_view.m_document.ContentsChanged();
}

} // namespace keelmark::gui
