// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "stored_values.h"

#include "scratch_folder.h"
#include "settings_keys.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <algorithm>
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
    // Qt 6.4 reads the key on the line right after a byte order mark from the mark on, blanks
    // and all, so that no key of the program's is set there; Qt 6.8 skips the blanks, as on
    // every other line.
    static const bool blanksAfterMarkStay = QLibraryInfo::version() < QVersionNumber(6, 8);
    const bool byteOrderMark = data.startsWith("\xef\xbb\xbf");
    if (byteOrderMark)
        data = data.sliced(3);
    QList<IniLine> lines;
    bool topLevel = true;
    qsizetype at = 0;
    for (IniLine line = nextLine(data, at); !line.text.isEmpty(); line = nextLine(data, at)) {
        const QByteArrayView before = data.first(line.text.data() - data.data());
        const bool keyKeepsBlanks = blanksAfterMarkStay && byteOrderMark && !before.isEmpty() &&
                                    !before.contains('\n') && !before.contains('\r');
        if (keyKeepsBlanks && !line.text.startsWith('['))
            continue;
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

// Where a line's value starts: after the equals sign and the blanks Qt skips there.
qsizetype valueStart(const IniLine& line)
{
    qsizetype at = line.equals + 1;
    while (at < line.text.size() && (line.text[at] == ' ' || line.text[at] == '\t'))
        ++at;
    return at;
}

// Whether the value may be in Qt's own notation ("@Variant(...)"): it starts with '@', perhaps
// inside quotes, or with an escape, which may stand for one.
bool mayHoldQtNotation(const IniLine& line)
{
    for (qsizetype at = valueStart(line); at < line.text.size(); ++at) {
        const char c = line.text[at];
        if (c != '"' && c != ' ' && c != '\t')
            return c == '@' || c == '\\';
    }
    return false;
}

// The line with "@@" before its value, which Qt reads as the value's text with one '@' before
// it and decodes no further: the text of a value in Qt's notation, to decode it here.
QByteArray undecodedLine(const IniLine& line)
{
    const qsizetype at = valueStart(line);
    return line.text.first(at).toByteArray() + "@@" + line.text.sliced(at).toByteArray();
}

// A copy of the file's lines in which each line stands alone in a section of its own, which Qt
// decodes only when asked for, `named` sections before them with each line's key once more and
// no value, so that a value that cannot be decoded still names its key. The lines keep their
// order. Only the last line can end inside quotes or on a backslash, and it ends the copy as it
// ends the file.
QByteArray linesApart(const QList<IniLine>& lines, QLatin1String kind, bool named,
                      QByteArray (*lineText)(const IniLine&))
{
    QByteArray apart;
    for (qsizetype i = 0; named && i < lines.size(); ++i) {
        apart += '[' + sectionName(QLatin1String("k"), i).toLatin1() + "]\n";
        apart += lines[i].text.first(lines[i].equals).toByteArray() + "=\n";
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        apart += '[' + sectionName(kind, i).toLatin1() + "]\n";
        apart += lineText(lines[i]);
        if (i + 1 < lines.size())
            apart += '\n';
    }
    return apart;
}

bool writeFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() &&
           file.flush();
}

bool isStreamed(const QString& text)
{
    return (text.startsWith(QLatin1String("@Variant(")) ||
            text.startsWith(QLatin1String("@DateTime("))) &&
           text.endsWith(u')');
}

// A streamed value (isStreamed), decoded as QSettings decodes it, or nullopt when the stream
// does not hold a whole value: there QSettings gives what it made of the part it read (an empty
// list or text in Qt 6.4), or throws as it asks for the memory the value claims (Qt 6.11), so a
// value that cannot be read would pass for an empty one, or end the program.
std::optional<QVariant> streamedValue(const QString& text)
{
    const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
    QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
    QVariant value;
    try {
        stream >> value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return value;
}

// The text of a line read with "@@" before it (undecodedLine), or nothing. A list in the line
// still has its other values decoded, and Qt 6.11 throws as it asks for the memory one claims.
QVariant undecodedText(const QSettings& undecoded, const QString& key)
{
    try {
        return undecoded.value(key);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

StoredValues::StoredValues(const QSettings& settings)
{
    bool refused = false;
    for (const QLatin1String key : AllSettingsKeys) {
        try {
            if (settings.contains(key))
                m_entries.insert(key, {settings.value(key), false, {}});
        } catch (const std::exception&) {
            // A registry value is decoded alone: only this one is lost.
            refused = true;
            m_entries.insert(key, {QVariant(), true, {}});
        }
    }
    const QString fileName = settings.fileName();
    if (!QFileInfo(fileName).isFile())
        return;
    // Qt refuses a file's whole section for one value it cannot decode, and Qt 6.4 makes an
    // empty value of it without a word: where a value is in Qt's own notation, the file is read
    // line by line, and such values decoded here.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    const QList<IniLine> lines = topLevelKeyLines(data);
    // A list with a value in Qt's notation among plain ones comes as a list of values.
    const bool listOfValues =
        std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry& entry) {
            return entry.value.typeId() == QMetaType::QVariantList;
        });
    if (refused || listOfValues || std::any_of(lines.cbegin(), lines.cend(), mayHoldQtNotation))
        *this = fromData(data);
}

StoredValues StoredValues::readLineByLine(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromData(file.readAll());
}

StoredValues StoredValues::fromData(const QByteArray& data)
{
    StoredValues stored;
    const QList<IniLine> lines = topLevelKeyLines(data);
    if (lines.isEmpty())
        return stored;
    const auto folder = MakeScratchFolder();
    const QString apartName = folder ? folder->filePath(QStringLiteral("apart.conf")) : QString();
    const QString undecodedName =
        folder ? folder->filePath(QStringLiteral("undecoded.conf")) : QString();
    if (!folder ||
        !writeFile(apartName,
                   linesApart(lines, QLatin1String("v"), true,
                              [](const IniLine& line) { return line.text.toByteArray(); })) ||
        !writeFile(undecodedName, linesApart(lines, QLatin1String("u"), false, undecodedLine))) {
        // Nothing tells which line sets which key: each may be there, and none can be read, so
        // that nothing passes for missing that may be there.
        for (const QLatin1String key : AllSettingsKeys)
            stored.m_entries.insert(key, {QVariant(), true, {}});
        return stored;
    }
    const QSettings apart(apartName, QSettings::IniFormat);
    const QSettings undecoded(undecodedName, QSettings::IniFormat);

    // As in the file as a whole, the last line of a key sets it. Qt compares the keys, as it
    // would in the file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QLatin1String key : AllSettingsKeys) {
            if (!apart.contains(sectionName(QLatin1String("k"), i) + u'/' + key))
                continue;
            stored.m_entries.insert(
                key,
                readLine(apart, sectionName(QLatin1String("v"), i) + u'/' + key,
                         undecodedText(undecoded, sectionName(QLatin1String("u"), i) + u'/' + key),
                         lines[i].text.toByteArray()));
            break;
        }
    }
    return stored;
}

StoredValues::Entry StoredValues::readLine(const QSettings& apart, const QString& key,
                                           const QVariant& undecoded, const QByteArray& line)
{
    const Entry unreadable{QVariant(), true, line};
    if (undecoded.typeId() == QMetaType::QString) {
        const QString text = undecoded.toString().mid(1);
        if (isStreamed(text)) {
            const auto value = streamedValue(text);
            return value ? Entry{*value, false, {}} : unreadable;
        }
    }
    try {
        const QVariant value = apart.value(key);
        // A list with a value in Qt's notation among plain ones, which is not checked here.
        if (value.typeId() == QMetaType::QVariantList)
            return unreadable;
        return {value, false, {}};
    } catch (const std::exception&) {
        return unreadable;
    }
}

bool StoredValues::hasUndecodable() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [](const Entry& entry) { return entry.undecodable; });
}

} // namespace tarrowby
