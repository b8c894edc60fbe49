// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "accessible_roles.h"

#include "qel_form.h"
#include "status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarrowby {

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // Qt asks with each class name up the object's hierarchy, the most derived first.
    if (className == QLatin1String(QelForm::staticMetaObject.className()))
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
