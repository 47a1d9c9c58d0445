// SPDX-FileCopyrightText: 2026 Norrvik Software Group
// SPDX-License-Identifier: MIT

#include "widgets/MessageBoxPromptService.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace keelmark::gui {

namespace {

// The title of every message box shown here.
const QString kBoxTitle = QStringLiteral("Keelmark");

// Boxes and file dialogs are parented to the focused window; when no window of the application is
// active this is null and the box is shown on its own.
QWidget* Owner()
{
    return QApplication::activeWindow();
}

/// Shows a modal box titled "Keelmark" over the active window and returns the button
/// chosen.
QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, kBoxTitle, text, buttons, Owner());
    // File names and texts from files are shown as they are: a name holding markup must
    // not be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // For a box made of standard buttons, exec returns the pressed button's StandardButton value,
    // so the cast gives the choice; Escape and the close box give whichever escape button
    // QMessageBox picks among those given.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void MessageBoxPromptService::inform(const QString& text)
{
    // inform shows a warning icon, not an information one.
    Ask(QMessageBox::Warning, text, QMessageBox::Ok);
}

bool MessageBoxPromptService::askYesNo(const QString& text)
{
    // Any answer other than Yes, including Escape, counts as No.
    return Ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

PromptService::OkCancelAnswer MessageBoxPromptService::askOkCancel(const QString& text)
{
    // The box is built here rather than through Ask because the answer depends on which button
    // object was clicked, including one that is never shown.
    QMessageBox box(QMessageBox::Question, kBoxTitle, text, QMessageBox::Ok | QMessageBox::Cancel, Owner());
    box.setTextFormat(Qt::PlainText);
    // Escape and the close box press a button of their own that is never shown: they are
    // told apart from Cancel.
    QPushButton* dismiss = box.addButton(QString(), QMessageBox::RejectRole);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    box.exec();
    // The standard buttons are looked up from the box itself to compare them with the clicked one.
    if (box.clickedButton() == box.button(QMessageBox::Ok))
        return OkCancelAnswer::Ok;
    if (box.clickedButton() == box.button(QMessageBox::Cancel))
        return OkCancelAnswer::Cancel;
    // Only the hidden button is left, so reaching this line means Escape or the close box.
    return OkCancelAnswer::Dismissed;
}

PromptService::SaveAnswer MessageBoxPromptService::askSaveChanges(const QString& documentName)
{
    // Yes is the default button, so Enter saves; any outcome other than Yes or No, closing the box
    // included, is taken as Cancel.
    const auto button = Ask(QMessageBox::Question, QCoreApplication::translate("MessageBoxPromptService", "Save changes to %1?").arg(documentName),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return SaveAnswer::Save;
    if (button == QMessageBox::No)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

PromptService::ChangedFileAnswer MessageBoxPromptService::askChangedFile(const QString& path)
{
    // No standard buttons are given up front: Reload and Overwrite are added below with their own
    // captions and roles.
    QMessageBox box(QMessageBox::Warning, kBoxTitle, ChangedFileQuestion(path), QMessageBox::NoButton, Owner());
    box.setTextFormat(Qt::PlainText);
    // Reload throws away the unsaved changes, hence the destructive role; the ampersands give
    // Alt+R and Alt+O.
    QPushButton* reload = box.addButton(QCoreApplication::translate("MessageBoxPromptService", "&Reload"), QMessageBox::DestructiveRole);
    QPushButton* overwrite = box.addButton(QCoreApplication::translate("MessageBoxPromptService", "&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Cancel is both the default and the escape button, so neither Enter nor Escape reloads or
    // overwrites the file.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == reload)
        return ChangedFileAnswer::Reload;
    if (box.clickedButton() == overwrite)
        return ChangedFileAnswer::Overwrite;
    // Any other outcome, Escape and the close box included, cancels the save.
    return ChangedFileAnswer::Cancel;
}

void MessageBoxPromptService::beep()
{
    QApplication::beep();
}

QString MessageBoxPromptService::chooseOpenFile(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    // QFileDialog returns an empty string when the user cancels, which is what the interface
    // promises.
    return QFileDialog::getOpenFileName(Owner(), caption, folder, filter);
}

QString MessageBoxPromptService::chooseSaveFile(const QString& caption,
                                                const QString& suggestedPath,
                                                const QString& filter)
{
    // The suggested path gives both the starting folder and the proposed file name.
    return QFileDialog::getSaveFileName(Owner(), caption, suggestedPath, filter);
}

} // namespace keelmark::gui
