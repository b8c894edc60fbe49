// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The floors for the watch benchmark (watch_wakeups.py): a Qt Core program that prints one line
// and then waits in its event loop, either for nothing ("idle"), which is the least any Qt Core
// program that stays costs, or for a timer that prints a line each second ("seconds").

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("0");
    std::fflush(stdout);
    QTimer each;
    if (app.arguments().value(1) == QLatin1String("seconds")) {
        int lines = 0;
        QObject::connect(&each, &QTimer::timeout, [&lines] {
            std::printf("%d\n", ++lines);
            std::fflush(stdout);
        });
        each.setTimerType(Qt::PreciseTimer);
        each.start(1000);
    }
    return QCoreApplication::exec();
}
