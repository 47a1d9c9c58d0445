// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "browser/ShipCommands.h"

#include "archive/ExchangeFile.h"
#include "archive/ShipImport.h"
#include "browser/CAddShipDlg.h"
#include "browser/CKeelmarkView.h"
#include "browser/FilePreparation.h"
#include "browser/ShipNavigation.h"
#include "document/CKeelmarkDoc.h"
#include "document/TableEditor.h"
#include "settings/AppSettings.h"
#include "spec/Columns.h"
#include "spec/ShipSpecTable.h"
#include "util/FileIO.h"
#include "util/PathText.h"
#include "widgets/CoreText.h"
#include "widgets/PromptService.h"
#include "widgets/SpecText.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>
#include <string>

namespace keelmark::gui {

namespace {

constexpr int kShipVersion = 5;

/// The folder a file dialog starts in next time after `path` was chosen.
QString FolderOfChosenFile(const QString& path)
{
    return QString::fromStdString(FolderOfPath(path.toStdString()));
}

QString ErrorWritingText()
{
    return ShipCommands::tr("Error writing to file");
}

QString ErrorReadingText()
{
    return ShipCommands::tr("Error reading file");
}

} // namespace

ShipCommands::ShipCommands(CKeelmarkDoc& document, CKeelmarkView& view, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_view(view)
{
}

void ShipCommands::AddShip()
{
    AddOrCopy(false);
}

void ShipCommands::CopyShip()
{
    AddOrCopy(true);
}

void ShipCommands::AddOrCopy(bool copy)
{
    if (!m_view.CanChangeRows())
        return;
    m_view.FinishFieldEdit();
    if (!m_view.CheckWeaponSlotBeforeLeaving())
        return;
    m_view.CommitCurrentShip();
    CAddShipDlg dialog(m_view.window());
    std::optional<ShipRecord> source;
    if (copy) {
        // A shown ship that is not in the table is copied as nothing: Copy adds an empty
        // ship then, as Add does.
        if (const int shown = m_view.FindShownShip(); shown >= 0) {
            source = m_view.GetRecords()[shown];
            dialog.SetRace(ToQString(source->Column(col::kRace)));
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.ClassName().isEmpty()) {
        Prompts().inform(tr("Ship must have a class name"));
        return;
    }
    if (dialog.Race().isEmpty()) {
        Prompts().inform(tr("Race must be set"));
        return;
    }
    const QString fullClass = dialog.FullClassName();
    TableEditor& editor = m_document.Editor();
    const std::string race = ToSpecBytes(dialog.Race());
    int index = -1;
    {
        const EditGroup add(editor, (copy ? tr("Copy %1") : tr("Add %1")).arg(fullClass));
        index = editor.AddShipRecord(race, ToSpecBytes(fullClass));
        if (index >= 0 && source) {
            // The copy ends its line as the new row does, not as its source.
            ShipRecord& row = editor.EditRow(index);
            m_document.Table().FillRow(row, *source);
            row.SetColumn(col::kRace, race);
            row.SetColumn(m_view.ClassColumn(), ToSpecBytes(fullClass));
        }
    }
    if (index < 0) {
        Prompts().inform(QString::fromLatin1(kShipAlreadyPresentText.data(),
                                             static_cast<qsizetype>(kShipAlreadyPresentText.size())));
        return;
    }
    m_view.m_navigation->ShowShipAfterTableChange(dialog.Race(), fullClass);
}

void ShipCommands::DeleteShip()
{
    if (!m_view.CanChangeRows())
        return;
    m_view.FinishFieldEdit();
    if (!m_view.CheckWeaponSlotBeforeLeaving())
        return;
    m_view.CommitCurrentShip();
    // With no ship shown there is nothing to delete.
    if (m_view.m_race.isEmpty() || m_view.m_class.isEmpty())
        return;
    if (!Prompts().askYesNo(tr("Are you sure you want to delete this ship?")))
        return;
    // Unsaved changes are kept where a crash cannot take them before a row goes.
    m_document.NoteRiskyCommand();
    const QString race = m_view.m_race;
    const int index = m_view.FindShownShip();
    if (index >= 0) {
        const EditGroup remove(m_document.Editor(), tr("Delete %1").arg(m_view.m_class));
        m_document.Editor().RemoveRecord(index);
    }
    m_view.m_navigation->ShowShipAfterTableChange(race, QString());
}

void ShipCommands::ExportShip()
{
    // A file without rows, or one the browser refused, shows no ship to export.
    const ShipSpecTable& table = m_document.Table();
    if (table.HasRecords() && (table.RecordCount() == 0 || !m_view.IsEditableVersion()))
        return;
    m_view.FinishFieldEdit();
    m_view.CommitCurrentShip();
    const int shown = m_view.ShownRecordIndex();
    if (shown < 0 || shown >= m_view.GetRecordCount())
        return;
    const ShipRecord record = m_view.GetRecords()[shown];
    std::string bytes;
    if (const Result composed = keelmark::ExportShip(record, m_view.IsFighterFile(), bytes); !composed) {
        Prompts().inform(ErrorWritingText() + QLatin1Char('\n') + FromCore(composed.message));
        return;
    }
    const QString name = ToQString(ProposedExchangeFileName(record, m_view.IsFighterFile()));
    const QString folder = settings::kExportPath.Read();
    const QString proposed = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString path = Prompts().chooseSaveFile(tr("Export"), proposed, QString());
    if (path.isEmpty())
        return;
    settings::kExportPath.Write(FolderOfChosenFile(path));
    // The same safe write as Save: a failure leaves an existing file as it was.
    if (const Result written = WriteFileAtomically(ToPath(path), bytes); !written)
        Prompts().inform(ErrorWritingText() + QLatin1Char('\n') + FromCore(written.message));
}

void ShipCommands::ImportShip()
{
    // The rows of a refused file are never shown, so none is imported into either.
    if (m_document.Table().HasRecords() && !m_view.IsEditableVersion()) {
        Prompts().inform(tr("Invalid Spec File Version"));
        return;
    }
    m_view.FinishFieldEdit();
    if (!m_view.CheckWeaponSlotBeforeLeaving())
        return;
    m_view.CommitCurrentShip();
    const QString path =
        Prompts().chooseOpenFile(tr("Import"), settings::kImportPath.Read(), QString());
    if (path.isEmpty())
        return;
    settings::kImportPath.Write(FolderOfChosenFile(path));

    ExchangeContent content;
    const ExchangeLoad load = LoadExchangeFile(ToPath(path), content);
    if (load.unreadable) {
        Prompts().inform(ErrorReadingText() + QLatin1Char('\n') + FromCore(load.result.message));
        return;
    }
    if (!load.result) {
        Prompts().inform(FromCore(load.result.message));
        return;
    }
    m_document.NoteRiskyCommand();
    ImportShipFrom(content);
}

void ShipCommands::ImportShipFrom(const ExchangeContent& content)
{
    ShipSpecTable& table = m_document.Table();
    const bool hadRecords = table.HasRecords();
    const int tableVersion = table.FormatVersion();
    TableEditor& editor = m_document.Editor();
    editor.BeginEdit(tr("Import %1").arg(ToQString(content.ClassName())));
    const ImportOutcome outcome = editor.ImportShip(content);
    // The Comment page would show the file's comments; they are the ship's from now on.
    if (outcome.index >= 0 && content.kind != ExchangeKind::Fighter12)
        StoreImportedComments(editor.EditRow(outcome.index), content.comments);
    editor.EndEdit();
    if (!outcome.result) {
        Prompts().inform(FromCore(outcome.result.message));
        return;
    }
    if (!hadRecords) {
        // Without a file the exchange file decides what the browser shows.
        m_view.ShowFileKind(content.kind == ExchangeKind::Fighter12 ? kFighterVersion
                     : content.kind == ExchangeKind::Ship12  ? kShipVersion
                                                             : kShipVersion - 1);
    }
    if (outcome.status == ImportStatus::NotInTable) {
        // Only a document without a record array gets here (the browser edits every
        // other table it takes): the ship can replace the scratch record, nothing else.
        table.SetFormatVersion(tableVersion);
        if (!Prompts().askYesNo(
                tr("Ship is not in current spec file.\nDo you with to overwrite the current selection?")))
            return;
        FillImportedRow(table, m_view.m_scratch, content);
        if (content.kind != ExchangeKind::Fighter12)
            StoreImportedComments(m_view.m_scratch, content.comments);
    }

    const QString race = ToQString(content.Race());
    const QString className = ToQString(content.ClassName());
    if (!table.HasRecords()) {
        m_view.m_navigation->ShowScratchShip(race, className);
        return;
    }
    if (!hadRecords) {
        m_view.m_filePrep->ClearFileLists();
        m_view.m_filePrep->PrepareLists();
        emit m_document.ContentsChanged();
    }
    m_view.m_navigation->ShowShipAfterTableChange(race, className);
}

} // namespace keelmark::gui
