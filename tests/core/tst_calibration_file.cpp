// Calibration lines, the record writer, the group rewrite and the shipped
// default calibration files.
#include "PermissionsEnforced.h"
#include "TestEnvironment.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "system/ProgramLog.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// A record whose every field differs from anything the lines below hold.
CalibrationRecord previousRecord()
{
    // Each parse row starts from this record, so an expected field still holding a value from 91
    // to 100, or "Arial", shows that the parse kept it and did not overwrite it. The record has a
    // name, four numbers, a font name and six more numbers.
    return {QStringLiteral("POPRZEDNI"), 91, 92, 93, 94, QStringLiteral("Arial"), 95, 96, 97, 98, 99, 100};
}

// The path relative to the working folder that calibrationFilePath(0) resolves to, as checked
// below. The writer tests read and write this file.
const QString kPath = QStringLiteral("kalibracja/kalibracja_kolbernia_przys_klasaI.set");

} // namespace

// Lets QTest::addColumn and QFETCH hold a CalibrationRecord in the row data; without it the data
// columns of parsingALine do not compile.
Q_DECLARE_METATYPE(krevol::CalibrationRecord)

class CalibrationFileTest : public QObject
{
    Q_OBJECT
private slots:
    void parsingALine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<CalibrationRecord>("expected");
        // The eleven fields after the name read in order: x1, y1, x2, y2, the font name, then six
        // numbers.
        QTest::newRow("all eleven fields")
            << "<ZMIENNA_DataUrodzenia_STR1_DATA_EDIT>10,20,30,40,Times New Roman,12,2,1,0,0,1"
            << CalibrationRecord{"ZMIENNA_DataUrodzenia_STR1_DATA_EDIT", 10, 20, 30, 40, "Times New Roman", 12, 2, 1, 0, 0, 1};
        // Without a '>' the line is not taken as a record, and every field of the record keeps the
        // value it had.
        QTest::newRow("no > changes nothing") << "" << previousRecord();
        // A long line without '>' is left alone too, so length alone neither adds a record nor
        // changes one.
        QTest::newRow("no > in a long line") << QString(10000, 'x') << previousRecord();
        // With only "5,6", x1 becomes 5 and the last field becomes 6. Every field in between keeps
        // the earlier record's value.
        QTest::newRow("two fields: the rest keeps the record before, strikeout reads the last")
            << "<N>5,6" << CalibrationRecord{"N", 5, 92, 93, 94, "Arial", 95, 96, 97, 98, 99, 6};
        // The sign of -3 is read. The last field "0 STR1 ZMIENNA:" reads as 0, because the marker
        // after it is ignored.
        QTest::newRow("negative and a group marker after strikeout")
            << "<N>-3,4,5,6,Times New Roman,10,0,0,0,0,0 STR1 ZMIENNA:"
            << CalibrationRecord{"N", -3, 4, 5, 6, "Times New Roman", 10, 0, 0, 0, 0, 0};
        // Each number is read from its leading digits: "abc" gives 0, "12a" gives 12, "+7" gives
        // 7, " 8" gives 8, and "x9" and "z" give 0.
        QTest::newRow("letters read as 0, digits before letters count")
            << "<N>abc,12a,+7, 8,F,x9,1,1,1,1,z" << CalibrationRecord{"N", 0, 12, 7, 8, "F", 0, 1, 1, 1, 1, 0};
        // The character before the name is skipped without being checked, so a line that begins
        // with '>' yields an empty name.
        QTest::newRow("an empty name and a missing first character")
            << ">1,2,3,4,F,5,6,7,8,9,10" << CalibrationRecord{"", 1, 2, 3, 4, "F", 5, 6, 7, 8, 9, 10};
        // The name is "A". The first number field then becomes "B>1", which starts with a letter
        // and so reads as 0.
        QTest::newRow("the first > ends the name") << "<A>B>1,2,3,4,F,5,6,7,8,9,10"
            << CalibrationRecord{"A", 0, 2, 3, 4, "F", 5, 6, 7, 8, 9, 10};
        // Out-of-range values clamp to INT_MAX and INT_MIN. INT_MIN is written as -2147483647 - 1
        // because 2147483648 on its own does not fit in an int literal.
        QTest::newRow("numbers beyond 32 bits saturate")
            << "<N>99999999999,-99999999999,3,4,F,5,6,7,8,9,10"
            << CalibrationRecord{"N", 2147483647, -2147483647 - 1, 3, 4, "F", 5, 6, 7, 8, 9, 10};
        // The font field is copied exactly as written between its commas, with its leading,
        // trailing and doubled blanks.
        QTest::newRow("font name kept with its blanks, empty font name")
            << "<N>1,2,3,4, Times  New ,5,6,7,8,9,10" << CalibrationRecord{"N", 1, 2, 3, 4, " Times  New ", 5, 6, 7, 8, 9, 10};
    }

    void parsingALine()
    {
        QFETCH(QString, line);
        QFETCH(CalibrationRecord, expected);
        // Starting from previousRecord rather than a default record is what lets the expected
        // values show which fields were kept.
        CalibrationRecord record = previousRecord();
        vFunWczytajRekordKalibracji(record, line);
        QCOMPARE(record, expected);
    }

    void aRecordWrittenAsALineReadsBackTheSame()
    {
        // The values -1, 0, 885 and 1314 cover a negative number and the page limits that the
        // shipped-file test enforces.
        const CalibrationRecord record{"ZMIENNA_X_STR1_DATA_EDIT", -1, 0, 885, 1314, "Times New Roman", 12, 3, 1, 0, 1, 0};
        // calibrationLine writes the name in angle brackets, then the fields joined by commas with
        // no blanks and no group marker.
        QCOMPARE(calibrationLine(record), QStringLiteral("<ZMIENNA_X_STR1_DATA_EDIT>-1,0,885,1314,Times New Roman,12,3,1,0,1,0"));
        CalibrationRecord back = previousRecord();
        // Reading the written line back over a record with different values restores every field,
        // so the writer and the parser agree on field order.
        vFunWczytajRekordKalibracji(back, calibrationLine(record));
        QCOMPARE(back, record);
    }

    void pathsFollowTheTypeIndex()
    {
        TestEnvironment env;
        // Index 0 gives the native-separator form of kPath under the working folder.
        QCOMPARE(calibrationFilePath(0), QDir::toNativeSeparators(env.workingPath(kPath)));
        // Index 8 is the last one that maps to a file.
        QCOMPARE(calibrationFilePath(8), QDir::toNativeSeparators(env.workingPath("kalibracja/kalibracja_kolbernia_przys_arkusz_str5b.set")));
        // An index below 0 or above 8 gives an empty path rather than a file name.
        QCOMPARE(calibrationFilePath(-1), QString());
        QCOMPARE(calibrationFilePath(9), QString());
    }

    void theWriterReplacesEveryLineOfTheKeyAndKeepsItsMarker_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QString written = "<B>1,2,3,4,Arial,9,1,1,0,0,0";
        // Both lines that hold "<B>" are replaced, even the one starting with "x ". The text from
        // the blank after the old fields onward is kept as the group marker, and the empty lines
        // are removed.
        QTest::newRow("both lines of the key, their markers kept, empty lines dropped")
            << QStringList{"<A>0,0,0,0,F,1,0,0,0,0,0", "", "<B>5,5,5,5,F,1,0,0,0,0,0 STR1 ZMIENNA:", "",
                           "x <B>7,7 STRONA2 STALY:"}
            << QStringList{"<A>0,0,0,0,F,1,0,0,0,0,0", written + " STR1 ZMIENNA:", written + " STRONA2 STALY:"};
        // "<BB>" does not match the key "<B>". Since no line matches, the record is not appended
        // and only the empty lines disappear.
        QTest::newRow("no line of the key: nothing added, empty lines dropped")
            << QStringList{"", "<A>0,0,0,0,F,1,0,0,0,0,0", "", "<BB>1"}
            << QStringList{"<A>0,0,0,0,F,1,0,0,0,0,0", "<BB>1"};
        // A single line of 10 000 characters must come back unchanged, so the writer's line
        // reading has no short length limit.
        QTest::newRow("a 10 KB line is copied whole") << QStringList{"<A>" + QString(10000, '7')}
                                                      << QStringList{"<A>" + QString(10000, '7')};
    }

    void theWriterReplacesEveryLineOfTheKeyAndKeepsItsMarker()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath(kPath), before);
        const CalibrationRecord record{"B", 1, 2, 3, 4, "Arial", 9, 1, 1, 0, 0, 0};
        // bFunZapiszRekordKalibracji returns true only when the whole rewrite succeeded.
        QVERIFY(bFunZapiszRekordKalibracji(record, calibrationFilePath(0)));
        QCOMPARE(readLines(env.workingPath(kPath)), after);
        // The rewrite goes through temp.tmp in the working folder, and a successful write must not
        // leave that file behind.
        QVERIFY(!QFile::exists(env.workingPath("temp.tmp")));
        // A successful write shows no message box.
        QVERIFY(env.prompter.calls().isEmpty());
    }

    void theWriterReportsWhatFailedAndLeavesTheFile_data()
    {
        QTest::addColumn<QString>("breakWhat");
        QTest::addColumn<QString>("text");
        const QString scratch = QStringLiteral("Krevol-Kolbernia_przys/temp.tmp");
        QTest::newRow("A: the scratch file cannot be written") << "scratch"
            << "Błąd podczas próby otwarcia pliku do zapisu\n%W/temp.tmp\nKod błędu :21";
        // Removing the calibration file makes the read fail, and the message names that file.
        QTest::newRow("B: the calibration file cannot be read") << "calibration"
            << "Błąd podczas próby otwarcia pliku do odczytu\n%W/" + kPath + "\nKod błędu :2";
        // A Cyrillic font name cannot be encoded when the scratch file is written. The failure is
        // reported as a failed write-open of temp.tmp, so the calibration file is left untouched.
        QTest::newRow("a font name outside the code page is never written") << "font"
            << "Błąd podczas próby otwarcia pliku do zapisu\n%W/temp.tmp\nKod błędu :84";
        // With the folder read-only, replacing the calibration file with the scratch file fails.
        // The message names both files, and the old file keeps its bytes.
        QTest::newRow("D: the calibration folder is read-only, the old file stays") << "folder"
            << "Błąd podczas próby zastąpienia pliku\nCel: %W/temp.tmp\nŹródło: %W/" + kPath + "\nKod błędu: 13";
    }

    void theWriterReportsWhatFailedAndLeavesTheFile()
    {
        QFETCH(QString, breakWhat);
        QFETCH(QString, text);
        TestEnvironment env;
        env.prepareWorkingFolder();
        // These bytes are compared after the failure to prove the file was not changed.
        const QByteArray original = readBytes(env.workingPath(kPath));
        CalibrationRecord record{"ZMIENNA_ImieNazwisko_STR1_DATA_EDIT", 1, 2, 3, 4, "Arial", 9, 1, 1, 0, 0, 0};
        if (breakWhat == "scratch")
            QDir().mkpath(env.workingPath("temp.tmp")); // a folder in its place: EISDIR
        else if (breakWhat == "calibration")
            QFile::remove(env.workingPath(kPath));
        else if (breakWhat == "font")
            record.fontName = QStringLiteral("Шрифт");
        // The optional is constructed only in the read-only-folder case and is destroyed when the
        // test function ends.
        std::optional<PermissionsEnforced> enforced;
        const QString folder = env.workingPath("kalibracja");
        if (breakWhat == "folder") {
            enforced.emplace();
            // Read and execute permission without write means no entry in the calibration folder
            // can be created, removed or replaced.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        QVERIFY(!bFunZapiszRekordKalibracji(record, calibrationFilePath(0)));
        // Write permission is restored right after the call and before any check. A failing
        // QCOMPARE returns early, and it would otherwise leave the folder read-only for cleanup.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Exactly one message box appears, and its text has every %W replaced by the working
        // folder.
        QCOMPARE(env.prompter.messageTexts(), QStringList{QString(text).replace("%W", env.workingFolder())});
        QCOMPARE(env.prompter.calls().first().caption, QStringLiteral("Błąd"));
        QCOMPARE(env.prompter.calls().first().icon, MessageIcon::Error);
        // In the calibration case the file was removed on purpose, so there are no bytes to
        // compare.
        if (breakWhat != "calibration")
            QCOMPARE(readBytes(env.workingPath(kPath)), original);
        // The error is also logged. Matching on "Kod b" keeps the byte search to ASCII characters.
        QVERIFY(readBytes(env.workingPath("logi.txt")).contains("Kod b"));
    }

    void groupRewrite_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected"); // "<dropped>" when the line goes
        QTest::newRow("a line of the group keeps its box and its marker")
            << "<N>-3,4,5,6,Times New Roman,10,0,0,0,0,0 STR1 ZMIENNA:"
            << "<N>-3,4,5,6,Times New Roman,14,1,1,0,0,0 STR1 ZMIENNA:";
        // A different marker, here the page-2 variables, leaves the line exactly as it was.
        QTest::newRow("a line of another group stays") << "<N>-3,4,5,6,Arial,10,0,0,0,0,0 STRONA2 ZMIENNA:"
                                                       << "<N>-3,4,5,6,Arial,10,0,0,0,0,0 STRONA2 ZMIENNA:";
        QTest::newRow("an empty line stays") << "" << "";
        // Fewer than four commas leave no complete box to keep, so groupRewrittenLine returns no
        // line and the line is removed.
        QTest::newRow("one comma in the group: dropped") << "<N>5,6 STR1 ZMIENNA:" << "<dropped>";
        // Four commas are enough. The new font fields are written directly after the fourth comma,
        // whatever followed it.
        QTest::newRow("four commas: the font fields follow the fourth")
            << "<N>1,2,3,4, STR1 ZMIENNA:" << "<N>1,2,3,4,Times New Roman,14,1,1,0,0,0 STR1 ZMIENNA:";
        // The marker is matched by exact case, so a lowercase marker leaves the line unchanged.
        QTest::newRow("the marker is case-sensitive") << "<N>1,2,3,4,F,1,0,0,0,0,0 str1 zmienna:"
                                                      << "<N>1,2,3,4,F,1,0,0,0,0,0 str1 zmienna:";
    }

    void groupRewrite()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // The font fields are written as "Times New Roman,14,1,1,0,0,0".
        const GroupFont font{"Times New Roman", 14, 1, true, false, false, false};
        const std::optional<QString> rewritten = groupRewrittenLine(line, calibration_group::kPage1Variables, font);
        // An empty optional is shown as "<dropped>" so it can be compared with the row's expected
        // string.
        QCOMPARE(rewritten.value_or(QStringLiteral("<dropped>")), expected);
    }

    void theShippedFilesHoldEveryItemOnceWithUniqueNames_data()
    {
        QTest::addColumn<int>("document");
        QTest::newRow("class I") << 0;
        QTest::newRow("class II") << 1;
        QTest::newRow("completion") << 2;
    }

    void theShippedFilesHoldEveryItemOnceWithUniqueNames()
    {
        QFETCH(int, document);
        const DocumentDefinition &definition = documentDefinition(document);
        // The shipped copy in the data folder is read, not the working folder, so the files as
        // distributed are the ones checked.
        const QStringList lines = readLines(QStringLiteral(KREVOL_DATA_DIR "/kalibracja/") + definition.calibrationFile);
        QVERIFY(!lines.isEmpty());
        QStringList names;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each line is parsed into a fresh record, so a line without '>' gives the name of a
            // default record.
            CalibrationRecord record;
            vFunWczytajRekordKalibracji(record, lines[i]);
            QVERIFY2(!names.contains(record.name), qPrintable(record.name));
            // The editor takes the first line holding the name; an earlier line must not hold it.
            for (qsizetype earlier = 0; earlier < i; ++earlier)
                QVERIFY2(!lines[earlier].contains(record.name), qPrintable(record.name + " in " + lines[earlier]));
            names << record.name;
            // A name's prefix decides which group marker its line must end with.
            const bool variable = record.name.startsWith("ZMIENNA_");
            const bool constant = record.name.startsWith("STALY_");
            // Any name that contains "_STR2" belongs to page 2, and every other name to page 1.
            const QString page = record.name.contains("_STR2") ? "2" : "1";
            // Page-1 variables end with " STR1 ZMIENNA:" and page-2 variables with " STRONA2
            // ZMIENNA:". Constants end with " STRONA1 STALY:" or " STRONA2 STALY:".
            if (variable)
                QVERIFY2(lines[i].endsWith(page == "1" ? " STR1 ZMIENNA:" : " STRONA2 ZMIENNA:"), qPrintable(lines[i]));
            else if (constant)
                QVERIFY2(lines[i].endsWith(" STRONA" + page + " STALY:"), qPrintable(lines[i]));
            else
                QVERIFY2(!lines[i].contains("ZMIENNA"), qPrintable(lines[i]));
            // Every box must be non-empty and fit within the 885 × 1314 units of a page.
            QVERIFY2(record.x1 < record.x2 && record.y1 < record.y2 && record.x2 <= 885 && record.y2 <= 1314,
                     qPrintable(lines[i]));
        }
        // Every item of the form has its record, a memo one a line it holds.
        for (const ItemDefinition &item : definition.items) {
            // A memo needs one record per line, with a two-digit suffix. For example, with
            // lineLimit 3, NAME01, NAME02 and NAME03 must exist and NAME04 must not.
            if (item.isMemo()) {
                for (int line = 1; line <= item.lineLimit; ++line)
                    QVERIFY2(names.contains(item.name + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'))),
                             qPrintable(item.name));
                QVERIFY(!names.contains(item.name + QStringLiteral("%1").arg(item.lineLimit + 1, 2, 10, QLatin1Char('0'))));
            } else {
                QVERIFY2(names.contains(item.name), qPrintable(item.name));
            }
        }
        QVERIFY(names.contains("GRAFIKA: ORZELEK"));
        QVERIFY(names.contains("GRAFIKA: PIECZATKA"));
        // Each page has more than ten dotted-line records.
        QVERIFY(names.filter("_STR1_LINIA_Z_KROPEK").size() > 10);
        QVERIFY(names.filter("_STR2_LINIA_Z_KROPEK").size() > 10);
    }
};

QTEST_GUILESS_MAIN(CalibrationFileTest)
#include "tst_calibration_file.moc"
