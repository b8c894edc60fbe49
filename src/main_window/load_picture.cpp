// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "load_picture.h"

#include <QFileInfo>

namespace tarrowby {

std::optional<QIcon> LoadPicture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    // QIcon reads every image of the file at once (all sizes of an .ico), and keeps an SVG
    // scalable; a file it cannot read leaves it null.
    QIcon picture(path);
    if (picture.isNull() || picture.pixmap(QSize(32, 32)).isNull())
        return std::nullopt;
    return picture;
}

} // namespace tarrowby
