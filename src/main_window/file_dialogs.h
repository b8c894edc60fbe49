// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace tarrowby {

// The main window's two file dialogs, behind a seam so that tests answer them with preset names.
// Both return the chosen path, or an empty string when the user cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // Save As for the signature file, opened on `fileName`.
    virtual QString chooseSignatureFile(QWidget* parent, const QString& fileName) = 0;

    // Open for the window icon, opened on `fileName` (which may be empty).
    virtual QString chooseIconFile(QWidget* parent, const QString& fileName) = 0;
};

class QtFileDialogs final : public FileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::QtFileDialogs)

public:
    QString chooseSignatureFile(QWidget* parent, const QString& fileName) override;
    QString chooseIconFile(QWidget* parent, const QString& fileName) override;

    // "Icons (*.ico)" first, then every other picture format this Qt can read.
    static QStringList iconNameFilters();
};

} // namespace tarrowby
