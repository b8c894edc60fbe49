// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "accessible_roles.h"

#include "qel_form.h"
#include "status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace tarrowby {

namespace {

// Qt 6.4 tells screen readers nothing when a window's title changes, and gives a plain top-level
// widget the role of a bare client area, whose title Orca does not read when asked for it: there
// the window takes the role of a window. Later Qt (seen in 6.8) announces every new title, and
// Orca reads out each new title of the window in front, the countdown every second; Qt's own role
// keeps it quiet there and Orca reads the title on request all the same. Where in between the
// announcements began is not known here, and a flood is the worse fault.
bool windowRoleWanted()
{
    static const bool wanted = QLibraryInfo::version() < QVersionNumber(6, 5);
    return wanted;
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // Qt asks with each class name up the object's hierarchy, the most derived first.
    if (className == QLatin1String(QelForm::staticMetaObject.className()) && windowRoleWanted())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tarrowby
