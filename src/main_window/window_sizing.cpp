// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "window_sizing.h"

#include "product/application_info.h"
#include "qel_form_controls.h"
#include "status_line.h"
#include "window_size_memory.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tarrowby {

namespace {

// Where fontconfig, on Linux and the other Unix desktops, keeps its configuration and its caches:
// installing or removing a typeface, or choosing another one as the default, changes one of them,
// and may change which typeface the window's font turns out to be.
QStringList fontSetupPlaces()
{
    return {
        QStringLiteral("/etc/fonts/conf.d"),
        QStringLiteral("/var/cache/fontconfig"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("fontconfig")),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
            .filePath(QStringLiteral("fontconfig")),
    };
}

// Everything besides the program itself that the size of the window's controls follows: the
// font as asked for, the widget style, the screen's resolution, the language their words are in
// and the way they run, and when the font setup last changed; and the program's version, as the
// controls change between versions. None of it loads a font.
QString sizeSetup(const QWidget& window)
{
    QStringList setup = {
        ApplicationVersion(),
        window.font().toString(),
        window.style()->name(),
        qApp->styleSheet(),
        QStringLiteral("%1 %2 %3")
            .arg(window.logicalDpiX())
            .arg(window.logicalDpiY())
            .arg(window.devicePixelRatioF()),
        QLocale::system().uiLanguages().join(u' '),
        window.layoutDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"),
    };
    for (const QString& place : fontSetupPlaces()) {
        const QFileInfo info(place);
        setup +=
            info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch()) : QString();
    }
    return setup.join(u'\n');
}

} // namespace

WindowSizing::WindowSizing(WindowSizeMemory* memory)
    : m_memory(memory)
{}

QSize WindowSizing::beforeControls(const QWidget& window, const QStringList& failures)
{
    if (anyFailure(failures))
        return laidOut(window, failures);
    const QString setup = sizeSetup(window);
    if (m_memory) {
        if (const std::optional<QSize> remembered = m_memory->recall(setup))
            return *remembered;
    }
    const QSize size = laidOut(window, failures);
    if (m_memory)
        m_memory->remember(setup, size);
    return size;
}

void WindowSizing::remember(const QWidget& window, const QStringList& failures)
{
    if (m_memory && !anyFailure(failures))
        m_memory->remember(sizeSetup(window), window.size());
}

QSize WindowSizing::laidOut(const QWidget& window, const QStringList& failures)
{
    // On a window of their own, which goes again: controls that exist at the window's first show
    // would keep a minimised start from reaching the window manager as one.
    QWidget stand;
    stand.setFont(window.font());
    stand.setLayoutDirection(window.layoutDirection());
    const QelFormControls controls(&stand);
    controls.statusLine->showFailures(failures);
    stand.layout()->activate();
    return stand.size();
}

bool WindowSizing::anyFailure(const QStringList& failures)
{
    return std::any_of(failures.begin(), failures.end(),
                       [](const QString& failure) { return !failure.isEmpty(); });
}

} // namespace tarrowby
