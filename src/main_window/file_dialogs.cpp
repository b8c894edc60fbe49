// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace tarrowby {

namespace {

// Where the dialog starts when it has no file name; a given name wins through selectFile.
QString startFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

// The dialog opens in the folder of the current file where there is one, like any Save As.
void openOn(QFileDialog& dialog, const QString& fileName)
{
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
}

// Empty for a cancel or no selection; otherwise the first selected path with the platform's
// separators, backslashes on Windows.
QString answer(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

} // namespace

// Save mode with AnyFile lets the user name a file that does not exist yet; a name typed without a
// suffix gets .txt.
QString QtFileDialogs::chooseSignatureFile(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent, tr("Save As"), startFolder(), tr("Text (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    openOn(dialog, fileName);
    return answer(dialog);
}

QString QtFileDialogs::chooseIconFile(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent, tr("Choose Icon"), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = iconNameFilters();
    dialog.setNameFilters(filters);
    // A picture that is not an .ico would be hidden by the first filter.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // A current name of pic.PNG gives the suffix png, so the Pictures filter is preselected; an
    // empty name keeps Icons. The size check covers a list with Icons alone.
    if (!fileName.isEmpty() && suffix != QLatin1String("ico") && filters.size() > 1)
        dialog.selectNameFilter(filters.at(1));
    openOn(dialog, fileName);
    return answer(dialog);
}

QStringList QtFileDialogs::iconNameFilters()
{
    QStringList patterns;
    // Each format name becomes a pattern such as *.png. Lower-casing and removeDuplicates keep
    // each pattern once, and ico is left out because it has its own filter.
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (suffix != QLatin1String("ico"))
            patterns.append(QLatin1String("*.") + suffix);
    }
    patterns.removeDuplicates();
    QStringList filters{tr("Icons (*.ico)")};
    // With no readable format besides ico, the list holds the Icons filter alone.
    if (!patterns.isEmpty())
        filters.append(tr("Pictures (%1)").arg(patterns.join(u' ')));
    return filters;
}

} // namespace tarrowby
