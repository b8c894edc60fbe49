#include "default_icon.h"

namespace tarrowby {

QIcon DefaultIcon()
{
    // Drawn once per size so that the small task bar sizes stay crisp rather than scaled down.
    static const QIcon icon = [] {
        QIcon built;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            built.addFile(QStringLiteral(":/icons/tarrowby-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

} // namespace tarrowby
