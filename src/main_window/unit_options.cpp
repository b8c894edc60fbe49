// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "unit_options.h"

#include "countdown/unit_flags.h"

#include <QCheckBox>

namespace tarrowby {

namespace {

// The 0/1 flag form that SyncedUnitFlags and setStates use.
qint16 flagOf(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

void clearAndDisable(QCheckBox* box)
{
    box->setChecked(false);
    box->setEnabled(false);
}

} // namespace

UnitOptions::UnitOptions(QCheckBox* hours, QCheckBox* minutes, QCheckBox* seconds, QObject* parent)
    : QObject(parent)
    , m_hours(hours)
    , m_minutes(minutes)
    , m_seconds(seconds)
{
    // Only hours is usable at first; the toggled handlers enable each smaller unit once the larger
    // one is checked.
    m_hours->setEnabled(true);
    m_minutes->setEnabled(false);
    m_seconds->setEnabled(false);
    connect(m_hours, &QCheckBox::toggled, this, &UnitOptions::hoursChanged);
    connect(m_minutes, &QCheckBox::toggled, this, &UnitOptions::minutesChanged);
}

void UnitOptions::setStates(qint16 hours, qint16 minutes, qint16 seconds)
{
    // Each setChecked that changes a box fires toggled, so the rules run between these calls. For
    // example, hours 0 and minutes 1 leaves minutes checked with hours unchecked until
    // SyncUnitOptions settles it.
    m_hours->setChecked(hours == 1);
    m_minutes->setChecked(minutes == 1);
    m_seconds->setChecked(seconds == 1);
}

void UnitOptions::SyncUnitOptions(EventRecord& record)
{
    const UnitFlags flags =
        SyncedUnitFlags({flagOf(m_hours), flagOf(m_minutes), flagOf(m_seconds)});
    // Syncing only ever checks boxes, larger units first, so no box's own rule clears another.
    setStates(flags.hours, flags.minutes, flags.seconds);
    // Set from the synced flags directly, because setStates fires toggled only for boxes that
    // changed, so a box that was already checked keeps whatever enabled state it had.
    m_minutes->setEnabled(flags.hours == 1);
    m_seconds->setEnabled(flags.minutes == 1);
    SetUnitFlags(record, flags);
}

void UnitOptions::hoursChanged(bool checked)
{
    if (checked) {
        m_minutes->setEnabled(true);
        // Seconds are usable only if minutes is still checked, which can happen after setStates
        // checked minutes while hours was unchecked.
        m_seconds->setEnabled(m_minutes->isChecked());
        return;
    }
    // Seconds are cleared first; clearing minutes then runs minutesChanged(false), which clears
    // seconds again with no effect.
    clearAndDisable(m_seconds);
    clearAndDisable(m_minutes);
}

void UnitOptions::minutesChanged(bool checked)
{
    if (checked) {
        m_seconds->setEnabled(true);
        return;
    }
    clearAndDisable(m_seconds);
}

} // namespace tarrowby
