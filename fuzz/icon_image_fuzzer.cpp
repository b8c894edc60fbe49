// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

// A picture file chosen as the window icon, with arbitrary contents, loaded by the program's own
// LoadPicture under an ".ico" or an ".svg" name as the first byte picks (the name decides which
// reader tries first). Nothing may crash or hang, neither the loading nor the sizes the task bar
// and the icon button then ask of a picture it accepts.

#include "fuzz_support.h"
#include "main_window/load_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QTemporaryDir>

using namespace tarrowby;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Pixmaps and icons need a GUI application; the offscreen platform needs no display. It gets
    // the program name alone, so that it takes none of libFuzzer's options for its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::silenceQtWarnings();
    static int applicationArgc = 1;
    static char* applicationArgv[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    static QGuiApplication application(applicationArgc, applicationArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QTemporaryDir folder;
    const QString fileName =
        folder.filePath(data[0] & 1 ? QStringLiteral("chosen.svg") : QStringLiteral("chosen.ico"));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            fuzz::fail("the picture file can be written", fileName);
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }

    // A picture far from square may have no pixels left at a small size, which is no fault, but
    // the scaling must survive any shape.
    if (const std::optional<QIcon> picture = LoadPicture(fileName)) {
        for (const int side : {16, 24, 32, 48, 64})
            picture->pixmap(QSize(side, side));
    }
    QFile::remove(fileName);
    return 0;
}
