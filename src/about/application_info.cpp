#include "application_info.h"

namespace tarrowby {

QString ApplicationVersionText()
{
    // The numbers come from the build itself, so the dialog cannot drift from the release.
    return QStringLiteral("Version %1.%2.%3")
        .arg(TARROWBY_VERSION_MAJOR)
        .arg(TARROWBY_VERSION_MINOR)
        .arg(TARROWBY_VERSION_PATCH);
}

} // namespace tarrowby
