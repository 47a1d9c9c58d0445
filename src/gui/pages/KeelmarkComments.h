// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/CShipPage.h"

class QPlainTextEdit;

namespace keelmark::gui {

/// The Comment page: the ship's user comments, stored in its row behind the comment
/// marker, and its statistics text, composed from the row at each load; also the
/// single-ship Export and Import buttons and the About area. Each sheet has one.
///
/// Comments the user did not edit are never written back, so looking at a ship leaves
/// its row as it is, whatever the comment holds. The fighter sheet's page edits the
/// fighter's comment in its last column and shows the fighter's statistics.
class KeelmarkComments : public CShipPage {
    Q_OBJECT
public:
    /// Control ids of the page.
    enum ControlId {
        kComments = 1056,
        kStatistics = 1370,
        kExport = 1377,
        kImport = 1379,
    };

    explicit KeelmarkComments(PageHost& host, QWidget* parent = nullptr);

    /// Loads the ship's comments and composes its statistics text.
    void LoadRecord(const ShipRecord& record) override;
    /// Writes edited comments into the ship's remainder column (a fighter's last column
    /// on the fighter sheet).
    void CommitRecord(ShipRecord& record) override;
    void ClearFields() override;
    /// The comment box stands for the column the comments are stored in.
    QWidget* ControlOfColumn(int column) const override;

    /// Loads the comment of a fighter (the fighter sheet's page) and composes its
    /// statistics text.
    void LoadFighterComment(const ShipRecord& record);

    /// The comments as the page holds them now, lines separated by CR LF.
    QString CommentsText() const;
    /// The statistics text of the ship last loaded, lines separated by CR LF.
    QString StatisticsText() const { return m_statistics; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildComments();
    QWidget* BuildStatistics();
    QWidget* BuildAbout();
    void ShowTexts();
    /// Whether the user changed the comment box since it was last shown.
    bool CommentsEdited() const;

    QPlainTextEdit* m_commentsEdit = nullptr;
    QPlainTextEdit* m_statisticsEdit = nullptr;
    QString m_comments;
    QString m_statistics;
    bool m_fighterSheet = false;
};

} // namespace keelmark::gui
