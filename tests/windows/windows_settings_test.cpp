// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The settings store in the real registry: where the values land and in what form, read back
// through the registry's own functions rather than through the store.

#include "settings/settings_keys.h"
#include "settings/settings_location.h"
#include "settings/settings_store.h"
#include "settings/settings_watcher.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cwchar>
#include <optional>
#include <string>

#include <windows.h>

using namespace tarrowby;

namespace {

// Relative to HKEY_CURRENT_USER; each section this test writes is a subkey of it, and the delete
// test expects this key itself to outlive the section's removal.
const QString ProgramKey = QStringLiteral("Software\\VB and VBA Program Settings\\Tarrowby");

// The registry's W functions take null-terminated UTF-16, and a c_str() taken from the returned
// temporary stays valid only until the end of the full expression it appears in.
std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

// The value as the registry holds it, when it is a string (REG_SZ).
std::optional<QString> registryString(const QString& key, QLatin1String name)
{
    // Two calls to RegGetValueW: the first, with no buffer, reports the size in bytes, terminator
    // included; for example, "1" needs 4 bytes, a digit and a null of two bytes each.
    // RRF_RT_REG_SZ makes a value of any other type fail, so it reads as nullopt.
    DWORD bytes = 0;
    const std::wstring keyName = wide(key);
    const std::wstring valueName = wide(QString(name));
    if (RegGetValueW(HKEY_CURRENT_USER, keyName.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr,
                     nullptr, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // Sized in wchar_t from the reported byte count, so the 4 bytes of "1" become two characters.
    std::wstring buffer(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, keyName.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr,
                     buffer.data(), &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // fromWCharArray without a length stops at the first null, which drops the terminator that
    // RegGetValueW wrote.
    return QString::fromWCharArray(buffer.c_str());
}

// Any failure to open for reading counts as absent; the handle is closed at once, since only the
// open's success matters.
bool keyExists(const QString& key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

} // namespace

// Each test works in a section named after this process, which init clears before the test and
// cleanup removes after it. RegDeleteTreeW's result is ignored, so a section that is not there is
// fine.
class WindowsSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedAsStringsUnderTheProgramsKey();
    void readBackAsSaved();
    void deleteRemovesTheKey();
    void watcherSeesChangesBelowTheProgramsKey();

private:
    EventRecord record() const;
    QString sectionKey() const { return ProgramKey + u'\\' + m_section; }

    // Never the program's own name: a section of this test's own, removed afterwards.
    QString m_section;
    // Three hours before the record's event date, on the same day.
    FakeClock m_clock{at(2027, 7, 5, 15, 30)};
    // The saved StartDate text follows this locale: en_US gives "July 5, 2027  6:30:00 PM", with
    // two spaces before the time.
    const QLocale m_locale{QStringLiteral("en_US")};
};

void WindowsSettingsTest::init()
{
    m_section = QStringLiteral("settings-test-%1").arg(QCoreApplication::applicationPid());
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(sectionKey()).c_str());
}

void WindowsSettingsTest::cleanup()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(sectionKey()).c_str());
}

// The signature mixes non-ASCII letters with CRLF, so the REG_SZ round trip covers both.
// ShowSeconds is left unset, and the saved-values test expects it stored as "0".
EventRecord WindowsSettingsTest::record() const
{
    EventRecord record;
    record.SettingsSection = m_section;
    record.EventDate = at(2027, 7, 5, 18, 30);
    record.SignatureText = QStringLiteral("Zoë in Tōkyō\r\nsecond line");
    record.SignatureFile = QStringLiteral("C:\\Users\\ann\\Vornak.txt");
    record.IconFile = QStringLiteral("C:\\Icons\\party.ico");
    record.ShowHours = 1;
    record.ShowMinutes = 1;
    return record;
}

void WindowsSettingsTest::savedAsStringsUnderTheProgramsKey()
{
    SettingsStore store(NativeSettingsLocation(), m_clock, m_locale);
    QVERIFY(store.SaveSettings(record()));

    QCOMPARE(registryString(sectionKey(), SettingsKey::StartDate),
             QStringLiteral("July 5, 2027  6:30:00 PM"));
    QCOMPARE(registryString(sectionKey(), SettingsKey::Signature), record().SignatureText);
    QCOMPARE(registryString(sectionKey(), SettingsKey::Filename), record().SignatureFile);
    QCOMPARE(registryString(sectionKey(), SettingsKey::ShowHours), QStringLiteral("1"));
    QCOMPARE(registryString(sectionKey(), SettingsKey::ShowMinutes), QStringLiteral("1"));
    QCOMPARE(registryString(sectionKey(), SettingsKey::ShowSeconds), QStringLiteral("0"));
    QCOMPARE(registryString(sectionKey(), SettingsKey::Icon), record().IconFile);
}

void WindowsSettingsTest::readBackAsSaved()
{
    // Values put there by hand (or by an earlier version of the program) are read as well.
    const std::wstring key = wide(sectionKey());
    // Writes REG_SZ with a byte count that includes the terminator: "Ho ho" is 5 characters plus
    // the null, times 2 bytes, which is 12. RegSetKeyValueW creates the section key, which init
    // has just deleted.
    const auto put = [&key](const wchar_t* name, const wchar_t* value) {
        return RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, value,
                               DWORD((std::wcslen(value) + 1) * sizeof(wchar_t)));
    };
    QCOMPARE(put(L"StartDate", L"December 24, 2027  6:00:00 PM"), LONG(ERROR_SUCCESS));
    QCOMPARE(put(L"Signature", L"Ho ho"), LONG(ERROR_SUCCESS));
    // The first run's file of earlier versions, which stays where it is.
    QCOMPARE(put(L"Filename", L"C:\\Vornak.txt"), LONG(ERROR_SUCCESS));
    QCOMPARE(put(L"ShowHours", L"1"), LONG(ERROR_SUCCESS));

    SettingsStore store(NativeSettingsLocation(), m_clock, m_locale);
    EventRecord loaded;
    loaded.SettingsSection = m_section;
    // ApplyFirstRunDefaults is expected to return false once the section already holds values, and
    // the stored Filename must come through unchanged.
    QCOMPARE(store.LoadStoredEvent(loaded), SettingsStore::StoredEvent::Set);
    QVERIFY(!store.ApplyFirstRunDefaults(loaded));
    // "December 24, 2027  6:00:00 PM" in the en_US form is read as 18:00 that day.
    QCOMPARE(loaded.EventDate, at(2027, 12, 24, 18));
    QCOMPARE(loaded.SignatureText, QStringLiteral("Ho ho"));
    QCOMPARE(loaded.SignatureFile, QStringLiteral("C:\\Vornak.txt"));
    QCOMPARE(loaded.ShowHours, qint16(1));
    // No ShowMinutes value was written, and its absence reads as 0.
    QCOMPARE(loaded.ShowMinutes, qint16(0));

    // And what the store saves, it loads again unchanged.
    SettingsStore writer(NativeSettingsLocation(), m_clock, m_locale);
    // A second store writes and the first one loads, so the load cannot depend on anything the
    // writing instance keeps in memory.
    QVERIFY(writer.SaveSettings(record()));
    EventRecord again;
    again.SettingsSection = m_section;
    QCOMPARE(store.LoadStoredEvent(again), SettingsStore::StoredEvent::Set);
    QCOMPARE(again.EventDate, record().EventDate);
    QCOMPARE(again.SignatureText, record().SignatureText);
    QCOMPARE(again.SignatureFile, record().SignatureFile);
    QCOMPARE(again.IconFile, record().IconFile);
    QCOMPARE(again.ShowMinutes, qint16(1));
}

void WindowsSettingsTest::deleteRemovesTheKey()
{
    SettingsStore store(NativeSettingsLocation(), m_clock, m_locale);
    QVERIFY(store.SaveSettings(record()));
    QVERIFY(keyExists(sectionKey()));

    // DeleteSettings removes only this section's key; a later load then finds None.
    QVERIFY(store.DeleteSettings(record()));
    QVERIFY(!keyExists(sectionKey()));
    // The program's key and every other event's stay.
    QVERIFY(keyExists(ProgramKey));

    EventRecord next;
    next.SettingsSection = m_section;
    QCOMPARE(store.LoadStoredEvent(next), SettingsStore::StoredEvent::None);
}

void WindowsSettingsTest::watcherSeesChangesBelowTheProgramsKey()
{
    // What --watch hears of the window's saves, and of a reset and a first run after it.
    SettingsStore store(NativeSettingsLocation(), m_clock, m_locale);
    QVERIFY(store.SaveSettings(record()));
    // Built after the first save, so the section key already exists. Its path comes from the same
    // location object the store uses.
    SettingsWatcher watcher(NativeSettingsLocation()(m_section)->fileName());
    QVERIFY(watcher.isWatching());
    QSignalSpy changed(&watcher, &SettingsWatcher::changed);

    EventRecord later = record();
    later.EventDate = at(2028, 1, 1);
    QVERIFY(store.SaveSettings(later));
    // QTRY_VERIFY runs the event loop until the signal arrives or its timeout passes; the spy is
    // cleared between steps so each change must be seen on its own.
    QTRY_VERIFY(changed.count() > 0);

    changed.clear();
    QVERIFY(store.DeleteSettings(later));
    QTRY_VERIFY(changed.count() > 0);

    changed.clear();
    // A save after the key was deleted recreates it, and the watcher must still report the change.
    QVERIFY(store.SaveSettings(record()));
    QTRY_VERIFY(changed.count() > 0);
}

// A QCoreApplication without a GUI; its event loop still delivers the watcher's signal to the spy.
QTEST_GUILESS_MAIN(WindowsSettingsTest)
#include "windows_settings_test.moc"
