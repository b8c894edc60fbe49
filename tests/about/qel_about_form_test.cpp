// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "about/qel_about_form.h"
#include "about/show_about_dialog.h"
#include "about/system_info_launcher.h"
#include "support/fake_message_boxes.h"
#include "support/fake_process_launcher.h"
#include "support/fake_registry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarrowby;

// A dialog over fakes: no registry values, so System Info ends in the message.
struct AboutFixture
{
    // Declared after the three fakes that it takes by reference, so C++ builds them first and
    // destroys them last. Moving this member above them would hand it objects not yet constructed.
    FakeRegistry registry;
    FakeProcessLauncher launcher;
    FakeMessageBoxes messages;
    SystemInfoLauncher sysInfo{registry, launcher, messages};
    // Comes after sysInfo for the same reason: the form keeps the launcher that its System Info
    // button calls.
    QelAboutForm form{sysInfo};

    // Searches the form's whole tree of children for one of type T with that object name, and
    // returns null where none matches.
    template <typename T> T* child(const char* name) const
    {
        return form.findChild<T*>(QLatin1String(name));
    }
};

class QelAboutFormTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void showsTitleVersionAndTexts();
    void isAFixedDialogWithoutMinimiseOrMaximise();
    void fitsItsTextsAtAnyFontSize_data();
    void fitsItsTextsAtAnyFontSize();
    void tabsFromOkThroughThePictureToSystemInfo();
    void escapeCloses();
    void enterClosesUnlessOnSystemInfo_data();
    void enterClosesUnlessOnSystemInfo();
    void systemInfoButtonStartsTheLookup();
    void aboutOpensModallyOverItsParent();

private:
    static void showAndActivate(QWidget& widget);
};

// Restores the default application font after each test. fitsItsTextsAtAnyFontSize changes it for
// every widget made afterwards, so without this the later tests would run at its last size.
void QelAboutFormTest::cleanup()
{
    QApplication::setFont(QFont());
}

// Key clicks here go to QApplication::focusWidget(), which Qt reports only for the active window,
// so keyboard tests wait until the window system activates the widget. A failing QVERIFY returns
// from this helper alone, and the calling test goes on after the failure is recorded.
void QelAboutFormTest::showAndActivate(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
}

void QelAboutFormTest::showsTitleVersionAndTexts()
{
    // The version as the project states it, which ctest passes in.
    const QString version = qEnvironmentVariable("TARROWBY_EXPECTED_VERSION");
    // Fails rather than skips outside ctest, since the version label has nothing else to be
    // compared against.
    QVERIFY2(!version.isEmpty(), "TARROWBY_EXPECTED_VERSION is not set: run the test with ctest");
    AboutFixture about;
    QCOMPARE(about.form.windowTitle(), QStringLiteral("About Tarrowby"));
    QCOMPARE(about.child<QLabel>("lblTitle")->text(), QStringLiteral("Tarrowby"));
    QCOMPARE(about.child<QLabel>("lblVersion")->text(), QLatin1String("Version ") + version);
    QCOMPARE(about.child<QLabel>("lblDescription")->text(),
             QStringLiteral("This is a countdown timer that lets you specify a date and time and "
                            "will count down and display the days, hours, minutes and seconds "
                            "until your event.  Also, this will create a \"signature file\" "
                            "suitable for use with many NNTP-based newsgroup readers so that you "
                            "can add a \"Tarrowby\" tag to your posts."));
    QVERIFY(about.child<QLabel>("lblDisclaimer")->text().contains(QLatin1String("no warranty")));
    QCOMPARE(about.child<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(about.child<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QVERIFY(about.child<QFrame>("Rule") != nullptr);

    // Both the window icon and the picture must be present. The picture's size is taken in
    // device-independent pixels, so a high-density screen's larger pixmap still compares as 32 by
    // 32.
    QVERIFY(!about.form.windowIcon().isNull());
    const QPixmap picture = about.child<QLabel>("picIcon")->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(32, 32));
}

void QelAboutFormTest::isAFixedDialogWithoutMinimiseOrMaximise()
{
    AboutFixture about;
    showAndActivate(about.form);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog. This is checked once
    // the dialog is shown, in the state the user sees.
    QCOMPARE(about.form.minimumSize(), about.form.maximumSize());
    const Qt::WindowFlags flags = about.form.windowFlags();
    // Masking the flags keeps only the window type, so any extra hint flags do not upset the
    // comparison with Qt::Dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Point sizes from small to very large, plus one font sized in pixels rather than points, the
// other way a QFont can carry its size.
void QelAboutFormTest::fitsItsTextsAtAnyFontSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inPixels");
    QTest::newRow("small") << 7 << false;
    QTest::newRow("ordinary") << 10 << false;
    QTest::newRow("large") << 18 << false;
    QTest::newRow("very large") << 28 << false;
    QTest::newRow("set in pixels") << 20 << true;
}

void QelAboutFormTest::fitsItsTextsAtAnyFontSize()
{
    QFETCH(int, size);
    QFETCH(bool, inPixels);
    QFont font = QApplication::font();
    if (inPixels)
        font.setPixelSize(size);
    else
        font.setPointSize(size);
    // Set before the fixture is built, so every widget of the dialog takes this font from the
    // start; cleanup puts the default back.
    QApplication::setFont(font);

    AboutFixture about;
    showAndActivate(about.form);
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
        const QLabel* label = about.child<QLabel>(name);
        // A wrapped label is tall enough when its height covers what heightForWidth says its text
        // needs at the width it was actually given.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        // Each widget must also lie wholly inside the dialog, so a fixed dialog size too small for
        // the font fails here.
        QVERIFY2(about.form.rect().contains(label->geometry()), name);
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        const QPushButton* button = about.child<QPushButton>(name);
        QVERIFY2(button->width() >= button->sizeHint().width(), name);
        QVERIFY2(button->height() >= button->sizeHint().height(), name);
        QVERIFY2(about.form.rect().contains(button->geometry()), name);
    }

    // Nearly square at every size, as the dialog was drawn.
    const double aspect = double(about.form.width()) / about.form.height();
    QVERIFY2(aspect > 0.85 && aspect < 1.2, qPrintable(QString::number(aspect)));
}

void QelAboutFormTest::tabsFromOkThroughThePictureToSystemInfo()
{
    AboutFixture about;
    showAndActivate(about.form);
    // OK holds the focus when the dialog opens, and the tab cycle below starts from it.
    QCOMPARE(QApplication::focusWidget(), about.child<QWidget>("cmdOK"));

    QStringList visited;
    // Three Tabs make one full turn: the picture, then System Info, then back to OK. This shows
    // the picture takes keyboard focus too.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("picIcon"), QStringLiteral("cmdSysInfo"),
                                   QStringLiteral("cmdOK")}));
}

void QelAboutFormTest::escapeCloses()
{
    AboutFixture about;
    showAndActivate(about.form);
    // Escape goes to OK, the focused widget. It must close the dialog without starting the System
    // Info lookup, so no message is recorded.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!about.form.isVisible());
    QVERIFY(about.messages.shown().isEmpty());
}

void QelAboutFormTest::enterClosesUnlessOnSystemInfo_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    // Return and Enter each yield three rows, one for each focusable widget, six rows in all.
    for (const auto& [name, key] :
         {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
        QTest::addRow("%s on OK", name) << QStringLiteral("cmdOK") << int(key) << true;
        QTest::addRow("%s on the picture", name) << QStringLiteral("picIcon") << int(key) << true;
        QTest::addRow("%s on System Info", name)
            << QStringLiteral("cmdSysInfo") << int(key) << false;
    }
}

void QelAboutFormTest::enterClosesUnlessOnSystemInfo()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);

    AboutFixture about;
    showAndActivate(about.form);
    QWidget* target = about.form.findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    // The key column holds an int, so it is cast back to Qt::Key before the click goes to the
    // focused widget.
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(about.form.isVisible(), !closes);
    // On System Info, Enter starts the lookup, which with no registry ends in the message.
    QCOMPARE(about.messages.shown().size(), closes ? 0 : 1);
}

void QelAboutFormTest::systemInfoButtonStartsTheLookup()
{
    AboutFixture about;
    about.registry.setValue(RegistryRoot::LocalMachine,
                            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                            QStringLiteral("PATH"), QStringLiteral("C:\\MSInfo\\msinfo32.exe"));
    showAndActivate(about.form);

    // With the PATH value set, one click starts exactly that program once. Success shows no
    // message and leaves the dialog open.
    QTest::mouseClick(about.child<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(about.launcher.started().size(), 1);
    QCOMPARE(about.launcher.started().first().program, QStringLiteral("C:\\MSInfo\\msinfo32.exe"));
    QVERIFY(about.messages.shown().isEmpty());
    QVERIFY(about.form.isVisible());
}

void QelAboutFormTest::aboutOpensModallyOverItsParent()
{
    QWidget mainWindow;
    showAndActivate(mainWindow);

    struct Seen
    {
        QString title;
        QWidget* parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        bool hasIcon = false;
    };
    // ShowAboutDialog blocks in the dialog's modal event loop. The zero-delay timer fires inside
    // that loop, so the lambda runs while the dialog is the active modal widget. The shared
    // pointer keeps what the lambda records alive for the checks after the call returns.
    auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, &mainWindow, [seen] {
        // Where the active modal widget is not an About form, nothing is recorded, and the
        // comparisons below fail on the default Seen.
        auto* form = qobject_cast<QelAboutForm*>(QApplication::activeModalWidget());
        if (form == nullptr)
            return;
        *seen = {form->windowTitle(), form->parentWidget(), form->windowModality(),
                 !form->windowIcon().isNull()};
        // Rejecting the dialog ends its modal loop and lets ShowAboutDialog return; without this
        // the test would stay in that loop.
        form->reject();
    });
    ShowAboutDialog(&mainWindow);

    QCOMPARE(seen->title, QStringLiteral("About Tarrowby"));
    QCOMPARE(seen->parent, &mainWindow);
    QCOMPARE(seen->modality, Qt::ApplicationModal);
    QVERIFY(seen->hasIcon);
}

QTEST_MAIN(QelAboutFormTest)
#include "qel_about_form_test.moc"
