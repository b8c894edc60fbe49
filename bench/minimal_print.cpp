// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The floor for the command-line benchmark (print_benchmark.py): a Qt Core program that reads one
// value from one settings file, the way the program finds its own, and prints one line. It skips
// even QCoreApplication, so the floor is as low as a Qt Core program gets.

#include <QSettings>
#include <QString>

#include <cstdio>

int main()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Tarrowby"), QStringLiteral("tarrowby"));
    const QString line = settings.value(QStringLiteral("StartDate")).toString() + u'\n';
    std::fputs(line.toLocal8Bit().constData(), stdout);
    return 0;
}
