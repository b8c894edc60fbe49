// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings_watcher.h"

#ifdef Q_OS_WIN
#include "registry_change_notice_windows.h"
#endif

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tarrowby {

SettingsWatcher::SettingsWatcher(const QString& storeName, QObject* parent)
    : QObject(parent)
    , m_file(storeName)
{
#ifdef Q_OS_WIN
    if (RegistryChangeNotice::namesRegistryKey(storeName)) {
        auto* registry = new RegistryChangeNotice(storeName, this);
        connect(registry, &RegistryChangeNotice::changed, this, &SettingsWatcher::changed);
        m_watching = registry->isWatching();
        if (!m_watching)
            askEachSecond();
        return;
    }
#endif
    m_watching = watchFile();
    if (!m_watching)
        askEachSecond();
}

bool SettingsWatcher::watchFile()
{
    m_files = new QFileSystemWatcher(this);
    connect(m_files, &QFileSystemWatcher::fileChanged, this, &SettingsWatcher::fileChanged);
    connect(m_files, &QFileSystemWatcher::directoryChanged, this, &SettingsWatcher::fileChanged);
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QFileInfo(folder).isDir() || !m_files->addPath(folder))
        return false;
    if (QFileInfo::exists(m_file))
        m_files->addPath(m_file);
    return true;
}

void SettingsWatcher::fileChanged()
{
    // The file replaced by a new one, or made anew, is another file to watch.
    if (!m_files->files().contains(m_file) && QFileInfo::exists(m_file))
        m_files->addPath(m_file);
    emit changed();
}

void SettingsWatcher::askEachSecond()
{
    m_poll = new QTimer(this);
    connect(m_poll, &QTimer::timeout, this, &SettingsWatcher::changed);
    m_poll->start(1000);
}

} // namespace tarrowby
