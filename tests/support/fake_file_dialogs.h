// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "main_window/file_dialogs.h"

#include <QList>
#include <QString>

#include <functional>

namespace tarrowby {

// Answers the file dialogs with preset names, in order, and remembers what each was opened on.
// An empty answer, or none preset, is a cancel.
class FakeFileDialogs final : public FileDialogs
{
public:
    enum class Kind { SignatureFile, IconFile };

    struct Opened
    {
        Kind kind;
        QString fileName;
    };

    void setNextAnswer(const QString& answer) { m_answers.append(answer); }
    const QList<Opened>& opened() const { return m_opened; }

    // Runs while a dialog is "open", as the user would take time over it.
    void setWhileOpen(std::function<void()> whileOpen) { m_whileOpen = std::move(whileOpen); }

    QString chooseSignatureFile(QWidget*, const QString& fileName) override
    {
        return answer(Kind::SignatureFile, fileName);
    }
    QString chooseIconFile(QWidget*, const QString& fileName) override
    {
        return answer(Kind::IconFile, fileName);
    }

private:
    QString answer(Kind kind, const QString& fileName)
    {
        m_opened.append({kind, fileName});
        if (m_whileOpen)
            m_whileOpen();
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

    QList<QString> m_answers;
    QList<Opened> m_opened;
    std::function<void()> m_whileOpen;
};

} // namespace tarrowby
