// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "registry_change_notice_windows.h"

#include <QWinEventNotifier>

#include <windows.h>

namespace tarrowby {

namespace {

const QLatin1String CurrentUser("\\HKEY_CURRENT_USER\\");

} // namespace

bool RegistryChangeNotice::namesRegistryKey(const QString& storeName)
{
    return storeName.startsWith(CurrentUser, Qt::CaseInsensitive);
}

RegistryChangeNotice::RegistryChangeNotice(const QString& storeName, QObject* parent)
    : QObject(parent)
{
    if (!namesRegistryKey(storeName))
        return;
    // The program's key, above the section's: a section deleted and made again by a reset and
    // a first run is still watched.
    QString path = storeName.mid(CurrentUser.size());
    path.truncate(qMax(0, int(path.lastIndexOf(u'\\'))));
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                      KEY_NOTIFY, &key) != ERROR_SUCCESS)
        return;
    m_key = key;
    m_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (m_event == nullptr || !ask())
        return;
    m_notifier = new QWinEventNotifier(static_cast<HANDLE>(m_event), this);
    connect(m_notifier, &QWinEventNotifier::activated, this, &RegistryChangeNotice::answered);
}

RegistryChangeNotice::~RegistryChangeNotice()
{
    delete m_notifier;
    if (m_key != nullptr)
        RegCloseKey(static_cast<HKEY>(m_key));
    if (m_event != nullptr)
        CloseHandle(static_cast<HANDLE>(m_event));
}

bool RegistryChangeNotice::ask()
{
    // One answer per question: asked again after each.
    constexpr DWORD Changes = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET;
    return RegNotifyChangeKeyValue(static_cast<HKEY>(m_key), TRUE, Changes,
                                   static_cast<HANDLE>(m_event), TRUE) == ERROR_SUCCESS;
}

void RegistryChangeNotice::answered()
{
    if (!ask())
        m_notifier->setEnabled(false);
    emit changed();
}

} // namespace tarrowby
