#include "show_about_dialog.h"

#include <QMessageBox>

namespace tarrowby {

void ShowAboutDialog(QWidget* parent)
{
    // Stands in until the About dialog is built.
    QMessageBox::about(parent, QStringLiteral("About Tarrowby"), QStringLiteral("Tarrowby"));
}

} // namespace tarrowby
