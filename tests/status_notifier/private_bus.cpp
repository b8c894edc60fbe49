// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "private_bus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace tarrowby {

namespace {

// The daemon's configuration: %1 becomes the temporary folder, so the socket lives there and goes
// with it, and the policy lets any connection own any name and send to any other.
const char* const Config = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus()
{
    // Without dbus-daemon on the path the address stays empty and the failure says why, so the bus
    // tests skip.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_failure = QStringLiteral("no dbus-daemon (the dbus package)");
        return;
    }
    QFile config(m_folder.filePath(QStringLiteral("session.conf")));
    // The flush is checked too, so a short write shows up here rather than as a daemon that cannot
    // read its file.
    if (!m_folder.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(Config).arg(m_folder.path()).toUtf8()) < 0 ||
        !config.flush()) {
        m_failure = QStringLiteral("cannot write the bus's configuration");
        return;
    }
    config.close();
    // With --nofork the daemon stays this QProcess's child for the destructor to end, and
    // --print-address=1 writes its address to standard output.
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(),
                            QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                            QStringLiteral("--print-address=1")});
    // The daemon prints its address once it listens.
    const QDeadlineTimer deadline(10000);
    // Waits up to 10 seconds for a whole line, stopping early if the daemon exits, with each wait
    // given only the time left.
    while (!m_daemon.canReadLine() && !deadline.hasExpired() &&
           m_daemon.state() != QProcess::NotRunning)
        m_daemon.waitForReadyRead(int(deadline.remainingTime()));
    // With no line read, the address is empty and the failure carries the daemon's standard error.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_failure = QStringLiteral("dbus-daemon gave no address: ") +
                    QString::fromLocal8Bit(m_daemon.readAllStandardError());
}

PrivateBus::~PrivateBus()
{
    // Every connection made through connect is closed before the daemon goes away.
    for (const QString& name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // Asks the daemon to end and kills it after 10 seconds; the last wait lets it finish either
    // way.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000))
        m_daemon.kill();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace tarrowby
