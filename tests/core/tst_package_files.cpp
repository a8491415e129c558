// The files the package gives the desktop say what the program says: the
// desktop entry, the MIME type of class files and the AppStream metadata
// name the same type, icon, title and version, and their validators pass.
#include "system/FileAssociation.h"
#include "system/Version.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

using namespace krevol;

namespace {

// The packaging folder comes from a build-time macro.
const QString kPackaging = QStringLiteral(KREVOL_PACKAGING_DIR);

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, so it shows up as failing comparisons rather
    // than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the first line that starts with the key and "=", with the rest of the line as the value;
// "Exec=krevol-przys %f" gives "krevol-przys %f" for key "Exec", and a missing key gives an empty
// string.
QString desktopValue(const QByteArray &entry, const QByteArray &key)
{
    for (const QByteArray &line : entry.split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return QString();
}

// The texts of the elements of that name, with the attribute's values when asked.
QStringList elements(const QByteArray &xml, const QString &name, const QString &attribute = QString())
{
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Every start element of that name, at any depth, adds either its text or the asked
        // attribute's value, so a duplicate element shows up as a second item.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            found << (attribute.isEmpty() ? reader.readElementText() : reader.attributes().value(attribute).toString());
    }
    // On a parse error the whole result is a single "XML error" item, which fails every comparison
    // and shows the reason.
    return reader.hasError() ? QStringList{QStringLiteral("XML error: ") + reader.errorString()} : found;
}

// Runs a validator when it is installed; its complaint when it fails.
QString validatorComplaint(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // "SKIP" marks a validator not found on PATH, distinct from the empty string that means it
    // passed.
    if (program.isEmpty())
        return QStringLiteral("SKIP");
    QProcess run;
    run.start(program, arguments);
    // Waits up to 60000 ms; standard output and standard error are joined into the complaint.
    run.waitForFinished(60000);
    const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    return run.exitCode() == 0 ? QString() : said;
}

} // namespace

class PackageFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void theDesktopEntryOpensClassFilesWithTheProgram()
    {
        const QByteArray entry = fileBytes(kPackaging + QLatin1Char('/') + kDesktopEntryName);
        QCOMPARE(desktopValue(entry, "Name"), kApplicationTitle);
        QCOMPARE(desktopValue(entry, "Icon"), kProgramIconName);
        // The desktop entry lists the one MIME type followed by the terminating semicolon.
        QCOMPARE(desktopValue(entry, "MimeType"), kDataFileMimeType + QLatin1Char(';'));
        QCOMPARE(desktopValue(entry, "Exec"), QStringLiteral("krevol-przys %f"));
        const QString complaint = validatorComplaint(QStringLiteral("desktop-file-validate"),
                                                     {kPackaging + QLatin1Char('/') + kDesktopEntryName});
        // The field checks above run even when the validator is missing; only the validation is
        // skipped.
        if (complaint == QLatin1String("SKIP"))
            QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    }

    void theMimeTypeIsTheOneThePerUserRegistrationWrites()
    {
        const QByteArray xml = fileBytes(kPackaging + QLatin1Char('/') + kSystemMimePackageName);
        // Exactly one mime-type, one glob and one icon, matching the type, the *.kbrp pattern and
        // the icon the program uses.
        QCOMPARE(elements(xml, QStringLiteral("mime-type"), QStringLiteral("type")), QStringList{kDataFileMimeType});
        QCOMPARE(elements(xml, QStringLiteral("glob"), QStringLiteral("pattern")), QStringList{QStringLiteral("*.kbrp")});
        QCOMPARE(elements(xml, QStringLiteral("icon"), QStringLiteral("name")), QStringList{kProgramIconName});
    }

    void theAppStreamMetadataIsValidAndOfThisVersion()
    {
        const QString metainfo = QStringLiteral(KREVOL_METAINFO_FILE);
        const QByteArray xml = fileBytes(metainfo);
        QCOMPARE(elements(xml, QStringLiteral("release"), QStringLiteral("version")),
                 QStringList{ProgramVersion().text()});
        // Each element must occur once with the program's own value; the release version must be
        // the running program's version text.
        QCOMPARE(elements(xml, QStringLiteral("launchable")), QStringList{kDesktopEntryName});
        QCOMPARE(elements(xml, QStringLiteral("name")), QStringList{kApplicationTitle});
        QCOMPARE(elements(xml, QStringLiteral("mediatype")), QStringList{kDataFileMimeType});
        // At least three image elements are required.
        QVERIFY(elements(xml, QStringLiteral("image")).size() >= 3);
        const QString complaint =
            validatorComplaint(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
        if (complaint == QLatin1String("SKIP"))
            QSKIP("appstreamcli is not installed (scripts/install-deps.sh installs it)");
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    }
};

QTEST_GUILESS_MAIN(PackageFilesTest)
#include "tst_package_files.moc"
