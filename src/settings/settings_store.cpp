// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings_store.h"

#include "countdown/date_functions.h"
#include "countdown/file_replacement.h"
#include "date_language.h"
#include "scratch_folder.h"
#include "settings_keys.h"
#include "stored_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace tarrowby {

namespace {

// The text of a stored value, or nullopt when the key is missing or its value is no text. A
// hand-edited value with an unquoted comma comes back from the store as a list; joined again it
// is the text that was typed.
std::optional<QString> storedText(const StoredValues& settings, QLatin1String key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void loadText(const StoredValues& settings, QLatin1String key, QString& field)
{
    if (const auto text = storedText(settings, key))
        field = *text;
}

void loadFlag(const StoredValues& settings, QLatin1String key, qint16& field)
{
    bool ok = false;
    const qint16 flag = storedText(settings, key).value_or(QString()).trimmed().toShort(&ok);
    if (ok)
        field = flag;
}

} // namespace

QString SettingsStore::statusReason(QSettings::Status status)
{
    switch (status) {
    case QSettings::AccessError:
        return tr("it cannot be written");
    case QSettings::FormatError:
        return tr("it is not a valid settings file");
    case QSettings::NoError:
        break;
    }
    return QString();
}

SettingsStore::SettingsStore(SettingsLocation location, const Clock& clock, const QLocale& locale)
    : m_location(std::move(location))
    , m_clock(clock)
    , m_locale(locale)
{}

bool SettingsStore::LoadSettings(EventRecord& record) const
{
    const StoredValues settings(*m_location(record.SettingsSection));
    const QString date = storedText(settings, SettingsKey::StartDate).value_or(QString());
    const auto value = ReadStoredEventDate(
        date, storedText(settings, SettingsKey::StartDateLanguage).value_or(QString()), m_locale);
    if (value) {
        record.EventDate = *value;
        record.UnreadDate.reset();
    } else {
        record.UnreadDate = date;
    }
    loadText(settings, SettingsKey::Signature, record.SignatureText);
    loadText(settings, SettingsKey::Filename, record.SignatureFile);
    record.SignatureFileUnread =
        settings.contains(SettingsKey::Filename) && !storedText(settings, SettingsKey::Filename);
    loadFlag(settings, SettingsKey::ShowHours, record.ShowHours);
    loadFlag(settings, SettingsKey::ShowMinutes, record.ShowMinutes);
    loadFlag(settings, SettingsKey::ShowSeconds, record.ShowSeconds);
    loadText(settings, SettingsKey::Icon, record.IconFile);
    return value.has_value();
}

SettingsStore::StoredEvent SettingsStore::LoadStoredEvent(EventRecord& record) const
{
    LoadSettings(record);
    const bool noFile = record.SignatureFile.isEmpty() && !record.SignatureFileUnread;
    if (noFile || (record.UnreadDate && record.UnreadDate->isEmpty()))
        return StoredEvent::None;
    return record.UnreadDate ? StoredEvent::DateUnread : StoredEvent::Set;
}

bool SettingsStore::keepsStoredFile(const EventRecord& record)
{
    return record.SignatureFileUnread && record.SignatureFile.isEmpty();
}

void SettingsStore::writeRecord(QSettings& settings, const EventRecord& record) const
{
    settings.setValue(SettingsKey::StartDate,
                      record.UnreadDate.value_or(Format(record.EventDate, m_locale)));
    settings.setValue(SettingsKey::Signature, record.SignatureText);
    if (!keepsStoredFile(record))
        settings.setValue(SettingsKey::Filename, record.SignatureFile);
    settings.setValue(SettingsKey::ShowHours, QString::number(record.ShowHours));
    settings.setValue(SettingsKey::ShowMinutes, QString::number(record.ShowMinutes));
    settings.setValue(SettingsKey::ShowSeconds, QString::number(record.ShowSeconds));
    settings.setValue(SettingsKey::Icon, record.IconFile);
    // The language names the month of a date written here, never a text kept as it stood.
    if (record.UnreadDate)
        settings.remove(SettingsKey::StartDateLanguage);
    else
        settings.setValue(SettingsKey::StartDateLanguage,
                          DateLanguageValue(record.EventDate, m_locale));
}

bool SettingsStore::SaveSettings(const EventRecord& record)
{
    const QString failure = tr("Cannot save the settings to %1: %2");
    const std::unique_ptr<QSettings> settings = m_location(record.SettingsSection);
    const QString fileName = settings->fileName();
    const StoredValues stored(*settings);
    // Qt merges the new values into what it made of the file, and writes back an empty value
    // for one it could not decode (Qt 6.4), or stops there (Qt 6.11). In the registry each
    // value is written alone.
    if (!stored.hasUndecodable() || !QFileInfo(fileName).isFile()) {
        writeRecord(*settings, record);
        try {
            return finishWrite(*settings, failure);
        } catch (const std::exception&) {
        }
    }
    // The record's keys replace the file instead, in one step.
    return report(fileName, replaceFile(fileName, record, stored), failure);
}

QString SettingsStore::replaceFile(const QString& fileName, const EventRecord& record,
                                   const StoredValues& stored) const
{
    const QFileInfo target(fileName);
    const auto folder = MakeScratchFolder();
    if (!target.isFile() || !folder)
        return statusReason(QSettings::AccessError);
    // A signature file name that cannot be read stays as it stands, line and all.
    QByteArray keptLine;
    const QString freshName = folder->filePath(QStringLiteral("fresh.conf"));
    {
        QSettings fresh(freshName, QSettings::IniFormat);
        writeRecord(fresh, record);
        if (keepsStoredFile(record) && stored.isUndecodable(SettingsKey::Filename)) {
            keptLine = stored.line(SettingsKey::Filename);
            if (keptLine.isEmpty())
                return statusReason(QSettings::AccessError);
        } else if (keepsStoredFile(record) && stored.contains(SettingsKey::Filename)) {
            fresh.setValue(SettingsKey::Filename, stored.value(SettingsKey::Filename));
        }
        fresh.sync();
        if (fresh.status() != QSettings::NoError)
            return statusReason(fresh.status());
    }
    QFile fresh(freshName);
    if (!fresh.open(QIODevice::ReadOnly))
        return statusReason(QSettings::AccessError);
    QByteArray contents = fresh.readAll();
    // The fresh file ends in its one section, the top level, where the line belongs.
    if (!keptLine.isEmpty())
        contents += '\n' + keptLine + '\n';
    // Through a symbolic link to the file it names, so that the link stays.
    const QString reason = ReplaceWholeFile(target.canonicalFilePath(), contents);
    return reason.isEmpty() ? QString() : statusReason(QSettings::AccessError);
}

bool SettingsStore::DeleteSettings(const EventRecord& record)
{
    const QString failure = tr("Cannot delete the settings in %1: %2");
    std::unique_ptr<QSettings> settings = m_location(record.SettingsSection);
    const QString fileName = settings->fileName();
    try {
        settings->clear();
    } catch (const std::exception&) {
        // Qt decodes the whole file to clear it, which a value it cannot decode stops; the file
        // goes as a whole.
        settings.reset();
        const bool gone = QFile::remove(fileName) || !QFileInfo::exists(fileName);
        return report(fileName, gone ? QString() : statusReason(QSettings::AccessError), failure);
    }
    if (!finishWrite(*settings, failure))
        return false;
    // Where the section is a file of its own, the emptied file goes too. (In the registry the
    // "file name" is a key path, which is no file.)
    settings.reset();
    if (QFileInfo(fileName).isFile())
        QFile::remove(fileName);
    return true;
}

bool SettingsStore::finishWrite(QSettings& settings, const QString& failure)
{
    settings.sync();
    return report(settings.fileName(), statusReason(settings.status()), failure);
}

bool SettingsStore::report(const QString& fileName, const QString& reason, const QString& failure)
{
    if (reason.isEmpty()) {
        m_notice.clear();
        return true;
    }
    m_notice.set(failure.arg(fileName, reason));
    return false;
}

bool SettingsStore::ApplyFirstRunDefaults(EventRecord& record)
{
    // A name that cannot be read is there all the same: the user's event, not a first run.
    if (!record.SignatureFile.isEmpty() || record.SignatureFileUnread)
        return false;
    record.EventDate = DateAdd(DateInterval::Day, 30, Date(m_clock));
    record.UnreadDate.reset();
    record.SignatureText = QStringLiteral("I Can't Wait!");
    record.SignatureFile = defaultSignatureFile();
    record.IconFile.clear();
    record.ShowHours = 0;
    record.ShowMinutes = 0;
    record.ShowSeconds = 0;
    SaveSettings(record);
    return true;
}

QString SettingsStore::defaultSignatureFile()
{
    // The user's own folder, where a first run can always write: the home folder, which is the
    // profile folder on Windows (since Vista, only administrators may make files at the top of
    // drive C:). In the system's spelling, as the window shows it and mail programs take it.
    return QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("Vornak.txt")));
}

} // namespace tarrowby
