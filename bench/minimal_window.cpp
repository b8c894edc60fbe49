// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The floor of the whole-program benchmark: the least a Qt Widgets program does that shows one
// minimised window and writes one file. With --tick it also sets its title once a second, the
// least a program does whose title counts. With --label the window holds one line of text, which
// tells how much of a real window's cost is fonts and text layout alone.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        qWarning("usage: minimal_window <file to write> [--tick] [--label]");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("30 Days To Go!"));
    if (args.contains(QStringLiteral("--label"))) {
        (new QVBoxLayout(&window))->addWidget(new QLabel(window.windowTitle()));
        // With children, Qt 6.4 on X11 maps a window that is minimised before its first show
        // in the normal state; minimising right after showing, before any event is handled,
        // gives the iconic state without a paint.
        window.show();
    }
    window.showMinimized();

    QFile file(args.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("I Can't Wait! (30 Days To Go!)\n") < 0)
        return 1;
    file.close();

    QTimer timer;
    int seconds = 0;
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        window.setWindowTitle(QStringLiteral("%1 Seconds To Go!").arg(++seconds));
    });
    if (args.contains(QStringLiteral("--tick")))
        timer.start(1000);
    return app.exec();
}
