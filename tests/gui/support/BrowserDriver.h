// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#pragma once

// What a user does with the ship browser, through its real widgets, and what a test reads
// back from the form and the table.

#include "EditorHarness.h"

#include "browser/CKeelmarkView.h"
#include "document/CKeelmarkDoc.h"
#include "spec/ShipSpecTable.h"
#include "widgets/CMyBitmapButton.h"
#include "widgets/ControlId.h"
#include "widgets/SpecText.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace keelmark::gui::test {

/// Race button ids.
enum RaceButton {
    kFederationButton = 1031,
    kKlingonButton = 1033,
    kRomulanButton = 1035,
    kOrionButton = 1045,
    kMirakButton = 1055,
    kOrionOrionButton = 1527,
    kWyldeFireButton = 1533,
    kPiratesButton = 1526,
    kRacesButton = 1525,
};

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

/// The file's bytes, or nothing when it cannot be read (a file a failed command must not
/// have left behind, a folder in its place).
inline QByteArray FileBytesOrEmpty(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

/// The sample ship file copied into the test's folder under `name`, with each `edits`
/// pair (old bytes, new bytes) replaced once.
inline QString SampleWith(const EditorHarness& editor, const QString& name,
                          std::initializer_list<std::pair<const char*, const char*>> edits = {})
{
    const QString path = editor.CopyToFiles(QStringLiteral("samples/shiplist.txt"), name);
    QByteArray bytes = FileBytes(path);
    for (const auto& [from, to] : edits) {
        const qsizetype at = bytes.indexOf(from);
        if (at < 0)
            qFatal("the sample has no \"%s\"", from);
        bytes.replace(at, qsizetype(qstrlen(from)), to);
    }
    WriteFile(path, bytes);
    return path;
}

/// The table of a spec file on disk.
inline ShipSpecTable ReadTable(const QString& path)
{
    const QByteArray bytes = FileBytes(path);
    ShipSpecTable table;
    table.ParseSpecText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return table;
}

inline QComboBox* ClassBox(const EditorHarness& editor)
{
    return findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassBox);
}

inline QComboBox* ClassTypeBox(const EditorHarness& editor)
{
    return findControl<QComboBox>(&editor.View(), CKeelmarkView::kClassTypeBox);
}

inline QLineEdit* RaceField(const EditorHarness& editor)
{
    return findControl<QLineEdit>(&editor.View(), CKeelmarkView::kRaceField);
}

inline QLineEdit* FullNameField(const EditorHarness& editor)
{
    return findControl<QLineEdit>(&editor.View(), CKeelmarkView::kFullNameField);
}

inline QPushButton* ChangeButton(const EditorHarness& editor)
{
    return findControl<QPushButton>(&editor.View(), CKeelmarkView::kChangeButton);
}

inline void ClickRace(const EditorHarness& editor, int buttonId)
{
    auto* button = findControl<CMyBitmapButton>(&editor.View(), buttonId);
    if (!button)
        qFatal("no race button %d", buttonId);
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Picks entry `index` of the class box as a click into its list does.
inline void ChooseClassEntry(const EditorHarness& editor, int index)
{
    QComboBox* box = ClassBox(editor);
    box->setFocus();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

/// Picks the entry whose text is exactly `text`.
inline void ChooseClass(const EditorHarness& editor, const QString& text)
{
    QComboBox* box = ClassBox(editor);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text) {
            ChooseClassEntry(editor, i);
            return;
        }
    }
    qFatal("the class box has no \"%s\"", qPrintable(text));
}

/// Moves the keyboard focus to the full name field, so that the field that had it loses it.
inline void LeaveField(const EditorHarness& editor)
{
    FullNameField(editor)->setFocus();
}

/// Types `text` into the class box's edit part and leaves it.
inline void RenameClass(const EditorHarness& editor, const QString& text)
{
    editor.Type(CKeelmarkView::kClassBox, text);
    if (text.isEmpty())
        ClassBox(editor)->lineEdit()->clear();
    LeaveField(editor);
}

/// Types `text` into the race field and leaves it.
inline void TypeRace(const EditorHarness& editor, const QString& text)
{
    editor.Type(CKeelmarkView::kRaceField, text);
    if (text.isEmpty())
        RaceField(editor)->clear();
    LeaveField(editor);
}

inline std::string Column(const EditorHarness& editor, std::string_view race,
                          std::string_view className, int column)
{
    const ShipSpecTable& table = editor.Document().Table();
    const int row = table.FindRecord(race, className);
    if (row < 0)
        return "<no ship>";
    return std::string(table.Records()[static_cast<std::size_t>(row)].Column(column));
}

} // namespace keelmark::gui::test
