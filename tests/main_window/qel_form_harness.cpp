// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "qel_form_harness.h"

#include "settings/settings_keys.h"
#include "settings/stored_values.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <exception>

namespace tarrowby {

// HOME is saved before the constructor replaces it, so the destructor can put it back.
// settingsFolder can use m_dir because m_dir is declared first.
QelFormHarness::QelFormHarness()
    : m_oldHome(qgetenv("HOME"))
    , settingsFolder(m_dir.filePath(QStringLiteral("config")))
{
    // The home folder is made first, so HOME points at a folder that exists.
    QDir().mkpath(homePath());
    // The first run's signature file goes to the home folder: never the user's own.
    qputenv("HOME", QFile::encodeName(homePath()));
}

QelFormHarness::~QelFormHarness()
{
    // The window is destroyed while HOME still names the temporary home, and only then is HOME
    // restored.
    m_window.reset();
    qputenv("HOME", m_oldHome);
}

QString QelFormHarness::path(const QString& name) const
{
    // name may hold subfolders, as in "cache/window-size".
    return m_dir.filePath(name);
}

QString QelFormHarness::homePath() const
{
    return m_dir.filePath(QStringLiteral("home"));
}

QString QelFormHarness::settingsFile() const
{
    // Worked out on each call, so a test that changes settingsFolder moves the file too.
    return QDir(settingsFolder).filePath(QStringLiteral("Tarrowby/tarrowby.conf"));
}

void QelFormHarness::storeSettings(const QMap<QString, QString>& values) const
{
    // Keys are added to an existing file, and keys not in values stay. QSettings writes the file
    // when it is destroyed at the end of this method.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QMap<QString, QString> QelFormHarness::storedRecord(const QMap<QString, QString>& changes) const
{
    // Defaults for every key. Keys in changes replace these, and new keys are added.
    QMap<QString, QString> values = {
        {QStringLiteral("StartDate"), QStringLiteral("July 6, 2026  12:00:00 PM")},
        {QStringLiteral("Signature"), QStringLiteral("Sig")},
        {QStringLiteral("Filename"), path(QStringLiteral("sig.txt"))},
        {QStringLiteral("ShowHours"), QStringLiteral("0")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("0")},
        {QStringLiteral("ShowSeconds"), QStringLiteral("0")},
        {QStringLiteral("Icon"), QString()},
    };
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        values[it.key()] = it.value();
    return values;
}

QMap<QString, QString> QelFormHarness::storedSettings() const
{
    QMap<QString, QString> values;
    // No file gives an empty map, so a missing key reads as an empty string.
    if (!QFile::exists(settingsFile()))
        return values;
    try {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            values.insert(key, settings.value(key).toString());
    } catch (const std::exception&) {
        // Qt 6.11 gives up on a file with a value it cannot decode, as it asks for the memory
        // the value claims. Then the program's keys are read line by line, as the program reads
        // them, and such a value is empty, as Qt 6.4 makes it.
        values.clear();
        const StoredValues stored = StoredValues::readLineByLine(settingsFile());
        // Only the program's own keys are kept; anything else in the file is left out.
        for (const QLatin1String key : AllSettingsKeys) {
            if (stored.contains(key))
                values.insert(key, stored.value(key).toString());
        }
    }
    return values;
}

QByteArray QelFormHarness::settingsBytes() const
{
    // Read as UTF-8 and encoded again. A missing file gives an empty array, so tests can compare
    // before and after a step.
    return fileContents(settingsFile()).toUtf8();
}

QelForm& QelFormHarness::start()
{
    // Any earlier window is destroyed before this one takes its place. The lambdas capture this,
    // so the harness must outlive the window, which its destructor ensures.
    m_window.reset(new QelForm({
        .clock = clock,
        .settingsLocation =
            [this](const QString& settingsSection) {
                // settingsFolder is read at each call, not when the window is made.
                return SettingsLocationInFolder(settingsFolder)(settingsSection);
            },
        .fileDialogs = dialogs,
        .messageBoxes = messageBoxes,
        .showAbout = [this](QWidget* parent) { aboutShownOver.append(parent); },
        .endProgram = [this] { ++programEnded; },
        .settingsSection = settingsSection,
        .locale = locale,
        .notifier = &notifier,
        .launcherBadge = &launcherBadge,
        .trayItem = &trayItem,
        .windowSizes = &windowSizes,
    }));
    return *m_window;
}

void QelFormHarness::runEarlier()
{
    start();
    // Made and at once destroyed, so only what the run left on disk remains.
    m_window.reset();
}

QelForm& QelFormHarness::startShown()
{
    start();
    m_window->show();
    m_window->activateWindow();
    // Only warns on timeout, and the test goes on with the window as it is.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the window did not become active");
    return *m_window;
}

bool QelFormHarness::nextSecond()
{
    auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!timer)
        return false;
    // The spy is made before the clock moves, so a tick that comes at once is still counted.
    QSignalSpy fired(timer, &QTimer::timeout);
    clock.advanceMilliseconds(1000);
    // Waits up to 2000 ms for a tick. It returns false if none comes, or earlier if the window has
    // no timer named Timer1.
    return QTest::qWaitFor([&] { return fired.count() > 0; }, 2000);
}

bool QelFormHarness::hasControls() const
{
    return !m_window->findChildren<QWidget*>().isEmpty();
}

QLineEdit* QelFormHarness::DateField()
{
    return control<QLineEdit>("DateField");
}

QPlainTextEdit* QelFormHarness::SignatureField()
{
    return control<QPlainTextEdit>("SignatureField");
}

QPlainTextEdit* QelFormHarness::SigFileField()
{
    return control<QPlainTextEdit>("SigFileField");
}

QPlainTextEdit* QelFormHarness::IconFileField()
{
    return control<QPlainTextEdit>("IconFileField");
}

QPushButton* QelFormHarness::IconDisplay()
{
    return control<QPushButton>("IconDisplay");
}

QCheckBox* QelFormHarness::check(const char* name)
{
    return control<QCheckBox>(name);
}

QPushButton* QelFormHarness::button(int index)
{
    // The controls may not exist until the window first builds them.
    m_window->ensureControls();
    const auto buttons = m_window->findChildren<QPushButton*>(QStringLiteral("Button"));
    for (QPushButton* button : buttons) {
        // All buttons share one object name, so the "index" property picks one; nullptr if no
        // button has it.
        if (button->property("index").toInt() == index)
            return button;
    }
    return nullptr;
}

QString QelFormHarness::statusText()
{
    // The line shortens what does not fit; its tool tip holds the messages whole.
    m_window->ensureControls();
    auto* line = m_window->findChild<QLabel*>(QStringLiteral("StatusLine"));
    // Empty while the line is missing or hidden.
    return line && !line->isHidden() ? line->toolTip() : QString();
}

QString QelFormHarness::fileContents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QImage QelFormHarness::imageOf(const QIcon& icon)
{
    // Converted to one format, so two icons compare equal when they show the same pixels.
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QString QelFormHarness::writePicture(const QString& name, Qt::GlobalColor colour) const
{
    // The picture's format is taken from the name's suffix when it is saved. The path is returned
    // even if saving fails.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    const QString file = path(name);
    image.save(file);
    return file;
}

} // namespace tarrowby
