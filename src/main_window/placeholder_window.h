#pragma once

#include "countdown/countdown_display.h"

#include <QWidget>

namespace tarrowby {

// Stands in for the main window until it is built: a window whose title is the countdown.
class PlaceholderWindow : public QWidget, public CountdownDisplay
{
public:
    using QWidget::QWidget;

    void setCountdownTitle(const QString& title) override { setWindowTitle(title); }
    QString countdownTitle() const override { return windowTitle(); }
    void setTimeDisplay(const QString&) override {}
};

} // namespace tarrowby
