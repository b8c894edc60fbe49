// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// The screenshots' helper, on Qt alone, as no screen grabber is among the test packages:
//   screen_picture grab <out.png> <x> <y> <width> <height>   (a part of the X screen, as PNG)
//   screen_picture describe <picture.png>
// Each prints "<width> <height> <colours>" of the picture: a picture of few colours is a blank
// screen, not a screenshot.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QTextStream>

namespace {

int describe(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    QTextStream(stdout) << picture.width() << ' ' << picture.height() << ' ' << colours.size()
                        << Qt::endl;
    return 0;
}

int fail(const QString& message)
{
    QTextStream(stderr) << "screen_picture: " << message << Qt::endl;
    return 1;
}

int grab(const QStringList& arguments)
{
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = arguments.at(3 + i).toInt(&ok);
        if (!ok || numbers[i] < 0)
            return fail(QStringLiteral("not a place on the screen: %1").arg(arguments.at(3 + i)));
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return fail(QStringLiteral("no screen"));
    const QImage picture =
        screen->grabWindow(0, numbers[0], numbers[1], numbers[2], numbers[3]).toImage();
    if (picture.size() != QSize(numbers[2], numbers[3]))
        return fail(QStringLiteral("the screen gave a picture of %1x%2")
                        .arg(picture.width())
                        .arg(picture.height()));
    QSaveFile file(arguments.at(2));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(arguments.at(2), file.errorString()));
    return describe(picture);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 7 && arguments.at(1) == QLatin1String("grab"))
        return grab(arguments);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("describe")) {
        QImage picture;
        if (!picture.load(arguments.at(2)))
            return fail(QStringLiteral("cannot read %1").arg(arguments.at(2)));
        return describe(picture);
    }
    return fail(QStringLiteral("usage: screen_picture grab <out.png> <x> <y> <width> <height> | "
                               "describe <picture.png>"));
}
