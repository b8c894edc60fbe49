// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "application_info.h"

#include "product_version.h"

namespace tarrowby {

QString DefaultSettingsSection()
{
    return QStringLiteral("tarrowby");
}

QString ApplicationVersion()
{
    // The numbers come from the build itself, so nothing that shows them can drift from the
    // release.
    return QStringLiteral("%1.%2.%3")
        .arg(TARROWBY_VERSION_MAJOR)
        .arg(TARROWBY_VERSION_MINOR)
        .arg(TARROWBY_VERSION_PATCH);
}

} // namespace tarrowby
