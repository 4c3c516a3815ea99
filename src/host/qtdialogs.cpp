/*
 * Implements Dialogs with modal Qt message boxes, file dialogs and the print dialog, all parented
 * to m_parent. Message texts pass through shown(), so that each CR LF pair becomes one line break.
 * The file dialogs use Qt's own widget and report a cancelled, failed or chosen outcome.
 */
#include "host/qtdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Texts carry CR LF line breaks; a label shows one line break for each.
QString shown(QString text)
{
    // Only CR LF pairs change; a lone CR or LF stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

bool QtDialogs::ask(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, shown(title), shown(text), QMessageBox::Yes | QMessageBox::No, m_parent);
    // Yes is the default, so Enter confirms.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::askOrCancel(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, shown(title), shown(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, or closing the box, gives Cancel; any result other than Yes or No is treated as
    // Cancel too.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void QtDialogs::inform(const QString& title, const QString& text, Icon icon)
{
    const QMessageBox::Icon qtIcon = icon == Icon::Information ? QMessageBox::Information
                                     : icon == Icon::Error     ? QMessageBox::Critical
                                                               : QMessageBox::NoIcon;
    // Only the title is trimmed, dropping line breaks and blanks at its ends; an icon other than
    // Information or Error shows no icon.
    QMessageBox box(qtIcon, shown(title).trimmed(), shown(text), QMessageBox::Ok, m_parent);
    box.exec();
}

Dialogs::FileChoice QtDialogs::openFile(const QString& folder, const QString& pattern)
{
    QFileDialog dialog(m_parent, QStringLiteral("Datei öffnen"), folder, pattern);
    // Qt's own dialog speaks German whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling, or accepting with no file, gives Cancelled with an empty path and no message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {FileChoice::Outcome::Cancelled, {}, {}};
    const QString path = dialog.selectedFiles().constFirst();
    // A chosen file that cannot be read gives Failed, carrying its path and a message to show.
    if (!QFileInfo(path).isReadable())
        return {FileChoice::Outcome::Failed, path, QObject::tr("Die Datei %1 kann nicht gelesen werden.").arg(path)};
    return {FileChoice::Outcome::Chosen, path, {}};
}

Dialogs::FileChoice QtDialogs::saveFile(const QString& suggested, const QString& pattern)
{
    QFileDialog dialog(m_parent, QStringLiteral("Speichern unter"), suggested, pattern);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix takes the suggested file's, so "cards" becomes "cards.pdf"
    // when "reading.pdf" was suggested.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {FileChoice::Outcome::Cancelled, {}, {}};
    // Unlike openFile, the chosen path is not checked here.
    return {FileChoice::Outcome::Chosen, dialog.selectedFiles().constFirst(), {}};
}

bool QtDialogs::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}
