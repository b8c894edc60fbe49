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
// program, and a value that cannot be read never passes for a missing one, nor for an empty one.
// Qt decodes a hand-edited "@Variant(...)" as it reads it: one that claims more memory than
// there is makes Qt 6.11 throw, and refuse the whole section it is in; Qt 6.4 gives what it made
// of the part it read, an empty list or text, without a word. So a file with a value in Qt's
// notation is read line by line, each such value decoded here, and one that does not decode
// whole is kept as unreadable, with its line, while every other key still reads.
class StoredValues
{
public:
    explicit StoredValues(const QSettings& settings);

    // The program's keys from an INI file, each line of the file's top level given to Qt on its
    // own. What the constructor falls back on; it gives what QSettings gives wherever Qt decodes
    // a value whole.
    static StoredValues readLineByLine(const QString& fileName);

    // Whether the store holds the key, whatever its value.
    bool contains(QLatin1String key) const { return m_entries.contains(key); }
    // Invalid when the key is missing, holds no value ("@Invalid()") or one that cannot be
    // decoded.
    QVariant value(QLatin1String key) const { return m_entries.value(key).value; }
    // Whether the key holds a value that cannot be decoded. Where the file cannot be taken apart
    // (no temporary folder can be had), every key may be there and none is read.
    bool isUndecodable(QLatin1String key) const { return m_entries.value(key).undecodable; }
    bool hasUndecodable() const;
    // The file's own line that sets an undecodable key, as it stands; empty where unknown. Qt
    // would write back what it made of the value, so a save that keeps the value writes this.
    QByteArray line(QLatin1String key) const { return m_entries.value(key).line; }

private:
    struct Entry
    {
        QVariant value;
        bool undecodable = false;
        QByteArray line;
    };

    StoredValues() = default;
    static StoredValues fromData(const QByteArray& data);
    // One line's value: `undecoded` is its text with one '@' before it.
    static Entry readLine(const QSettings& apart, const QString& key, const QVariant& undecoded,
                          const QByteArray& line);

    QHash<QString, Entry> m_entries;
};

} // namespace tarrowby
