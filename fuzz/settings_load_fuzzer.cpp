// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// LoadSettings on arbitrary store contents, as a user might leave the file after editing it by
// hand: no crash or hang, a key that is missing or does not convert leaves its field exactly as
// it was, and what was loaded survives a save and a second load unchanged.

#include "countdown/clock.h"
#include "fuzz_support.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/stored_values.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace tarrowby;

namespace {

class StillClock final : public Clock
{
public:
    qint64 localMilliseconds() const override { return 39'000LL * 86'400 * 1000; }
};

// Values no store text produces by accident, so a field that was wrongly touched shows.
EventRecord sentinelRecord(const QString& settingsSection)
{
    EventRecord record;
    record.EventDate = *DateValue::fromParts(2024, 2, 29, 13, 14, 15);
    record.SignatureText = QStringLiteral("untouched signature");
    record.SignatureFile = QStringLiteral("untouched/signature.txt");
    record.IconFile = QStringLiteral("untouched/icon.ico");
    record.SettingsSection = settingsSection;
    record.ShowHours = 7;
    record.ShowMinutes = 8;
    record.ShowSeconds = 9;
    return record;
}

QString describe(const EventRecord& record)
{
    return QStringLiteral("date %1 (unread: \"%8\"), signature \"%2\", file \"%3\", icon \"%4\", "
                          "flags %5 %6 %7")
        .arg(QString::number(record.EventDate.seconds), record.SignatureText, record.SignatureFile,
             record.IconFile, QString::number(record.ShowHours),
             QString::number(record.ShowMinutes), QString::number(record.ShowSeconds),
             record.UnreadDate.value_or(QStringLiteral("none")));
}

bool sameLoadedFields(const EventRecord& a, const EventRecord& b)
{
    // A date no language read is saved as it stood, never as the date the record still holds.
    return a.EventDate == b.EventDate && a.UnreadDate == b.UnreadDate &&
           a.SignatureText == b.SignatureText && a.SignatureFile == b.SignatureFile &&
           a.IconFile == b.IconFile && a.ShowHours == b.ShowHours &&
           a.ShowMinutes == b.ShowMinutes && a.ShowSeconds == b.ShowSeconds;
}

// Which of the record's fields a key fills.
bool fieldKeeps(const EventRecord& loaded, const EventRecord& before, QLatin1String key)
{
    if (key == SettingsKey::StartDate)
        return loaded.EventDate == before.EventDate;
    if (key == SettingsKey::Signature)
        return loaded.SignatureText == before.SignatureText;
    if (key == SettingsKey::Filename)
        return loaded.SignatureFile == before.SignatureFile;
    if (key == SettingsKey::ShowHours)
        return loaded.ShowHours == before.ShowHours;
    if (key == SettingsKey::ShowMinutes)
        return loaded.ShowMinutes == before.ShowMinutes;
    if (key == SettingsKey::ShowSeconds)
        return loaded.ShowSeconds == before.ShowSeconds;
    if (key == SettingsKey::Icon)
        return loaded.IconFile == before.IconFile;
    // The date's language fills no field of its own.
    return true;
}

// Two values are the same when they stream to the same bytes (a NaN is no different from
// itself, and a type without == compares too).
QByteArray serialized(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// The store syncs every save to disk; in memory that costs nothing, and the fuzzer runs a hundred
// times as many inputs.
QString scratchParent()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder(scratchParent() + QLatin1String("/tarrowby-fuzz-XXXXXX"));
    static const StillClock clock;
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    static SettingsStore store(SettingsLocationInFolder(folder.path()), clock, locale);
    static SettingsStore copyStore(
        SettingsLocationInFolder(folder.filePath(QStringLiteral("copy"))), clock, locale);
    if (!folder.isValid())
        fuzz::fail("a temporary folder can be made", folder.errorString());

    // One file, rewritten for each input. The store caches what it has read and looks again
    // only when the file's size or time stamp changed, so each input gets a time of its own.
    static quint64 runs = 0;
    static const QString settingsSection = QStringLiteral("fuzz");
    static const QString fileName =
        SettingsLocationInFolder(folder.path())(settingsSection)->fileName();
    QDir().mkpath(QFileInfo(fileName).path());
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            fuzz::fail("the store file can be written", fileName);
        // Written out before the time is set: a write that closing flushes would stamp the file
        // with the clock's time again, the same for two inputs in one millisecond.
        if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size) ||
            !file.flush())
            fuzz::fail("the store file can be written", fileName);
        const QDateTime stamp =
            QDateTime::fromMSecsSinceEpoch(qint64(++runs) * 1000, QTimeZone::utc());
        if (!file.setFileTime(stamp, QFileDevice::FileModificationTime))
            fuzz::fail("the store file's time can be set", fileName);
    }

    const EventRecord before = sentinelRecord(settingsSection);
    EventRecord loaded = before;
    store.LoadSettings(loaded);

    const StoredValues stored(QSettings(fileName, QSettings::IniFormat));
    for (const QLatin1String key : AllSettingsKeys) {
        if (!stored.contains(key) && !fieldKeeps(loaded, before, key))
            fuzz::fail("a missing key leaves its field as it was",
                       QLatin1String(key) + QLatin1String(": ") + describe(loaded));
    }
    // Taken apart line by line, the file reads as Qt reads it whole, wherever Qt can.
    const StoredValues lineByLine = StoredValues::readLineByLine(fileName);
    for (const QLatin1String key : AllSettingsKeys) {
        if (serialized(lineByLine.value(key)) != serialized(stored.value(key)))
            fuzz::fail("line by line, each key reads as in the whole file",
                       QLatin1String(key) + QLatin1String(": ") + lineByLine.value(key).toString() +
                           QLatin1String(" / ") + stored.value(key).toString());
    }
    if (loaded.EventDate != before.EventDate && !loaded.EventDate.isInRange())
        fuzz::fail("a loaded date lies in years 100..9999", describe(loaded));

    // Loading is repeatable: the same store over the loaded record changes nothing.
    EventRecord reloaded = loaded;
    store.LoadSettings(reloaded);
    if (!sameLoadedFields(reloaded, loaded))
        fuzz::fail("a second load gives the same record",
                   describe(loaded) + QLatin1String(" / ") + describe(reloaded));

    // What was loaded is what the program saves at the next OK; it must come back unchanged.
    if (!copyStore.SaveSettings(loaded))
        fuzz::fail("the loaded record can be saved", copyStore.failure());
    EventRecord copy = sentinelRecord(settingsSection);
    copyStore.LoadSettings(copy);
    if (!sameLoadedFields(copy, loaded))
        fuzz::fail("a saved record loads back unchanged",
                   describe(loaded) + QLatin1String(" / ") + describe(copy));

    copyStore.DeleteSettings(loaded);
    return 0;
}
