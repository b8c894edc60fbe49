// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "default_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace tarrowby {

QIcon DefaultIcon()
{
    // Drawn once per size so that the small task bar sizes stay crisp rather than scaled down.
    // Nothing larger than 64: on X11 every size goes to the window manager as raw pixels at start,
    // and launchers take the large sizes from the installed icon theme instead.
    static const QIcon icon = [] {
        QIcon built;
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            // Read as the PNGs they are: left to guess, the reader would first load every picture
            // format plugin there is to ask each whether it knows the file.
            QImageReader reader(QStringLiteral(":/icons/tarrowby-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                built.addPixmap(QPixmap::fromImage(image));
        }
        return built;
    }();
    return icon;
}

} // namespace tarrowby
