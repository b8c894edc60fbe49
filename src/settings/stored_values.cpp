// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "stored_values.h"

#include "settings_keys.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <exception>

namespace tarrowby {

namespace {

// A line of an INI file as QSettings reads it: a line may go on past a line end inside quotes
// or after a backslash, a ';' starts a comment, and the first '=' outside quotes ends the key.
struct IniLine
{
    QByteArrayView text;
    qsizetype equals = -1;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next line from `at` on, or an empty one at the end of the data.
IniLine nextLine(QByteArrayView data, qsizetype& at)
{
    while (at < data.size() && isSpace(data[at]))
        ++at;
    qsizetype start = at;
    qsizetype equals = -1;
    bool quoted = false;
    qsizetype i = at;
    while (i < data.size()) {
        const char c = data[i];
        if (c == '=') {
            if (!quoted && equals < 0)
                equals = i - start;
        } else if (c == '\n' || c == '\r') {
            if (!quoted)
                break;
        } else if (c == '\\') {
            // The next character is taken as it is, and a line end of two characters whole.
            if (i + 2 < data.size() && ((data[i + 1] == '\n' && data[i + 2] == '\r') ||
                                        (data[i + 1] == '\r' && data[i + 2] == '\n')))
                ++i;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start) {
                // A comment line, skipped with the blank lines after it.
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isSpace(data[i]))
                    ++i;
                start = i;
                continue;
            }
            if (!quoted)
                break;
        }
        ++i;
    }
    at = qMin(i, data.size());
    return {data.sliced(start, at - start), equals};
}

// The lines that set a key at the top level of the file: before any section, or in [General].
QList<IniLine> topLevelKeyLines(QByteArrayView data)
{
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    QList<IniLine> lines;
    bool topLevel = true;
    qsizetype at = 0;
    for (IniLine line = nextLine(data, at); !line.text.isEmpty(); line = nextLine(data, at)) {
        if (line.text.startsWith('[')) {
            const qsizetype end = line.text.indexOf(']');
            const QByteArrayView name =
                line.text.first(end < 0 ? line.text.size() : end).sliced(1).trimmed();
            topLevel = name.compare("general", Qt::CaseInsensitive) == 0;
        } else if (topLevel && line.equals >= 0) {
            lines.append(line);
        }
    }
    return lines;
}

QString sectionName(QLatin1String kind, qsizetype index)
{
    return kind + QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
}

} // namespace

StoredValues::StoredValues(const QSettings& settings)
{
    bool refused = false;
    for (const QLatin1String key : AllSettingsKeys) {
        try {
            const QVariant value = settings.value(key);
            if (value.isValid())
                m_values.insert(key, value);
        } catch (const std::exception&) {
            refused = true;
        }
    }
    // Qt refuses a file's whole section for one value it cannot decode. (A registry value is
    // decoded alone, so there the other keys have read already.)
    if (refused && QFileInfo(settings.fileName()).isFile())
        *this = readLineByLine(settings.fileName());
}

StoredValues StoredValues::readLineByLine(const QString& fileName)
{
    StoredValues stored;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return stored;
    const QByteArray data = file.readAll();
    const QList<IniLine> lines = topLevelKeyLines(data);

    // A copy of the file in which each line stands alone in a section of its own, which Qt
    // decodes only when asked for, and each line's key once more with no value, so that a
    // value that cannot be decoded still names its key. The lines keep their order.
    QByteArray apart;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        apart += '[' + sectionName(QLatin1String("k"), i).toLatin1() + "]\n";
        apart += lines[i].text.first(lines[i].equals).toByteArray() + "=\n";
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        apart += '[' + sectionName(QLatin1String("v"), i).toLatin1() + "]\n";
        apart += lines[i].text.toByteArray();
        // Only the last line can end inside quotes or on a backslash, and it ends the file here
        // as it does there.
        if (i + 1 < lines.size())
            apart += '\n';
    }
    QTemporaryFile copy;
    if (!copy.open() || copy.write(apart) != apart.size() || !copy.flush())
        return stored;
    QSettings reader(copy.fileName(), QSettings::IniFormat);

    // As in the file as a whole, the last line of a key sets it. Qt compares the keys, as it
    // would in the file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QLatin1String key : AllSettingsKeys) {
            if (!reader.contains(sectionName(QLatin1String("k"), i) + u'/' + key))
                continue;
            stored.m_values.remove(key);
            try {
                const QVariant value =
                    reader.value(sectionName(QLatin1String("v"), i) + u'/' + key);
                if (value.isValid())
                    stored.m_values.insert(key, value);
            } catch (const std::exception&) {
                // Unreadable, as a value that is no text is.
            }
            break;
        }
    }
    return stored;
}

} // namespace tarrowby
