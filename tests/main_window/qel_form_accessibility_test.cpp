// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/qel_about_form.h"
#include "about/system_info_launcher.h"
#include "qel_form_harness.h"
#include "support/fake_process_launcher.h"
#include "support/fake_registry.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QVersionNumber>

using namespace tarrowby;

namespace {

// The controls of `window` that take the focus and have no name for a screen reader to say.
QStringList namelessControls(const QWidget& window)
{
    QStringList nameless;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&window))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            nameless.append(control->objectName() + control->property("index").toString());
    }
    return nameless;
}

} // namespace

class QelFormAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void windowIsNamedByTheCountdown();
    void everyControlThatTakesTheFocusHasAName();
    void statusLineIsANotificationOfItsMessages();
};

void QelFormAccessibilityTest::windowIsNamedByTheCountdown()
{
    // Screen readers read a window's title, and take a bare client area for no window at all.
    QelFormHarness harness;
    harness.storeSettings(
        harness.storedRecord({{QStringLiteral("ShowHours"), QStringLiteral("1")},
                              {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
                              {QStringLiteral("ShowSeconds"), QStringLiteral("1")}}));
    QelForm& window = harness.startShown();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(accessible);
    // A window where Qt announces no new title; elsewhere Qt's own role, which keeps screen
    // readers from reading out each new title.
    QCOMPARE(accessible->role(), QLibraryInfo::version() < QVersionNumber(6, 5)
                                     ? QAccessible::Window
                                     : QAccessible::Client);
    const QString first = window.windowTitle();
    QCOMPARE(accessible->text(QAccessible::Name), first);
    QVERIFY(harness.nextSecond());
    QVERIFY(window.windowTitle() != first);
    QCOMPARE(accessible->text(QAccessible::Name), window.windowTitle());
}

void QelFormAccessibilityTest::everyControlThatTakesTheFocusHasAName()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord());
    const QStringList windowNameless = namelessControls(harness.startShown());
    QVERIFY2(windowNameless.isEmpty(), qPrintable(windowNameless.join(u' ')));

    FakeRegistry registry;
    FakeProcessLauncher launcher;
    SystemInfoLauncher sysInfo(registry, launcher, harness.messageBoxes);
    QelAboutForm about(sysInfo);
    about.show();
    const QStringList aboutNameless = namelessControls(about);
    QVERIFY2(aboutNameless.isEmpty(), qPrintable(aboutNameless.join(u' ')));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(about.findChild<QWidget*>(QStringLiteral("picIcon")))
            ->text(QAccessible::Name),
        QStringLiteral("Tarrowby"));
}

void QelFormAccessibilityTest::statusLineIsANotificationOfItsMessages()
{
    // A notification is announced as it shows, by its name: the messages as they are, without
    // the breaks the line puts into long paths.
    QelFormHarness harness;
    const QString folder = harness.path(QStringLiteral("no such folder/") + QString(40, u'x'));
    harness.storeSettings(
        harness.storedRecord({{QStringLiteral("Filename"), folder + QStringLiteral("/sig.txt")}}));
    QelForm& window = harness.startShown();
    auto* statusLine = window.findChild<QLabel*>(QStringLiteral("StatusLine"));
    QVERIFY(statusLine->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(statusLine);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), harness.statusText());
    QVERIFY2(accessible->text(QAccessible::Name).contains(folder),
             qPrintable(accessible->text(QAccessible::Name)));

    // A second failure joins the first: a folder where the settings file should be.
    harness.settingsFolder = harness.path(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(harness.settingsFile()));
    harness.button(0)->click();
    QVERIFY2(accessible->text(QAccessible::Name).contains(harness.settingsFile()),
             qPrintable(accessible->text(QAccessible::Name)));
    QVERIFY(accessible->text(QAccessible::Name).contains(folder));
}

QTEST_MAIN(QelFormAccessibilityTest)
#include "qel_form_accessibility_test.moc"
