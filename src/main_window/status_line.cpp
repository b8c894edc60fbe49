#include "status_line.h"

namespace tarrowby {

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    // A long path must not widen the fixed-size window: the text is elided to the width it gets.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
    setVisible(false);
}

void StatusLine::showFailures(const QStringList& messages)
{
    QStringList shown;
    for (const QString& message : messages) {
        if (!message.isEmpty())
            shown.append(message);
    }
    if (shown == m_messages)
        return;
    m_messages = shown;
    setToolTip(m_messages.join(u'\n'));
    showElided();
    setVisible(!m_messages.isEmpty());
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void StatusLine::showElided()
{
    QStringList lines;
    const int width = qMax(contentsRect().width(), fontMetrics().averageCharWidth() * 10);
    for (const QString& message : std::as_const(m_messages))
        lines.append(fontMetrics().elidedText(message, Qt::ElideMiddle, width));
    setText(lines.join(u'\n'));
}

} // namespace tarrowby
