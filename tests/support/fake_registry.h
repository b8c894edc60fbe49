// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "about/registry_source.h"

#include <QHash>

namespace tarrowby {

// A registry that holds only the values a test puts in it.
class FakeRegistry final : public RegistrySource
{
public:
    void setValue(RegistryRoot root, const QString& key, const QString& name, const QString& value)
    {
        m_values.insert(path(root, key, name), value);
    }

    bool GetKeyValue(RegistryRoot KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal) const override
    {
        const auto found = m_values.constFind(path(KeyRoot, KeyName, SubKeyRef));
        KeyVal = found != m_values.cend() ? *found : QString();
        return found != m_values.cend();
    }

private:
    static QString path(RegistryRoot root, const QString& key, const QString& name)
    {
        return QString::number(static_cast<quint32>(root), 16) + u'\\' + key + u'|' + name;
    }

    QHash<QString, QString> m_values;
};

} // namespace tarrowby
