// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/registry_value.h"

#include <QTest>

using namespace tarrowby;

class RegistryValueTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesTheQueryBuffer_data();
    void decodesTheQueryBuffer();
};

namespace {

// What a value query leaves behind: the value's bytes at the start of a buffer of 1024 NULs.
QByteArray queryBuffer(const QByteArray& data)
{
    // The value's bytes followed by NULs, filling the buffer to 1024 bytes, so anything past the
    // returned size is NUL unless a row places other bytes there.
    return data + QByteArray(1024 - data.size(), '\0');
}

// Builds the bytes from numbers, since a QByteArray made from a string literal would stop at the
// first NUL.
QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray result;
    for (const quint8 value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Type codes cast to RegistryValueType in the test. The rows expect only String and Dword to be
// decoded; the others leave the output as it was.
constexpr quint32 String = 1;
constexpr quint32 ExpandString = 2;
constexpr quint32 Binary = 3;
constexpr quint32 Dword = 4;
constexpr quint32 MultiString = 7;

} // namespace

void RegistryValueTest::decodesTheQueryBuffer_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("returnedSize");
    QTest::addColumn<QString>("expected");

    const QByteArray path("C:\\Program Files\\MSInfo\\msinfo32.exe");
    const QString pathText = QString::fromLatin1(path);

    // The returned size may or may not count the terminating NUL, so path.size() + 1 and
    // path.size() must both give the same text.
    QTest::newRow("string with its NUL")
        << String << queryBuffer(path) << int(path.size() + 1) << pathText;
    QTest::newRow("string stored without a NUL")
        << String << queryBuffer(path) << int(path.size()) << pathText;
    // The buffer holds nine characters, a NUL, then leftover bytes. A returned size of 9 stops
    // before the NUL, so the leftovers never reach the text.
    QTest::newRow("string cut to the returned size")
        << String << queryBuffer(QByteArray("C:\\MSInfo\0stale", 15)) << 9
        << QStringLiteral("C:\\MSInfo");
    // A size of 1 holding only the NUL, and a size of 0 in the next row, both replace the kept
    // value with an empty text.
    QTest::newRow("empty string") << String << queryBuffer(QByteArray(1, '\0')) << 1 << QString();
    QTest::newRow("nothing returned") << String << queryBuffer(path) << 0 << QString();
    // A returned size larger than the buffer is held to the buffer. Here the buffer is the path
    // with no padding, and the whole path results.
    QTest::newRow("returned size beyond the buffer") << String << path << 4096 << pathText;

    // A dword is read as four bytes, low byte first, and a NUL byte inside does not end it. For
    // example, {0, 1, 0, 0} gives 256, and {0x78, 0x56, 0x34, 0x12} gives 0x12345678, which is
    // 305419896.
    QTest::newRow("dword zero") << Dword << queryBuffer(bytes({0, 0, 0, 0})) << 4
                                << QStringLiteral("0");
    QTest::newRow("dword one") << Dword << queryBuffer(bytes({1, 0, 0, 0})) << 4
                               << QStringLiteral("1");
    QTest::newRow("dword with a NUL inner byte")
        << Dword << queryBuffer(bytes({0, 1, 0, 0})) << 4 << QStringLiteral("256");
    QTest::newRow("dword mixed bytes") << Dword << queryBuffer(bytes({0x78, 0x56, 0x34, 0x12})) << 4
                                       << QStringLiteral("305419896");
    QTest::newRow("dword with its top byte set and a NUL low byte")
        << Dword << queryBuffer(bytes({0, 0, 0, 1})) << 4 << QStringLiteral("16777216");
    // The value is read unsigned, so all bits set gives 4294967295, not -1.
    QTest::newRow("dword with its top bit set reads unsigned")
        << Dword << queryBuffer(bytes({0xff, 0xff, 0xff, 0xff})) << 4
        << QStringLiteral("4294967295");
    QTest::newRow("dword with only its top bit set")
        << Dword << queryBuffer(bytes({0, 0, 0, 0x80})) << 4 << QStringLiteral("2147483648");
    // Only the first four bytes count, whatever the returned size, so the trailing 9s are ignored.
    QTest::newRow("dword longer than four bytes counts four")
        << Dword << queryBuffer(bytes({1, 0, 0, 0, 9, 9})) << 6 << QStringLiteral("1");

    // For types the function does not decode, it leaves its output untouched, so these rows expect
    // the text set before the call.
    const QString kept = QStringLiteral("kept from before");
    QTest::newRow("expandable string is not decoded")
        << ExpandString << queryBuffer("%SystemRoot%\\msinfo32.exe") << 26 << kept;
    QTest::newRow("binary is not decoded") << Binary << queryBuffer(bytes({1, 2, 3})) << 3 << kept;
    QTest::newRow("multi-string is not decoded")
        << MultiString << queryBuffer(QByteArray("a\0b\0\0", 5)) << 5 << kept;
}

void RegistryValueTest::decodesTheQueryBuffer()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, buffer);
    QFETCH(int, returnedSize);
    QFETCH(QString, expected);

    // Starts non-empty, so each row shows whether decoding replaced it or left it.
    QString KeyVal = QStringLiteral("kept from before");
    DecodeRegistryValue(static_cast<RegistryValueType>(type), buffer, returnedSize, KeyVal);
    QCOMPARE(KeyVal, expected);
}

QTEST_GUILESS_MAIN(RegistryValueTest)
#include "registry_value_test.moc"
