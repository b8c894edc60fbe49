#pragma once

#include <QLabel>
#include <QStringList>

namespace tarrowby {

// A line of the main window that says what cannot be written (the signature file, the settings)
// and why, for as long as it cannot. Hidden while everything is written. A message too long for
// the window is shortened in the middle; its tool tip holds it whole.
class StatusLine : public QLabel
{
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Empty messages are left out.
    void showFailures(const QStringList& messages);

    const QStringList& failures() const { return m_messages; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    QStringList m_messages;
};

} // namespace tarrowby
