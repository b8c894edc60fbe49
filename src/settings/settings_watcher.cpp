// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "settings_watcher.h"

#ifdef Q_OS_WIN
#include "registry_change_notice_windows.h"
#endif

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tarrowby {

namespace {

// The nearest folder above `folder` that is there.
QString folderAbove(const QString& folder)
{
    QString above = QFileInfo(folder).absolutePath();
    while (!QFileInfo(above).isDir()) {
        const QString up = QFileInfo(above).absolutePath();
        if (up == above)
            break;
        above = up;
    }
    return above;
}

// Changes whenever the folder is moved away, put back or made anew (and when what it holds
// changes); null while it is not there.
QDateTime folderStamp(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() ? info.fileTime(QFileDevice::FileMetadataChangeTime) : QDateTime();
}

} // namespace

SettingsWatcher::SettingsWatcher(const QString& storeName, QObject* parent)
    : QObject(parent)
    , m_file(storeName)
    , m_still(new QTimer(this))
    , m_longest(new QTimer(this))
{
    m_still->setSingleShot(true);
    m_still->setInterval(StillMilliseconds);
    connect(m_still, &QTimer::timeout, this, &SettingsWatcher::stillFor);
    m_longest->setSingleShot(true);
    m_longest->setInterval(LongestWaitMilliseconds);
    connect(m_longest, &QTimer::timeout, this, &SettingsWatcher::tell);
#ifdef Q_OS_WIN
    if (RegistryChangeNotice::namesRegistryKey(storeName)) {
        auto* registry = new RegistryChangeNotice(storeName, this);
        connect(registry, &RegistryChangeNotice::changed, this, &SettingsWatcher::noticed);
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

bool SettingsWatcher::looksHalfWritten(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    char last = 0;
    if (size == 0)
        return true;
    return file.seek(size - 1) && file.getChar(&last) && last != '\n';
}

bool SettingsWatcher::watchFile()
{
    m_folder = QFileInfo(m_file).absolutePath();
    m_files = new QFileSystemWatcher(this);
    connect(m_files, &QFileSystemWatcher::fileChanged, this, &SettingsWatcher::noticed);
    connect(m_files, &QFileSystemWatcher::directoryChanged, this, [this](const QString& folder) {
        if (folder == m_folderAbove)
            folderAboveChanged();
        else
            noticed();
    });
    rewatch();
    return m_files->directories().contains(m_folderAbove);
}

void SettingsWatcher::rewatch()
{
    // A watch follows what it was set on wherever that goes, even out of the settings' path: all
    // are set afresh on what the paths name now.
    const QStringList watched = m_files->files() + m_files->directories();
    if (!watched.isEmpty())
        m_files->removePaths(watched);
    m_folderAbove = folderAbove(m_folder);
    m_folderStamp = folderStamp(m_folder);
    m_files->addPath(m_folderAbove);
    if (m_folderStamp.isValid())
        m_files->addPath(m_folder);
    if (QFileInfo::exists(m_file))
        m_files->addPath(m_file);
}

void SettingsWatcher::folderAboveChanged()
{
    // Most changes there are other programs' files.
    if (folderAbove(m_folder) == m_folderAbove && folderStamp(m_folder) == m_folderStamp)
        return;
    noticed();
}

void SettingsWatcher::noticed()
{
    if (m_files != nullptr)
        rewatch();
    m_still->start();
    if (!m_longest->isActive())
        m_longest->start();
}

void SettingsWatcher::stillFor()
{
    // The next write's notice, or the longest wait, ends the wait.
    if (!looksHalfWritten(m_file))
        tell();
}

void SettingsWatcher::tell()
{
    m_still->stop();
    m_longest->stop();
    emit changed();
}

void SettingsWatcher::askEachSecond()
{
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &SettingsWatcher::changed);
    poll->start(1000);
}

} // namespace tarrowby
