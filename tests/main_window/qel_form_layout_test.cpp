// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "language/translation_choice.h"
#include "language/user_translations.h"
#include "qel_form_harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWindow>

#include <memory>

using namespace tarrowby;

namespace {

// The typefaces the window meets on the desktops: Debian's and Xfce's default, KDE Plasma's
// (and many distributions'), the one with Arial's measures, GNOME's, and the one for Chinese,
// Japanese and Korean. Each is a Debian package that scripts/install-deps.sh installs for the
// tests; a family that is missing is skipped.
const QStringList Families = {
    QStringLiteral("DejaVu Sans"),      QStringLiteral("Noto Sans"),
    QStringLiteral("Liberation Sans"),  QStringLiteral("Cantarell"),
    QStringLiteral("Noto Sans CJK JP"),
};

// The typefaces the program's translations are tried in, as the long languages (German, Russian,
// Polish...) meet them on most desktops.
const QStringList TranslatedFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};

// Every word of the window twice over, longer than any translation's: the rows must make room.
class LongWords : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "tarrowby::QelFormControls") != 0)
            return {};
        const QString words = QString::fromUtf8(source);
        return words + u' ' + words;
    }
};

// The application's font, and the words of the window's language, for as long as it lives.
class WindowLook
{
public:
    WindowLook(const QString& family, qreal pointSize, const QString& language)
        : m_original(QApplication::font())
    {
        QFont font = m_original;
        font.setFamily(family);
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
        if (language == QLatin1String("long")) {
            m_translator = std::make_unique<LongWords>();
            QCoreApplication::installTranslator(m_translator.get());
        } else if (language != QLatin1String("en")) {
            // One of the program's own translations, as this build compiled it.
            m_translations = std::make_unique<UserTranslations>();
            if (!m_translations->install(language,
                                         {QStringLiteral(TARROWBY_BUILD_TRANSLATIONS_DIR)},
                                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
                qFatal("No translation into %s was built", qPrintable(language));
        }
    }
    ~WindowLook()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        QApplication::setFont(m_original);
    }
    Q_DISABLE_COPY_MOVE(WindowLook)

private:
    const QFont m_original;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<UserTranslations> m_translations;
};

// The sizes, in points, that a run on a scaled screen lays the window out at: the usual fonts of
// the desktops (Debian's and KDE's 9 or 10, GNOME's 11).
const QList<qreal> ScaledRunSizes = {9.0, 11.0};

// The screen a run lays the window out on, unless it is the usual one at a scale of 1: ctest runs
// this test on screens at 125 %, 150 % and 200 % as well (see CMakeLists.txt), each named for its
// scale, and the rows say which.
QString scaledScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return qFuzzyCompare(screen->devicePixelRatio(), 1.0) ? QString() : screen->name();
}

// Rows for each family at each size, in English and in the longest words, and in every language
// the program speaks for the usual typefaces; on a scaled screen, at the usual sizes.
void addLookRows(QList<qreal> pointSizes)
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<QString>("language");
    const QString screen = scaledScreen();
    if (!screen.isEmpty())
        pointSizes = ScaledRunSizes;
    for (const QString& family : Families) {
        for (const qreal size : pointSizes) {
            QStringList languages = {QStringLiteral("en"), QStringLiteral("long")};
            if (TranslatedFamilies.contains(family) && (screen.isEmpty() || size == pointSizes[0]))
                languages += TranslatedLanguages();
            for (const QString& language : languages) {
                QTest::addRow(
                    "%s %g pt %s%s", qPrintable(family), size, qPrintable(language),
                    qPrintable(screen.isEmpty() ? screen : QStringLiteral(" on ") + screen))
                    << family << size << language;
            }
        }
    }
}

bool installed(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

// The look of the row addLookRows() made that runs now; null where its typeface is missing.
std::unique_ptr<WindowLook> lookOfThisRow()
{
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(QString, language);
    return installed(family) ? std::make_unique<WindowLook>(family, pointSize, language) : nullptr;
}

// Starts the window minimised, as the program does, and returns its size then.
QSize minimisedSize(QelFormHarness& harness)
{
    QelForm& window = harness.start();
    window.showMinimisedAtStart();
    QCoreApplication::processEvents();
    return window.size();
}

// Restores the window as the window manager does when its task bar button is clicked, and
// returns its size once it is shown with its controls.
QSize restoredSize(QelFormHarness& harness)
{
    QelForm& window = harness.window();
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    if (!QTest::qWaitFor([&] { return !window.isMinimized() && harness.hasControls(); }))
        return {};
    return window.size();
}

QString sizes(QSize before, QSize after)
{
    return QStringLiteral("%1 x %2 before, %3 x %4 after")
        .arg(before.width())
        .arg(before.height())
        .arg(after.width())
        .arg(after.height());
}

} // namespace

// Nothing in the window may be clipped, whatever the font and however long the words: the rows
// take what their text needs. And the window keeps the size it had while minimised when it is
// restored from the task bar.
class QelFormLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsClipped_data();
    void nothingIsClipped();
    void windowSizeAtTheUsualFont();
    void sizeStaysWhenRestored_data();
    void sizeStaysWhenRestored();
    void anotherFontIsMeasuredAgain_data();
    void anotherFontIsMeasuredAgain();
    void failureShownBeforeRestore();
    void longFailureWrapsWithinTheWindow();
};

void QelFormLayoutTest::nothingIsClipped_data()
{
    // From tiny to huge, and GNOME's 11 points in its large text at 1.25 and 1.5, as a Wayland
    // session passes it on as a font size (an X11 one raises the resolution instead, which the
    // runs on scaled screens cover).
    addLookRows({6.0, 8.0, 9.0, 10.5, 12.0, 13.75, 15.0, 16.5, 18.0, 22.0, 28.0});
}

void QelFormLayoutTest::nothingIsClipped()
{
    const std::unique_ptr<WindowLook> look = lookOfThisRow();
    if (!look)
        QSKIP("The typeface is not installed");

    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord({
        {QStringLiteral("StartDate"), QStringLiteral("September 30, 2026  11:59:59 PM")},
        {QStringLiteral("ShowHours"), QStringLiteral("1")},
        {QStringLiteral("ShowMinutes"), QStringLiteral("1")},
        {QStringLiteral("ShowSeconds"), QStringLiteral("1")},
    }));
    QelForm& window = harness.startShown();
    // About the longest countdown there is.
    QCOMPARE(window.windowTitle(), QStringLiteral("87 Days 11 Hours 59 Minutes 59 Seconds To Go!"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect inside = window.rect();

    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !widget->parentWidget() ||
            widget->parentWidget() != &window)
            continue;
        const QString name = widget->objectName();
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(place), qPrintable(name));
        const QSize needed = widget->minimumSizeHint();
        QVERIFY2(widget->height() >= needed.height(), qPrintable(name));
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            // Measured from the text itself, whatever the label claims to need.
            const QRect room = label->contentsRect();
            const QRect needs = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 10 * room.height()), Qt::TextWordWrap, label->text());
            QVERIFY2(needs.height() <= room.height() && needs.width() <= room.width(),
                     qPrintable(name));
        } else if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
            QVERIFY2(widget->height() >= widget->sizeHint().height(), qPrintable(name));
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            QVERIFY2(widget->height() >= widget->sizeHint().height(), qPrintable(name));
        }
    }
    auto* date = harness.DateField();
    QVERIFY(date->width() > date->fontMetrics().horizontalAdvance(date->text()));
}

void QelFormLayoutTest::windowSizeAtTheUsualFont()
{
    QelFormHarness harness;
    QelForm& window = harness.startShown();
    // The window's proportions: a little taller than wide, about 350 by 400 at 96 dpi.
    const QSize size = window.size();
    const qreal lines = qreal(size.height()) / window.fontMetrics().lineSpacing();
    QVERIFY2(size.height() > size.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY2(lines > 20 && lines < 32, qPrintable(QString::number(lines)));
    // Fixed: no resizing, no maximising.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

void QelFormLayoutTest::sizeStaysWhenRestored_data()
{
    addLookRows({8.0, 9.0, 12.0, 18.0, 28.0});
}

void QelFormLayoutTest::sizeStaysWhenRestored()
{
    const std::unique_ptr<WindowLook> look = lookOfThisRow();
    if (!look)
        QSKIP("The typeface is not installed");

    // The first run lays the controls out to know the size; later runs remember it. Either way
    // no control exists until the window is restored.
    QelFormHarness harness;
    QSize firstSize;
    for (const bool first : {true, false}) {
        const QSize before = minimisedSize(harness);
        QVERIFY(!harness.hasControls());
        const QSize after = restoredSize(harness);
        QVERIFY2(after == before, qPrintable(sizes(before, after)));
        if (first)
            firstSize = after;
    }
    QCOMPARE(harness.window().size(), firstSize);
}

void QelFormLayoutTest::anotherFontIsMeasuredAgain_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::newRow("larger") << QStringLiteral("DejaVu Sans") << 12.0;
    QTest::newRow("another typeface") << QStringLiteral("Noto Sans CJK JP") << 9.0;
}

void QelFormLayoutTest::anotherFontIsMeasuredAgain()
{
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    if (!installed(QStringLiteral("DejaVu Sans")) || !installed(family))
        QSKIP("The typeface is not installed");
    QelFormHarness harness;
    {
        const WindowLook look(QStringLiteral("DejaVu Sans"), 9.0, QStringLiteral("en"));
        harness.runEarlier();
    }

    // What the earlier run kept is another font's size.
    const WindowLook look(family, pointSize, QStringLiteral("en"));
    const QSize before = minimisedSize(harness);
    const QSize after = restoredSize(harness);
    QVERIFY2(after == before, qPrintable(sizes(before, after)));
}

void QelFormLayoutTest::failureShownBeforeRestore()
{
    QelFormHarness harness;
    harness.storeSettings(harness.storedRecord());
    const QSize usual = minimisedSize(harness);

    // A failure at the start takes a line below the buttons, as tall as its text needs.
    harness.storeSettings(harness.storedRecord(
        {{QStringLiteral("Filename"), harness.path(QStringLiteral("gone/sig.txt"))}}));
    const QSize before = minimisedSize(harness);
    QVERIFY2(before.height() > usual.height(), qPrintable(sizes(usual, before)));
    const QSize after = restoredSize(harness);
    QVERIFY2(after == before, qPrintable(sizes(before, after)));
    QVERIFY(harness.window().findChild<QLabel*>(QStringLiteral("StatusLine"))->isVisible());

    // What the next run remembers is the size without it.
    harness.storeSettings(harness.storedRecord());
    QCOMPARE(minimisedSize(harness), usual);
}

void QelFormLayoutTest::longFailureWrapsWithinTheWindow()
{
    QelFormHarness usual;
    usual.storeSettings(usual.storedRecord());
    const int width = usual.startShown().width();

    QelFormHarness harness;
    const QString missing = harness.path(QStringLiteral("no-such-folder-") + QString(120, u'x') +
                                         QStringLiteral("/sig.txt"));
    harness.storeSettings(harness.storedRecord({{QStringLiteral("Filename"), missing}}));
    QelForm& window = harness.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* line = window.findChild<QLabel*>(QStringLiteral("StatusLine"));
    QVERIFY(line && line->isVisible());
    QCOMPARE(window.width(), width);
    QVERIFY(window.rect().contains(line->geometry()));
    // All of the path and the reason are shown, wrapped within the line.
    QString shown = line->text();
    shown.remove(QChar(0x200B));
    QVERIFY2(shown.contains(missing), qPrintable(shown));
    const QRect room = line->contentsRect();
    const QRect needs = line->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 100 * room.height()), Qt::TextWordWrap, line->text());
    QVERIFY2(needs.height() <= room.height() && needs.width() <= room.width(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(room.width())
                            .arg(room.height())));
}

QTEST_MAIN(QelFormLayoutTest)
#include "qel_form_layout_test.moc"
