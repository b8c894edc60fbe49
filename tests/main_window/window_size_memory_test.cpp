// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "main_window/window_size_memory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrowby;

namespace {

const QString Setup = QStringLiteral("DejaVu Sans,9\nfusion\n96 96 1\nen-US");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WindowSizeMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void keptForItsSetupOnly();
    void oldestSetupsAreForgotten();
    void damagedFileKeepsNoSize_data();
    void damagedFileKeepsNoSize();
    void nowhereToKeepIt();
};

void WindowSizeMemoryTest::keptForItsSetupOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache/Tarrowby/window-size"));
    WindowSizeMemory memory(path);
    QCOMPARE(memory.recall(Setup), std::nullopt);

    QVERIFY(memory.remember(Setup, QSize(359, 468)));
    QCOMPARE(WindowSizeMemory(path).recall(Setup), QSize(359, 468));
    // One setup is one line, as earlier versions kept their one size: theirs still reads.
    QCOMPARE(contents(path).count('\n'), 1);
    const QString otherFont = QString(Setup).replace(QLatin1String(",9"), QLatin1String(",12"));
    const QString otherScale =
        QString(Setup).replace(QLatin1String("96 96 1"), QLatin1String("96 96 1.5"));
    QCOMPARE(memory.recall(otherFont), std::nullopt);
    QCOMPARE(memory.recall(otherScale), std::nullopt);

    // Each setup keeps its own: a laptop's screen and a monitor at other scales, another font.
    QVERIFY(memory.remember(otherScale, QSize(358, 470)));
    QVERIFY(memory.remember(otherFont, QSize(444, 597)));
    QCOMPARE(memory.recall(otherFont), QSize(444, 597));
    QCOMPARE(memory.recall(otherScale), QSize(358, 470));
    QCOMPARE(memory.recall(Setup), QSize(359, 468));
    // A new size for a setup takes the place of its old one.
    QVERIFY(memory.remember(Setup, QSize(360, 468)));
    QCOMPARE(memory.recall(Setup), QSize(360, 468));
    QCOMPARE(contents(path).count('\n'), 3);
}

void WindowSizeMemoryTest::oldestSetupsAreForgotten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window-size"));
    WindowSizeMemory memory(path);
    const auto setup = [](int n) { return Setup + QStringLiteral("\n%1").arg(n); };
    for (int n = 0; n <= WindowSizeMemory::KeptSetups; ++n)
        QVERIFY(memory.remember(setup(n), QSize(300 + n, 400)));
    QCOMPARE(memory.recall(setup(0)), std::nullopt);
    for (int n = 1; n <= WindowSizeMemory::KeptSetups; ++n)
        QCOMPARE(memory.recall(setup(n)), QSize(300 + n, 400));
    // Back to the first: the oldest kept goes in its place.
    QVERIFY(memory.remember(setup(0), QSize(300, 400)));
    QCOMPARE(memory.recall(setup(0)), QSize(300, 400));
    QCOMPARE(memory.recall(setup(1)), std::nullopt);
    QCOMPARE(memory.recall(setup(2)), QSize(302, 400));
    QCOMPARE(contents(path).count('\n'), WindowSizeMemory::KeptSetups);
}

void WindowSizeMemoryTest::damagedFileKeepsNoSize_data()
{
    // What becomes of the line the memory wrote for 359 x 468, its fields split at spaces.
    QTest::addColumn<QString>("damage");
    QTest::newRow("empty") << QString();
    QTest::newRow("cut short") << QStringLiteral("%1 359");
    QTest::newRow("not numbers") << QStringLiteral("%1 wide tall");
    QTest::newRow("no width") << QStringLiteral("%1 0 468");
    QTest::newRow("negative") << QStringLiteral("%1 359 -468");
    QTest::newRow("larger than any screen") << QStringLiteral("%1 359 99999");
    QTest::newRow("a field more") << QStringLiteral("%1 359 468 1");
    QTest::newRow("another digest") << QStringLiteral("0%1 359 468");
    // A file far longer than the setups kept make, cut where the memory stops reading.
    QTest::newRow("too long") << QStringLiteral("%1 359 468\n").repeated(100);
}

void WindowSizeMemoryTest::damagedFileKeepsNoSize()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window-size"));
    WindowSizeMemory memory(path);
    QVERIFY(memory.remember(Setup, QSize(359, 468)));
    const QString digest = QString::fromLatin1(contents(path).split(' ').first());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QString(damage).replace(QLatin1String("%1"), digest).toLatin1() + '\n');
    file.close();
    QCOMPARE(memory.recall(Setup), std::nullopt);
    // And the next measure is kept again.
    QVERIFY(memory.remember(Setup, QSize(359, 468)));
    QCOMPARE(memory.recall(Setup), QSize(359, 468));
}

void WindowSizeMemoryTest::nowhereToKeepIt()
{
    WindowSizeMemory none{QString()};
    QVERIFY(!none.remember(Setup, QSize(359, 468)));
    QCOMPARE(none.recall(Setup), std::nullopt);

    // Not even root may make anything under /proc.
    WindowSizeMemory unwritable(QStringLiteral("/proc/tarrowby-test/window-size"));
    QVERIFY(!unwritable.remember(Setup, QSize(359, 468)));
    QCOMPARE(unwritable.recall(Setup), std::nullopt);
}

QTEST_GUILESS_MAIN(WindowSizeMemoryTest)
#include "window_size_memory_test.moc"
