// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/clock.h"
#include "countdown/event_record.h"
#include "countdown/failure_notice.h"
#include "settings_location.h"
#include "stored_values.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarrowby {

// Keeps the event and its display choices between runs, under the application "Tarrowby" and the
// record's SettingsSection.
class SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(tarrowby::SettingsStore)

public:
    SettingsStore(SettingsLocation location, const Clock& clock,
                  const QLocale& locale = QLocale::system());

    // Reads the keys into the record. Never fails outward: a missing key or a value that does not
    // convert leaves only its own field as it was. The StartDate is read in the language that
    // wrote it (ReadStoredEventDate); when none reads it, or there is none, the record keeps its
    // text in UnreadDate. A Filename that cannot be read sets SignatureFileUnread. Returns
    // whether the stored StartDate read as a date.
    bool LoadSettings(EventRecord& record) const;

    enum class StoredEvent {
        // A date and a signature file name, read or not: the window counts down to it as it is.
        Set,
        // No date, or no signature file name (no Filename, or an empty one: then the window's
        // start is a first run, which replaces the date).
        None,
        // A signature file name and a StartDate text that no language reads as a date.
        DateUnread,
    };

    // Loads the record as above and tells what the store holds.
    StoredEvent LoadStoredEvent(EventRecord& record) const;

    // Writes the keys. A record whose stored date was unread writes that text back, so that
    // saving never turns it into a date nobody set; one whose signature file name was unread,
    // and still has none, leaves the stored name as it stands. A date written here goes with
    // its language (StartDateLanguage). On failure the reason is kept in failure() and reported
    // once; nothing in the record is lost.
    bool SaveSettings(const EventRecord& record);

    // Removes the record's whole section, so that the next start is a first run.
    bool DeleteSettings(const EventRecord& record);

    // A record without a signature file name, where the store holds none either (no Filename,
    // or an empty one), is a first run: it gets the defaults, which are saved at once. Returns
    // true when it did so.
    bool ApplyFirstRunDefaults(EventRecord& record);

    // Empty while the store can be written.
    QString failure() const { return m_notice.message(); }

    // The first-run signature file: Vornak.txt in the user's home folder, which is the profile
    // folder on Windows ("C:\Users\ann\Vornak.txt"). A file name already stored stays.
    static QString defaultSignatureFile();

private:
    static bool keepsStoredFile(const EventRecord& record);
    void writeRecord(QSettings& settings, const EventRecord& record) const;
    // Writes the record's keys in place of the whole file, and the stored Filename where the
    // record keeps it; returns the reason it failed, if it did.
    QString replaceFile(const QString& fileName, const EventRecord& record,
                        const StoredValues& stored) const;
    // `failure` takes the file's name and the reason.
    bool finishWrite(QSettings& settings, const QString& failure);
    // Keeps the failure, or clears it when the reason is empty; returns whether it was empty.
    bool report(const QString& fileName, const QString& reason, const QString& failure);
    static QString statusReason(QSettings::Status status);

    SettingsLocation m_location;
    const Clock& m_clock;
    QLocale m_locale;
    FailureNotice m_notice;
};

} // namespace tarrowby
