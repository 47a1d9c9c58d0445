#include "widgets/MessageBoxPromptService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace keelmark::gui {

namespace {

const QString kBoxTitle = QStringLiteral("Keelmark");

QWidget* Owner()
{
    return QApplication::activeWindow();
}

} // namespace

void MessageBoxPromptService::inform(const QString& text)
{
    QMessageBox::warning(Owner(), kBoxTitle, text, QMessageBox::Ok);
}

bool MessageBoxPromptService::askYesNo(const QString& text)
{
    return QMessageBox::question(Owner(), kBoxTitle, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

bool MessageBoxPromptService::askOkCancel(const QString& text)
{
    return QMessageBox::question(Owner(), kBoxTitle, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

PromptService::SaveAnswer MessageBoxPromptService::askSaveChanges(const QString& documentName)
{
    const auto button = QMessageBox::question(
        Owner(), kBoxTitle, QStringLiteral("Save changes to %1?").arg(documentName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return SaveAnswer::Save;
    if (button == QMessageBox::No)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

void MessageBoxPromptService::beep()
{
    QApplication::beep();
}

QString MessageBoxPromptService::chooseOpenFile(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    return QFileDialog::getOpenFileName(Owner(), caption, folder, filter);
}

QString MessageBoxPromptService::chooseSaveFile(const QString& caption,
                                                const QString& suggestedPath,
                                                const QString& filter)
{
    return QFileDialog::getSaveFileName(Owner(), caption, suggestedPath, filter);
}

} // namespace keelmark::gui
