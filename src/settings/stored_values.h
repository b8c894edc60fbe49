// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QLatin1String>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace tarrowby {

// The values a settings store holds under the program's keys, read so that no value can end the
// program. Qt decodes a hand-edited "@Variant(...)" as it reads it, and one that claims more
// memory than there is makes it throw (Qt 6.11 does). Such a value reads as missing, like any
// other value that is no text, and every other key still reads, although Qt reads a file's
// whole section at once and refuses all of it for the one value.
class StoredValues
{
public:
    explicit StoredValues(const QSettings& settings);

    // The program's keys from an INI file, each line of the file's top level given to Qt on its
    // own, so that a value Qt cannot decode leaves only its own key missing. What the
    // constructor falls back on when Qt refuses a file. Gives what QSettings gives wherever it
    // reads the file.
    static StoredValues readLineByLine(const QString& fileName);

    bool contains(QLatin1String key) const { return m_values.contains(key); }
    // Invalid when the key is missing or its value unreadable.
    QVariant value(QLatin1String key) const { return m_values.value(key); }

private:
    StoredValues() = default;

    QHash<QString, QVariant> m_values;
};

} // namespace tarrowby
