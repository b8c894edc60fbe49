// The floor of the whole-program benchmark: the least a Qt Widgets program does that shows one
// minimised window and writes one file. With --tick it also sets its title once a second, the
// least a program does whose title counts.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        qWarning("usage: minimal_window <file to write> [--tick]");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("30 Days To Go!"));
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
