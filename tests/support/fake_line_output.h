// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "system/line_output.h"

namespace tarrowby {

// Keeps what is written; a test sets the result the next writes have.
class FakeLineOutput final : public LineOutput
{
public:
    WriteResult write(const QByteArray& bytes) override
    {
        if (result == WriteResult::Written)
            written += bytes;
        return result;
    }
    QString reason() const override { return QStringLiteral("No space left on device"); }

    QByteArray written;
    WriteResult result = WriteResult::Written;
};

} // namespace tarrowby
