// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "main_window/file_dialogs.h"
#include "main_window/load_picture.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarrowby;

namespace {

// Runs `handle` on the Qt file dialog once it is up, as the user would work with it.
void whenTheDialogIsUp(std::function<void(QFileDialog*)> handle)
{
    // The zero-delay timer fires only once the code under test has entered the dialog's modal
    // event loop, so the lambda then runs inside that loop while the dialog is open.
    QTimer::singleShot(0, [handle] {
        QFileDialog* dialog = nullptr;
        // qWaitFor keeps processing events and re-running the search until a visible QFileDialog
        // is among the top-level widgets, or until its timeout. If several are visible, the last
        // one found is used.
        const bool up = QTest::qWaitFor([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible())
                    dialog = found;
            }
            return dialog != nullptr;
        });
        // On failure QVERIFY2 returns from the lambda, so handle is never called with a null
        // dialog.
        QVERIFY2(up, "no file dialog came up");
        handle(dialog);
        // A failed check must not leave the test waiting on the dialog.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

// Every test runs with HOME pointed at a fresh temporary folder. That gives the dialogs a known
// home folder, and keeps test files out of the real one.
class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signatureFileSaveAs();
    void signatureFileCancelled();
    void iconOpenDialog();
    void iconOpenDialogOnAPicture();
    void loadPicture_data();
    void loadPicture();

private:
    // Recreated in init for each test; replacing it frees the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // HOME as it was before init changed it, so that cleanup can put it back.
    QByteArray m_oldHome;
};

void FileDialogsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("HOME");
    // The file dialog falls back to the home folder when there is no current file; iconOpenDialog
    // relies on this, expecting the temporary folder.
    qputenv("HOME", QFile::encodeName(m_dir->path()));
}

void FileDialogsTest::cleanup()
{
    // Only HOME is restored here; the temporary folder lives until the next init replaces it, or
    // until the test object goes away.
    qputenv("HOME", m_oldHome);
}

void FileDialogsTest::signatureFileSaveAs()
{
    QtFileDialogs dialogs;
    // The folder must exist for the dialog to open in it. The file sig.txt inside it is never
    // created.
    QDir().mkpath(m_dir->filePath(QStringLiteral("news")));
    const QString current = m_dir->filePath(QStringLiteral("news/sig.txt"));
    whenTheDialogIsUp([this](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save As"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
        // Opened on the current file, in its folder.
        QCOMPARE(dialog->directory().absolutePath(), m_dir->filePath(QStringLiteral("news")));
        // A name typed without an extension gets ".txt".
        dialog->selectFile(QStringLiteral("party"));
        // The cast calls accept through QDialog; because accept is virtual, it still runs
        // QFileDialog's own handling. That handling adds the default suffix, so "party" becomes
        // party.txt.
        static_cast<QDialog*>(dialog)->accept();
    });
    // The name as the system spells it: with backslashes on Windows.
    QCOMPARE(dialogs.chooseSignatureFile(nullptr, current),
             QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("news/party.txt"))));
}

// Rejecting the dialog must make chooseSignatureFile return an empty string, not the current file.
void FileDialogsTest::signatureFileCancelled()
{
    QtFileDialogs dialogs;
    whenTheDialogIsUp([](QFileDialog* dialog) { dialog->reject(); });
    QCOMPARE(dialogs.chooseSignatureFile(nullptr, m_dir->filePath(QStringLiteral("sig.txt"))),
             QString());
}

void FileDialogsTest::iconOpenDialog()
{
    QtFileDialogs dialogs;
    whenTheDialogIsUp([this](QFileDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose Icon"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        const QStringList filters = dialog->nameFilters();
        // Exactly two filters are expected: icon files first, then other pictures. The second must
        // not list *.ico.
        QCOMPARE(filters.size(), 2);
        QCOMPARE(filters[0], QStringLiteral("Icons (*.ico)"));
        QVERIFY2(filters[1].contains(QLatin1String("*.png")), qPrintable(filters[1]));
#ifndef Q_OS_WIN
        // The Windows build carries no SVG plug-in.
        QVERIFY2(filters[1].contains(QLatin1String("*.svg")), qPrintable(filters[1]));
#endif
        QVERIFY(!filters[1].contains(QLatin1String("*.ico")));
        // With no current icon file, the icon filter is the one preselected.
        QCOMPARE(dialog->selectedNameFilter(), filters[0]);
        // With no icon file yet: the home folder, or the drive's root on Windows.
#ifdef Q_OS_WIN
        QCOMPARE(dialog->directory().absolutePath(), QStringLiteral("C:/"));
#else
        // This is the temporary folder, because init set HOME to it.
        QCOMPARE(dialog->directory().absolutePath(), m_dir->path());
#endif
        // Rejecting the dialog lets chooseIconFile return, so the comparison after it can run.
        dialog->reject();
    });
    // A cancel is an empty answer.
    QCOMPARE(dialogs.chooseIconFile(nullptr, QString()), QString());
}

// When the current icon is a PNG, the picture filter is preselected, and accepting the dialog
// returns that same file.
void FileDialogsTest::iconOpenDialogOnAPicture()
{
    QtFileDialogs dialogs;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString picture = m_dir->filePath(QStringLiteral("red.png"));
    // The picture has to exist on disk for the ExistingFile dialog to accept it.
    QVERIFY(image.save(picture));
    whenTheDialogIsUp([](QFileDialog* dialog) {
        // The picture would be hidden by the .ico filter.
        QVERIFY(dialog->selectedNameFilter().startsWith(QLatin1String("Pictures")));
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialogs.chooseIconFile(nullptr, picture), QDir::toNativeSeparators(picture));
}

// A row either saves a red 32×32 image in format under name, or writes contents byte for byte. An
// empty name means no file is written at all.
void FileDialogsTest::loadPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format"); // empty: `contents` is written as it stands
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("loads");

    QTest::newRow("icon") << "a.ico" << QByteArray("ico") << QByteArray() << true;
    QTest::newRow("png") << "a.png" << QByteArray("png") << QByteArray() << true;
    // A PNG under a .ico name is expected to load, so LoadPicture must go by the file's content
    // rather than its extension.
    QTest::newRow("png named .ico") << "b.ico" << QByteArray("png") << QByteArray() << true;
    // Not on Windows: its build carries no SVG plug-in.
#ifndef Q_OS_WIN
    QTest::newRow("svg") << "a.svg" << QByteArray()
                         << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='16' "
                                       "height='16'><rect width='16' height='16' "
                                       "fill='red'/></svg>")
                         << true;
#endif
    QTest::newRow("text") << "notes.ico" << QByteArray() << QByteArray("not a picture\n") << false;
    QTest::newRow("empty file") << "empty.png" << QByteArray() << QByteArray() << false;
    QTest::newRow("cut short") << "short.png" << QByteArray()
                               << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    QTest::newRow("missing") << "" << QByteArray() << QByteArray() << false;
}

void FileDialogsTest::loadPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, contents);
    QFETCH(bool, loads);

    // The missing row reads gone.ico, a name that nothing ever writes.
    const QString path = m_dir->filePath(name.isEmpty() ? QStringLiteral("gone.ico") : name);
    if (!name.isEmpty()) {
        if (!format.isEmpty()) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path, format.constData()));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
    }
    // LoadPicture returns an optional, which must hold a value exactly when the file could be read
    // as a picture.
    const auto picture = LoadPicture(path);
    QCOMPARE(picture.has_value(), loads);
    if (loads) {
        // The 32×32 red source is drawn at 16×16; its centre pixel (8, 8) must still be red.
        const QImage shown = picture->pixmap(QSize(16, 16)).toImage();
        QCOMPARE(shown.pixelColor(8, 8), QColor(Qt::red));
    }
    // A folder path, which exists but is no file, must never load as a picture.
    QVERIFY(!LoadPicture(m_dir->path()).has_value());
}

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
