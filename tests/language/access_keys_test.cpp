// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/qel_about_form.h"
#include "about/system_info_launcher.h"
#include "language/translation_choice.h"
#include "language/user_translations.h"
#include "main_window/qel_form_harness.h"
#include "support/fake_process_launcher.h"
#include "support/fake_registry.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QTest>

using namespace tarrowby;

namespace {

// Handed to UserTranslations::install() in the test below; the second list tries Qt's own
// translation path first, then the build's translations folder.
const QStringList OwnFolders{QStringLiteral(TARROWBY_BUILD_TRANSLATIONS_DIR)};
const QStringList QtFolders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QStringLiteral(TARROWBY_BUILD_TRANSLATIONS_DIR)};

// The access keys of a window, by the control each reaches: a caption's reaches its box.
QMap<QString, QKeySequence> accessKeys(const QWidget& window)
{
    QMap<QString, QKeySequence> keys;
    const auto add = [&keys](const QWidget* control, const QString& text) {
        // A button's "index" property tells apart controls that share an object name, so the three
        // buttons become Button0, Button1 and Button2; a control without the property adds an
        // empty string. A second text for the same name replaces the first.
        const QString name = control->objectName() + control->property("index").toString();
        // QKeySequence::mnemonic() takes the character after a single '&', so "E&xit" gives Alt+X;
        // text with no mark gives an empty sequence, which faults() reads as a missing key.
        keys.insert(name, QKeySequence::mnemonic(text));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Only a caption with a buddy counts, and its key is filed under the buddy's name, so a
        // caption and its box make one entry.
        if (label->buddy())
            add(label->buddy(), label->text());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Buttons that show only an icon have no text and are skipped.
        if (!button->text().isEmpty())
            add(button, button->text());
    }
    return keys;
}

// What is wrong with a window's keys: a control without one, or one key for two controls.
QStringList faults(const QMap<QString, QKeySequence>& keys, const QStringList& keyed)
{
    QStringList found;
    QMap<QKeySequence, QString> owners;
    // A QMap iterates in key order, so owners always holds the first control, by name, that took a
    // key. For example, Button0 and DateField both on Alt+D give "Alt+D for both Button0 and
    // DateField".
    for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
        if (key.value().isEmpty()) {
            // A missing key is a fault only for a control in keyed. Keyless controls never enter
            // owners, so two of them are never reported as sharing a key.
            if (keyed.contains(key.key()))
                found.append(key.key() + QLatin1String(" has no key"));
            continue;
        }
        if (owners.contains(key.value())) {
            found.append(QStringLiteral("%1 for both %2 and %3")
                             .arg(key.value().toString(), owners.value(key.value()), key.key()));
        }
        // This replaces the earlier owner, so with three controls on one key, the third is
        // reported against the second.
        owners.insert(key.value(), key.key());
    }
    return found;
}

QMap<QString, QKeySequence> mainWindowKeys()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord());
    return accessKeys(harness.startShown());
}

QMap<QString, QKeySequence> aboutKeys()
{
    FakeRegistry registry;
    FakeProcessLauncher launcher;
    FakeMessageBoxes messages;
    SystemInfoLauncher sysInfo(registry, launcher, messages);
    const QelAboutForm about(sysInfo);
    return accessKeys(about);
}

} // namespace

// In every language, each control that a text names has an access key in the main window, and
// no two controls of a window share one; the About dialog's OK answers Enter and Esc instead.
class AccessKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void keysAreUniqueInEachWindow_data();
    void keysAreUniqueInEachWindow();
};

void AccessKeysTest::keysAreUniqueInEachWindow_data()
{
    QTest::addColumn<QString>("language");
    // The English row has an empty language, so no translation is installed and the source texts
    // are checked.
    QTest::newRow("en") << QString();
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void AccessKeysTest::keysAreUniqueInEachWindow()
{
    QFETCH(QString, language);
    UserTranslations translations;
    // translations lives to the end of the test, so both windows below are built in that language.
    if (!language.isEmpty())
        QVERIFY(translations.install(language, OwnFolders, QtFolders));

    const QMap<QString, QKeySequence> window = mainWindowKeys();
    const QStringList windowControls{QStringLiteral("DateField"),
                                     QStringLiteral("SignatureField"),
                                     QStringLiteral("SigFileField"),
                                     QStringLiteral("IconFileField"),
                                     QStringLiteral("ShowHoursCheck"),
                                     QStringLiteral("ShowMinutesCheck"),
                                     QStringLiteral("ShowSecondsCheck"),
                                     QStringLiteral("Button0"),
                                     QStringLiteral("Button1"),
                                     QStringLiteral("Button2"),
                                     QStringLiteral("About")};
    // window.keys() comes sorted, so the expected names are sorted to match. This also fails if a
    // listed control loses its text or an unlisted one gains text.
    QCOMPARE(window.keys(), [&windowControls] {
        QStringList sorted = windowControls;
        sorted.sort();
        return sorted;
    }());
    const QStringList windowFaults = faults(window, windowControls);
    QVERIFY2(windowFaults.isEmpty(), qPrintable(windowFaults.join(QLatin1String("; "))));

    const QMap<QString, QKeySequence> about = aboutKeys();
    // Only cmdSysInfo must carry a key in the About dialog; its other buttons may go without one.
    QVERIFY(about.contains(QStringLiteral("cmdSysInfo")));
    const QStringList aboutFaults = faults(about, {QStringLiteral("cmdSysInfo")});
    QVERIFY2(aboutFaults.isEmpty(), qPrintable(aboutFaults.join(QLatin1String("; "))));
}

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
