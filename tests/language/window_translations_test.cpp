// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/qel_about_form.h"
#include "about/system_info_launcher.h"
#include "desktop/message_boxes.h"
#include "language/translation_choice.h"
#include "language/user_translations.h"
#include "main_window/file_dialogs.h"
#include "main_window/qel_form_harness.h"
#include "support/fake_process_launcher.h"
#include "support/fake_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace tarrowby;

namespace {

const QStringList OwnFolders{QStringLiteral(TARROWBY_BUILD_TRANSLATIONS_DIR)};
// Qt's own where this Qt keeps them, or (in the Windows build) beside the program's.
const QStringList QtFolders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            QStringLiteral(TARROWBY_BUILD_TRANSLATIONS_DIR)};

// A control's words as they read, without the mark of its access key: "E&xit" reads "Exit", and
// "終了(&X)" reads "終了".
QString withoutAccessKey(QString text)
{
    static const QRegularExpression appendedKey(QStringLiteral("\\(&[^&]\\)"));
    static const QRegularExpression markedKey(QStringLiteral("&(.)"));
    return text.remove(appendedKey).replace(markedKey, QStringLiteral("\\1"));
}

// The visible words of the restored window, by control: labels, check boxes and buttons.
QMap<QString, QString> windowWords(QelForm& window)
{
    QMap<QString, QString> words;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->objectName() != QLatin1String("TimeDisplay") &&
            label->objectName() != QLatin1String("StatusLine"))
            words.insert(label->objectName(), withoutAccessKey(label->text()));
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            words.insert(button->objectName() + button->property("index").toString(),
                         withoutAccessKey(button->text()));
        }
    }
    words.insert(QStringLiteral("icon tool tip"),
                 window.findChild<QWidget*>(QStringLiteral("IconDisplay"))->toolTip());
    return words;
}

// What one restored window shows, with a signature file that cannot be written, so that the
// status line has a failure to tell.
struct WindowSeen
{
    QMap<QString, QString> words;
    QString title;
    QString countdown;
    QString status;
    QString resetQuestion;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::LayoutDirection countdownDirection = Qt::LeftToRight;
};

WindowSeen restoredWindow()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord({
        {QStringLiteral("StartDate"), QStringLiteral("September 30, 2026  11:59:59 PM")},
        {QStringLiteral("ShowHours"), QStringLiteral("1")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
        {QStringLiteral("Filename"), harness.path(QStringLiteral("missing/sig.txt"))},
    }));
    QelForm& window = harness.startShown();
    WindowSeen seen;
    seen.words = windowWords(window);
    seen.title = window.windowTitle();
    seen.countdown = window.findChild<QLabel*>(QStringLiteral("TimeDisplay"))->text();
    seen.status = harness.statusText();
    seen.direction = window.layoutDirection();
    seen.countdownDirection =
        window.findChild<QLabel*>(QStringLiteral("TimeDisplay"))->layoutDirection();
    QTest::mouseDClick(window.findChild<QWidget*>(QStringLiteral("HiddenReset")), Qt::LeftButton);
    if (!harness.messageBoxes.shown().isEmpty())
        seen.resetQuestion = harness.messageBoxes.shown().first().text;
    return seen;
}

} // namespace

// Each translation loads and reaches the window; the countdown keeps its English words.
class WindowTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyWordsAreTranslated_data();
    void keyWordsAreTranslated();
    void resetQuestionButtonsComeFromQt();
    void noTranslationLeavesEnglish();

private:
    WindowSeen m_english;
};

void WindowTranslationsTest::initTestCase()
{
    m_english = restoredWindow();
    QCOMPARE(m_english.title, QStringLiteral("87 Days 11 Hours 59 Minutes To Go!"));
    QCOMPARE(m_english.words.value(QStringLiteral("Button2")), QStringLiteral("Exit"));
    QVERIFY(m_english.status.startsWith(QLatin1String("Cannot write the signature file")));
}

void WindowTranslationsTest::keyWordsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    const auto row = [](const char* language, const char* exit, const char* saveAs,
                        Qt::LayoutDirection direction = Qt::LeftToRight) {
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(exit)
                                << QString::fromUtf8(saveAs) << direction;
    };
    // The words each desktop uses: Qt's own file dialog says "Save As" the same way.
    row("de", "Beenden", "Speichern unter");
    row("fr", "Quitter", "Enregistrer sous");
    row("es", "Salir", "Guardar como");
    row("it", "Esci", "Salva come");
    row("nl", "Afsluiten", "Opslaan als");
    row("pl", "Zakończ", "Zapisz jako");
    row("pt_BR", "Sair", "Salvar como");
    row("ru", "Выход", "Сохранить как");
    row("uk", "Вийти", "Зберегти як");
    row("ja", "終了", "名前を付けて保存");
    row("zh_CN", "退出", "另存为");
    row("ar", "خروج", "حفظ باسم", Qt::RightToLeft);
}

void WindowTranslationsTest::keyWordsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, exit);
    QFETCH(QString, saveAs);
    QFETCH(Qt::LayoutDirection, direction);
    QVERIFY(TranslatedLanguages().contains(language));

    UserTranslations translations;
    QVERIFY(translations.install(language, OwnFolders, QtFolders));
    const WindowSeen seen = restoredWindow();

    QCOMPARE(seen.words.value(QStringLiteral("Button2")), exit);
    QCOMPARE(QCoreApplication::translate("tarrowby::QtFileDialogs", "Save As"), saveAs);
    // Every word of the window is the translator's, but for an "OK" that many languages share.
    QCOMPARE(seen.words.keys(), m_english.words.keys());
    for (auto word = seen.words.cbegin(); word != seen.words.cend(); ++word) {
        const QString english = m_english.words.value(word.key());
        if (english != QLatin1String("OK"))
            QVERIFY2(word.value() != english, qPrintable(word.key() + u' ' + english));
    }
    QVERIFY(!seen.resetQuestion.isEmpty() && seen.resetQuestion != m_english.resetQuestion);
    // The failure line carries the file's name and the system's reason all the same.
    QVERIFY2(!seen.status.startsWith(QLatin1String("Cannot write")), qPrintable(seen.status));
    QVERIFY(seen.status.contains(QLatin1String("missing/sig.txt")));
    QVERIFY(QtFileDialogs::iconNameFilters().first() != QLatin1String("Icons (*.ico)"));

    FakeRegistry registry;
    FakeProcessLauncher launcher;
    FakeMessageBoxes messages;
    SystemInfoLauncher sysInfo(registry, launcher, messages);
    const QelAboutForm about(sysInfo);
    QVERIFY(about.windowTitle() != QLatin1String("About Tarrowby"));
    QVERIFY(about.windowTitle().contains(QLatin1String("Tarrowby")));

    // The countdown is the same line in every language, in its own direction.
    QCOMPARE(seen.title, m_english.title);
    QCOMPARE(seen.countdown, m_english.countdown);
    QCOMPARE(seen.direction, direction);
    QCOMPARE(seen.countdownDirection, Qt::LeftToRight);
}

void WindowTranslationsTest::resetQuestionButtonsComeFromQt()
{
    UserTranslations translations;
    QVERIFY(translations.install(QStringLiteral("de"), OwnFolders, QtFolders));

    // The real message box, as the reset question shows it; looked at and then cancelled.
    QStringList buttons;
    QTimer::singleShot(0, this, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text().remove(u'&'));
        box->button(QMessageBox::Cancel)->click();
    });
    QtMessageBoxes boxes;
    const auto answer = boxes.show(
        nullptr, QStringLiteral("Tarrowby"),
        QCoreApplication::translate("tarrowby::QelForm", "Delete all settings and quit?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(answer, QMessageBox::Cancel);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
}

void WindowTranslationsTest::noTranslationLeavesEnglish()
{
    // A language without a translation file, or no folder that has it: nothing is installed,
    // Qt's translation included, so the window never mixes two languages.
    UserTranslations translations;
    QVERIFY(
        !translations.install(QStringLiteral("de"), {QStringLiteral("/nonexistent")}, QtFolders));
    QVERIFY(!translations.install(QString(), OwnFolders, QtFolders));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    const WindowSeen seen = restoredWindow();
    QCOMPARE(seen.words, m_english.words);
    QCOMPARE(seen.direction, Qt::LeftToRight);
}

QTEST_MAIN(WindowTranslationsTest)
#include "window_translations_test.moc"
