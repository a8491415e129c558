// What the desktop program sets on its application object: captions without
// the program's name appended, and Qt's own dialogs in Polish.
#include "ApplicationSetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QtTest>

using namespace krevol;

// Uses the application that QTEST_MAIN creates. initTestCase applies the desktop program's setup
// once, before every other slot.
class ApplicationSetupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(*qApp); }

    void captionsGetNoDisplayNameAppended()
    {
        // Without a display name of its own the platform appends nothing to captions.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    }

    void qtDialogsSpeakPolish_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("cancel button") << "QPlatformTheme" << "Cancel";
        QTest::newRow("save as") << "QFileDialog" << "Save As";
        QTest::newRow("look in") << "QFileDialog" << "Look in:";
    }

    void qtDialogsSpeakPolish()
    {
        // The Polish qtbase catalogue is looked for in Qt's translations directory. Without it,
        // these checks would fail for a reason outside the program, so they are skipped instead.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
            QSKIP("Qt's Polish translations are not installed (scripts/install-deps.sh installs them)");
        QFETCH(QString, context);
        QFETCH(QString, english);
        // translate returns the English source when no installed translator has that context and
        // string, so any other text shows the Polish catalogue is loaded.
        const QString translated = QCoreApplication::translate(context.toLatin1(), english.toLatin1());
        QVERIFY2(translated != english, qPrintable(translated));
    }

    void theFileDialogShowsPolishButtons()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
            QSKIP("Qt's Polish translations are not installed (scripts/install-deps.sh installs them)");
        QFileDialog dialog;
        // Qt's own widget dialog is forced, so the child button box and label exist to be found.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        // Only a difference from the English text is required, not a particular Polish wording.
        QVERIFY2(lookIn->text() != QStringLiteral("Look in:"), qPrintable(lookIn->text()));
    }
};

QTEST_MAIN(ApplicationSetupTest)
#include "tst_application_setup.moc"
