// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/event_record.h"

#include <QObject>

class QCheckBox;

namespace tarrowby {

// Ties the three unit check boxes together: minutes can be shown only with hours, seconds only
// with minutes. Each box's rule runs whenever its checked state changes, whether the user or the
// program changed it.
class UnitOptions : public QObject
{
public:
    UnitOptions(QCheckBox* hours, QCheckBox* minutes, QCheckBox* seconds,
                QObject* parent = nullptr);

    // Puts stored flags into the boxes, hours first, each change running its rule. Only 1 checks
    // a box: any other number (a hand-edited store) leaves it unchecked.
    void setStates(qint16 hours, qint16 minutes, qint16 seconds);

    // Restores the rules after the boxes were set one by one, letting a checked smaller unit pull
    // the larger ones up, and copies the boxes' states into the record's flags.
    void SyncUnitOptions(EventRecord& record);

private:
    void hoursChanged(bool checked);
    void minutesChanged(bool checked);

    QCheckBox* m_hours;
    QCheckBox* m_minutes;
    QCheckBox* m_seconds;
};

} // namespace tarrowby
