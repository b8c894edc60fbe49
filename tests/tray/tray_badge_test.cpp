// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "desktop/default_icon.h"
#include "support/fake_tray_item.h"
#include "support/picture_contrast.h"
#include "tray/tray_badge.h"
#include "tray/tray_presence.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace tarrowby;

namespace {

// A plain icon of one colour that no badge uses, so that every pixel of another colour is the
// badge's.
QIcon plainIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 200));
    return QIcon(QPixmap::fromImage(image));
}

QImage rendered(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isPlate(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isDigitInk(QRgb pixel)
{
#ifdef Q_OS_WIN
    // Qt's offscreen platform on Windows draws text with FreeType unhinted: a stem a pixel and a
    // bit wide lies across two pixels, each pale pink rather than white, and still reads.
    return qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) > 150;
#else
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
#endif
}

} // namespace

class TrayBadgeTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheNumber_data();
    void drawsTheNumber();
    void hiddenBadgeLeavesThePlainIcon();
    void drawnForTheDevicePixelRatio_data();
    void drawnForTheDevicePixelRatio();
    void readsOnEveryPanel_data();
    void readsOnEveryPanel();
    void overlayIsTheBadgeAlone_data();
    void overlayIsTheBadgeAlone();
    void text_data();
    void text();
    void trayRepaintsOnlyWhenTheNumberChanges();
};

void TrayBadgeTest::drawsTheNumber_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("count");

    for (const int size : {16, 22, 24}) {
        for (const qint64 count : {1, 8, 42, 365, 1500}) {
            QTest::addRow("%d px, %lld", size, static_cast<long long>(count)) << size << count;
        }
    }
}

void TrayBadgeTest::drawsTheNumber()
{
    QFETCH(int, size);
    QFETCH(qint64, count);

    const QImage image = rendered(BadgedTrayIcon(plainIcon(), {count, true}), size);
    QCOMPARE(image.size(), QSize(size, size));

    // The plate sits in the lower right corner and leaves the top left of the icon in view.
    QRect plate;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (isPlate(image.pixel(x, y)))
                plate |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!plate.isEmpty());
    QVERIFY2(plate.right() >= size - 3 && plate.bottom() >= size - 3, "plate not in the corner");
    QCOMPARE(image.pixel(0, 0), plainIcon().pixmap(QSize(size, size)).toImage().pixel(0, 0));
    QVERIFY(plate.height() >= size / 2);

    // Light digits on the plate: enough ink inside it to read, every digit's worth.
    int ink = 0;
    for (int y = plate.top() + 1; y < plate.bottom(); ++y) {
        for (int x = plate.left() + 1; x < plate.right(); ++x)
            ink += isDigitInk(image.pixel(x, y));
    }
    const int characters = int(TrayBadgeText(count).size());
    QVERIFY2(ink >= 3 * characters, qPrintable(QStringLiteral("%1 digit pixels").arg(ink)));

    // Another number gives another picture.
    const QImage other = rendered(BadgedTrayIcon(plainIcon(), {count == 1 ? 2 : 1, true}), size);
    QVERIFY(other != image);
}

void TrayBadgeTest::hiddenBadgeLeavesThePlainIcon()
{
    const QIcon plain = plainIcon();
    for (const int size : {16, 22, 24})
        QCOMPARE(rendered(BadgedTrayIcon(plain, {}), size), rendered(plain, size));
}

void TrayBadgeTest::drawnForTheDevicePixelRatio_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");

    // A tray's 16, 22 and 24 pixels on screens at 125 %, 150 % and 200 %.
    for (const int size : {16, 22, 24}) {
        for (const qreal ratio : {1.25, 1.5, 2.0})
            QTest::addRow("%d px at %g", size, ratio) << size << ratio;
    }
}

void TrayBadgeTest::drawnForTheDevicePixelRatio()
{
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QIcon icon = BadgedTrayIcon(plainIcon(), {42, true});
    // 27.5 pixels are 28.
    const int pixels = qRound(size * ratio);
    // The badge drawn for exactly those pixels, neither a smaller picture scaled up nor a larger
    // one scaled down.
    QImage native = BadgedImage(plainIcon(), TrayBadgeText(42), pixels)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // As a tray asks for it, for the screen the icon is shown on.
    const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QImage asked = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    asked.setDevicePixelRatio(1);
    QCOMPARE(asked, native);

    // As Qt's tray icon paints it into its window on such a screen, where that is whole pixels.
    if (pixels == size * ratio) {
        QImage painted(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        painted.setDevicePixelRatio(ratio);
        QPainter painter(&painted);
        icon.paint(&painter, QRect(0, 0, size, size));
        painter.end();
        painted.setDevicePixelRatio(1);
        QCOMPARE(painted, native);
    }
}

void TrayBadgeTest::readsOnEveryPanel_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<qreal>("ratio");

    // Panels as desktops paint them: KDE's light one and a dark one (Windows' dark task bar),
    // and the black and the white of high contrast.
    const QList<std::pair<const char*, QColor>> panels = {
        {"light", QColor(0xef, 0xf0, 0xf1)},
        {"dark", QColor(0x20, 0x20, 0x20)},
        {"high contrast black", Qt::black},
        {"high contrast white", Qt::white},
    };
    for (const auto& [name, colour] : panels) {
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s panel at %g", name, ratio) << colour << ratio;
    }
}

void TrayBadgeTest::readsOnEveryPanel()
{
    QFETCH(QColor, panel);
    QFETCH(qreal, ratio);

    // The program's own icon with three digits, the smallest it draws them, in a 22-pixel tray
    // with a little of the panel around it, as the screen shows it.
    constexpr int Size = 22;
    constexpr int Margin = 4;
    const int side = qRound((Size + 2 * Margin) * ratio);
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(panel);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    BadgedTrayIcon(DefaultIcon(), {365, true}).paint(&painter, QRect(Margin, Margin, Size, Size));
    painter.end();
    picture.setDevicePixelRatio(1);

    QRect plate;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (isPlate(picture.pixel(x, y)))
                plate |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!plate.isEmpty());
    // The digits against the plate, inside its rim.
    const int rim = qCeil(2 * ratio);
    const DrawnText digits = MeasureDrawnText(picture, plate.adjusted(rim, rim, -rim, -rim));
    // The badge against the panel, which lies beyond the icon's right edge: its rim or, where the
    // rim fades into the panel, the plate.
    const QColor rimColour = picture.pixel(plate.right() + 1, plate.center().y());
    const double edge =
        std::max(ContrastRatio(digits.background, panel), ContrastRatio(rimColour, panel));
    const QString name = QStringLiteral("tray-icon-%1-%2x")
                             .arg(QString::fromLatin1(QTest::currentDataTag())
                                      .section(QStringLiteral(" panel"), 0, 0)
                                      .replace(u' ', u'-'))
                             .arg(ratio);
    const QString saved = SaveTestPicture(picture, name);
    qInfo("%s: digits %s; badge's edge against the panel %s: %.2f:1%s", QTest::currentDataTag(),
          qPrintable(digits.describe()), qPrintable(panel.name()), edge,
          saved.isEmpty() ? "" : qPrintable(QStringLiteral("; picture ") + saved));

    // Every digit has strokes of the digits' own colour, not only their blurred edges.
#ifdef Q_OS_WIN
    // Unhinted there (see isDigitInk()), and under Wine's rasteriser at 16 pixels a stem may
    // cover a whole pixel only once in the three digits.
    const qreal glyphPixels = ratio * ratio;
#else
    const qreal glyphPixels = 3 * TrayBadgeText(365).size() * ratio * ratio;
#endif
    QVERIFY2(digits.glyphPixels >= glyphPixels, qPrintable(digits.describe()));
    QVERIFY2(digits.contrast >= 4.5, qPrintable(digits.describe()));
    // What sets a shape apart from what is around it.
    QVERIFY2(edge >= 3, qPrintable(QString::number(edge)));
}

void TrayBadgeTest::overlayIsTheBadgeAlone_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("count");

    // The task bar's small icon size at 100 %, 150 % and 200 %.
    for (const int size : {16, 24, 32}) {
        for (const qint64 count : {1, 40, 365, 1500})
            QTest::addRow("%d px, %lld", size, static_cast<long long>(count)) << size << count;
    }
}

void TrayBadgeTest::overlayIsTheBadgeAlone()
{
    QFETCH(int, size);
    QFETCH(qint64, count);

    const QImage image = BadgeOverlay({count, true}, size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    // Drawn on nothing: every pixel is the plate, its rim or digits, or transparent, and the plate
    // takes the whole height, for digits as large as the overlay allows.
    QRect plate;
    int ink = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (isPlate(pixel))
                plate |= QRect(x, y, 1, 1);
            ink += isDigitInk(pixel) && qAlpha(pixel) == 255;
        }
    }
    QVERIFY(plate.top() <= 2 && plate.bottom() >= size - 3 && plate.right() >= size - 3);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const int characters = int(TrayBadgeText(count).size());
    QVERIFY2(ink >= 3 * characters, qPrintable(QStringLiteral("%1 digit pixels").arg(ink)));

    QVERIFY(BadgeOverlay({count == 1 ? 2 : 1, true}, size) != BadgeOverlay({count, true}, size));
    QVERIFY(BadgeOverlay({count, false}, size).isNull());
}

void TrayBadgeTest::text_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("one") << qint64(1) << QStringLiteral("1");
    QTest::newRow("a year") << qint64(365) << QStringLiteral("365");
    QTest::newRow("largest exact") << qint64(999) << QStringLiteral("999");
    QTest::newRow("a thousand") << qint64(1000) << QStringLiteral("1k");
    QTest::newRow("never rounded up") << qint64(1999) << QStringLiteral("1k");
    QTest::newRow("largest thousands") << qint64(9999) << QStringLiteral("9k");
    QTest::newRow("beyond") << qint64(3'000'000) << QStringLiteral("9k+");
}

void TrayBadgeTest::text()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(TrayBadgeText(count), text);
}

void TrayBadgeTest::trayRepaintsOnlyWhenTheNumberChanges()
{
    FakeTrayItem tray;
    TrayPresence presence(nullptr, &tray, {}, {}, {});
    const QIcon plain = plainIcon();
    presence.setIcon(plain);
    QCOMPARE(tray.icons.size(), 1);
    QCOMPARE(tray.icons.last().cacheKey(), plain.cacheKey());

    presence.setCountBadge({5, true});
    QCOMPARE(tray.icons.size(), 2);
    const qint64 five = tray.icons.last().cacheKey();
    QVERIFY(five != plain.cacheKey());
    presence.setCountBadge({5, true});
    QCOMPARE(tray.icons.size(), 2);

    presence.setCountBadge({4, true});
    QCOMPARE(tray.icons.size(), 3);
    presence.setCountBadge({});
    QCOMPARE(tray.icons.last().cacheKey(), plain.cacheKey());

    // A new window icon keeps the number.
    presence.setCountBadge({3, true});
    QImage white(16, 16, QImage::Format_ARGB32);
    white.fill(Qt::white);
    presence.setIcon(QIcon(QPixmap::fromImage(white)));
    const QImage shown = rendered(tray.icons.last(), 16);
    int platePixels = 0;
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x)
            platePixels += isPlate(shown.pixel(x, y));
    }
    QVERIFY(platePixels > 10);
    QCOMPARE(shown.pixel(0, 0), white.pixel(0, 0));
}

QTEST_MAIN(TrayBadgeTest)
#include "tray_badge_test.moc"
