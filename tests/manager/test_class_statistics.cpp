// The class view (rooms failed over the whole class) and the CSV export of it and of the grid.
#include "common/pupil_record.h"
#include "common/record_files.h"
#include "hostile_files.h"
#include "manager/statistics.h"
#include "manager_test_support.h"
#include "common/date_time.h"
#include "recorded_messages.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <map>

using mtest::Installation;

namespace {

// A moment counted in days, the unit common::fromDays takes; the .25 is a quarter of a day. Being
// fixed, it keeps the saving times of the test files independent of the clock on the machine.
constexpr double kStart = 46000.25;

// A reader of RFC 4180 text written here from the rules, apart from the writer: a UTF-8
// byte-order mark may lead, records end in CR LF, a quoted field may hold anything with its
// quotes doubled. Empty when the text breaks a rule.
std::optional<QList<QStringList>> parseCsv(const QByteArray& bytes,
                                           QChar separator = QLatin1Char(',')) {
    QByteArray body = bytes;
    // The mark comes off before decoding, so that the first field begins at index 0: a quote there
    // has to count as an opening quote, and the first heading has to compare equal to plain text.
    if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.mid(3);
    }
    const QString text = QString::fromUtf8(body);
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    // True while nothing of the current field has been read. A quote opens a quoted field at that
    // point and breaks the rules anywhere later in an unquoted one.
    bool fieldStart = true;
    while (i < text.size()) {
        const QChar c = text[i];
        if (fieldStart && c == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    return std::nullopt; // unclosed quote
                }
                if (text[i] == QLatin1Char('"')) {
                    // Two quotes in a row stand for one quote of the content; a single one closes
                    // the field. In "sa ""hej""" the last three quotes are read as one doubled
                    // quote, then the closing one, which leaves sa "hej".
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            // The separator or carriage return that follows is left for the next turn of the outer
            // loop, which stores the field. Storing it here as well would give the record an extra
            // field.
            fieldStart = false;
            if (i < text.size() && text[i] != separator && text[i] != QLatin1Char('\r')) {
                return std::nullopt; // text after a closing quote
            }
            continue;
        }
        if (c == separator) {
            record << field;
            field.clear();
            fieldStart = true;
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')) {
                return std::nullopt; // a record ends in CR LF
            }
            // The last field of a record has no separator after it, so the line end stores both
            // the field and the record. A line holding just a comma thus reads as two empty
            // fields.
            record << field;
            records << record;
            record.clear();
            field.clear();
            fieldStart = true;
            // Steps over the line feed together with the carriage return; left behind, it would be
            // refused on the next turn as a bare line feed.
            i += 2;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('"')) {
            return std::nullopt; // a bare line feed or quote in an unquoted field
        } else {
            field += c;
            fieldStart = false;
            ++i;
        }
    }
    if (!record.isEmpty() || !field.isEmpty()) {
        return std::nullopt; // the last record lacks its CR LF
    }
    return records;
}

// Room 7 gives: Rum 07, "sal". The number is padded to two digits so that a test can get the room
// back from a fixed place in the title, characters 4 and 5.
QString roomTitle(int room) {
    // Commas and quotes, so that the export has to quote; unique in its first 15 characters.
    return QStringLiteral("Rum %1, \"sal\"").arg(room, 2, 10, QLatin1Char('0'));
}

// Pupil p fails p % 6 rooms (at most five, so the grid shows every one of them).
struct Failure {
    int room;
    int count;
};
// For p = 8 there are 8 % 6 = 2 failures: room 56 % 70 + 1 = 57 failed once, and room 69 % 70 + 1
// = 70 failed twice. Rooms stay within 1 to 70 and counts within 1 to 4. The offsets j * 13 reach
// at most 52, so one pupil gets no room twice and no count overwrites another.
QList<Failure> failuresOf(int p) {
    QList<Failure> list;
    for (int j = 0; j < p % 6; ++j) {
        list.append({(p * 7 + j * 13) % 70 + 1, (p + j) % 4 + 1});
    }
    return list;
}

// Fixtures that the manager is expected to report as unreadable. writeClass takes them in turn by
// p / 10, so pupil 9 gets the first, pupil 49 the fifth and pupil 59 the first again.
const QStringList kDamaged = {QStringLiteral("empty.zv3"), QStringLiteral("oversized.zv3"),
                              QStringLiteral("room73.zv3"), QStringLiteral("huge-time.zv3"),
                              QStringLiteral("truncated.zv3")};

// inst holds the manager's settings and texts, mirror the pupil files that those settings point
// to. The counts are filled by writeClass from what it writes, not by the manager's own tally, so
// the tests compare two separate calculations. writeGridClass fills in just the number of pupils.
struct ClassFolder {
    Installation inst;
    Installation mirror;
    int pupils = 0;
    std::map<int, qint64> failures; // room -> failures, counted as the files are written
    std::map<int, int> pupilsFailing;
};

// Writes `count` pupil files, every tenth of them a damaged one.
void writeClass(ClassFolder& c, int count) {
    for (int p = 0; p < count; ++p) {
        // A comma in every name, which the export must quote.
        const QString path =
            c.mirror.folder() + QStringLiteral("Berg, p%1.zv3").arg(p, 4, 10, QLatin1Char('0'));
        // The pupils ending in 9 are the damaged ones: 9, 19 and 29 out of 33 leave 30 readable
        // files, and 1000 files leave 900.
        if (p % 10 == 9) {
            const QString fixture = kDamaged[(p / 10) % kDamaged.size()];
            if (!QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/") + fixture), path)) {
                qFatal("cannot copy a damaged file");
            }
            // Skips the counting below, so a damaged file adds nothing to the expected pupils or
            // failures.
            continue;
        }
        common::PupilRecord r = common::PupilRecord::fresh();
        for (const Failure& f : failuresOf(p)) {
            r.setRoomTitle(f.room, roomTitle(f.room));
            r.setRoomFailures(f.room, f.count);
            // A room met for the first time starts at 0, since operator[] of a map creates the
            // missing entry. Rooms without failures therefore have no entry, and the class view
            // must have no row for them either.
            c.failures[f.room] += f.count;
            c.pupilsFailing[f.room] += 1;
        }
        r.setPupilCode(QStringLiteral("c%1").arg(p));
        // Spreads the pupils over rooms 1 to 60.
        r.setRoom(1 + p % 60);
        r.setStartTime(kStart);
        // A hundredth of a day is 14.4 minutes of play between start and saving.
        r.setSavingTime(kStart + 0.01);
        if (!common::WritePupilFile(path, r)) {
            qFatal("cannot write a pupil file");
        }
        ++c.pupils;
    }
    // The settings have to be in place before a test opens the manager, because the mirror path in
    // them leads it to the files written above.
    common::SettingsRecord s = manager::managerDefaults(c.inst.folder());
    s.setMirrorPath(c.mirror.folder());
    // Holds characters that a file name must not carry, so the suggested export name has to
    // replace the slash, the colon and both quotes; the ö must survive.
    s.setSchoolName(QStringLiteral("Björk/skolan: \"Norr\""));
    c.inst.writeSettings(s);
}

// Builds a record in memory, without a file, for feeding a tally directly. Rooms not listed keep
// what a fresh record has.
common::PupilRecord recordFailing(const QList<Failure>& failures) {
    common::PupilRecord r = common::PupilRecord::fresh();
    for (const Failure& f : failures) {
        r.setRoomTitle(f.room, roomTitle(f.room));
        r.setRoomFailures(f.room, f.count);
    }
    return r;
}

// A small class for the grid: name, code, room, play time in minutes, saving day offset and
// failures of room 4.
struct GridPupil {
    QString name;
    int room;
    int minutes;
    double savedDay;
    int failures4;
};
// The values are chosen so that sorting as text would go wrong: as text, room 10 comes before 2
// and 9, and 12 failures come before 2. The names mix upper and lower case, a leading equals sign
// and an Å, which Swedish orders after Z.
const QList<GridPupil> kGridClass = {{QStringLiteral("Bo"), 9, 125, 2.5, 1},
                                     {QStringLiteral("anna"), 10, 30, 0.25, 3},
                                     {QStringLiteral("=SUM(1+1)"), 2, 5, 1.75, 0},
                                     {QStringLiteral("Åke"), 11, 600, 3.0, 12},
                                     {QStringLiteral("Cilla"), 71, 61, 0.5, 2}};

void writeGridClass(ClassFolder& c) {
    for (const GridPupil& g : kGridClass) {
        common::PupilRecord r = common::PupilRecord::fresh();
        r.setPupilCode(QStringLiteral("k"));
        r.setRoom(g.room);
        // There are 1440 minutes in a day, so the start lies g.minutes before the saving time. For
        // Bo, 125 minutes is about 0.087 of a day before day 2.5.
        r.setStartTime(kStart + g.savedDay - g.minutes / 1440.0);
        r.setSavingTime(kStart + g.savedDay);
        if (g.failures4 > 0) {
            r.setRoomTitle(4, QStringLiteral("Tornet"));
            r.setRoomFailures(4, g.failures4);
        }
        // The pupil's name is given by the file name alone; the record holds just the code k, the
        // same for the whole class. The grid is later searched by these names.
        if (!common::WritePupilFile(c.mirror.folder() + g.name + QStringLiteral(".zv3"), r)) {
            qFatal("cannot write a pupil file");
        }
        ++c.pupils;
    }
    common::SettingsRecord s = manager::managerDefaults(c.inst.folder());
    s.setMirrorPath(c.mirror.folder());
    c.inst.writeSettings(s);
}

// The manager opened, in Swedish, on the small class.
std::unique_ptr<manager::TFManager> openGridClass(ClassFolder& c) {
    // Texts, files and settings are laid down before the manager opens, as the tests check its
    // Swedish headings and its rows straight after. A caller declares c before the returned form,
    // so the form is destroyed first, while c still exists.
    c.inst.addTexts({"swe"});
    writeGridClass(c);
    return mtest::openUnlocked(c.inst);
}

// Names from column 1 in the order of the rows on screen, leaving out hidden rows. The same helper
// thereby checks both the sorting and the filter.
QStringList shownNames(const QTableWidget* grid) {
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (!grid->isRowHidden(row)) {
            names << grid->item(row, 1)->text();
        }
    }
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared, and a slot ending in
// _data supplies the rows for the test of the same name. The first tests check the CSV, file name
// and tally functions on their own; the later ones write a class to disk, open the manager on it
// and compare grid, class view, exports and printed report with what was written.
class ClassStatisticsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The default locale decides the list separator of the exports, the order of names and the
    // form of dates, so it is fixed rather than taken from the machine. Later tests rely on it and
    // expect semicolons.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    void csvFieldsAreQuotedOnlyWhenTheyMustBe_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Anna"
                               << "Anna";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "Berg, Anna"
                               << "\"Berg, Anna\"";
        QTest::newRow("quote") << "sa \"hej\""
                               << "\"sa \"\"hej\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        // No separator is passed to csvField here, so a semicolon is ordinary content, and a space
        // at the end is kept without quotes.
        QTest::newRow("semicolon and space stay") << "a; b "
                                                  << "a; b ";
        QTest::newRow("non-ASCII") << "Åsa Ödegård"
                                   << "Åsa Ödegård";
    }
    void csvFieldsAreQuotedOnlyWhenTheyMustBe() {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(manager::csvField(field), written);
    }

    // Where the decimal sign is a comma, a list separated by commas would be ambiguous, so those
    // locales get a semicolon and the others a comma.
    void theListSeparatorIsTheLocales_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("Swedish: decimal comma") << QLocale(QLocale::Swedish, QLocale::Sweden) << ";";
        QTest::newRow("German: decimal comma") << QLocale(QLocale::German, QLocale::Germany) << ";";
        QTest::newRow("English: decimal point") << QLocale(QLocale::English, QLocale::UnitedStates)
                                                << ",";
        QTest::newRow("British: decimal point") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                << ",";
    }
    void theListSeparatorIsTheLocales() {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        const QChar sep = manager::csvSeparator(locale);
        QCOMPARE(QString(sep), separator);
        // Read back by a reader of that locale: a field with the separator is quoted, one with
        // the other sign is not.
        const QList<QStringList> records = {{"Nr", "Namn", "Tid"}, {"1", "Berg; Åsa", "1,5"},
                                            {"2", "Ek, Bo", "2.5"}};
        const QByteArray bytes = manager::csvDocument(records, sep);
        const auto read = parseCsv(bytes, sep);
        QVERIFY(read.has_value());
        QCOMPARE(*read, records);
        // With a comma as separator 1,5 has to be quoted, or it would split into two fields; with
        // a semicolon it stands bare. Reading the text back cannot show this, as both forms read
        // the same, so the bytes are searched.
        QCOMPARE(bytes.contains("\"1,5\""), sep == QLatin1Char(','));
    }

    // A cell that a spreadsheet would run as a formula stays text: an apostrophe goes first.
    void noCellRunsAsAFormula_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("exported");
        // The apostrophe goes in front of the cell and the quotes inside stay single: doubling
        // them is the work of csvField, which is tested apart from this.
        QTest::newRow("equals") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+1+1" << "'+1+1";
        QTest::newRow("minus") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1" << "'\t=1";
        QTest::newRow("a name") << "Åsa" << "Åsa";
        // The first character decides; an equals sign further in starts no formula and the text
        // stays as it is.
        QTest::newRow("equals inside") << "a=b" << "a=b";
        QTest::newRow("empty") << "" << "";
    }
    void noCellRunsAsAFormula() {
        QFETCH(QString, cell);
        QFETCH(QString, exported);
        QCOMPARE(manager::spreadsheetText(cell), exported);
    }

    void csvDocumentIsUtf8WithCrLfAndReadsBack() {
        // The second record holds a comma, quotes and a line break inside one field, which must
        // not end the record. The third holds two empty fields and must come back as a record, not
        // vanish as a blank line.
        const QList<QStringList> records = {{"Nr", "Namn"}, {"1", "Åsa, \"A\"\r\nrad 2"}, {"", ""}};
        const QByteArray bytes = manager::csvDocument(records);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(bytes.contains("\xC3\x85")); // Å in UTF-8
        const auto read = parseCsv(bytes);
        QVERIFY(read.has_value());
        QCOMPARE(*read, records);
    }

    void exportFileNamesAreSafe_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Björkskolan"
                               << "Björkskolan tabell 2026-03-09.csv";
        // One underscore replaces one character, and nothing is merged: the colon becomes an
        // underscore while the space after it stays.
        QTest::newRow("slashes and colon") << "A/B\\C: D"
                                           << "A_B_C_ D tabell 2026-03-09.csv";
        QTest::newRow("reserved characters") << "a*b?c\"d<e>f|g"
                                             << "a_b_c_d_e_f_g tabell 2026-03-09.csv";
        QTest::newRow("control character") << QString("a") + QChar(0x01) + "b"
                                           << "a_b tabell 2026-03-09.csv";
        // Dots and spaces are removed at the front rather than replaced; a leading dot would hide
        // the file on Unix systems.
        QTest::newRow("leading dots and spaces") << " ..hem"
                                                 << "hem tabell 2026-03-09.csv";
        // Without a school the space after it goes too, so the name begins with the word for the
        // table.
        QTest::newRow("no school") << ""
                                   << "tabell 2026-03-09.csv";
    }
    void exportFileNamesAreSafe() {
        QFETCH(QString, school);
        QFETCH(QString, name);
        QCOMPARE(manager::exportFileName(school, QStringLiteral("tabell"), QDate(2026, 3, 9)),
                 name);
    }

    void classTallyCountsPupilsAndFailures() {
        manager::ClassTally tally;
        tally.add(recordFailing({{5, 2}, {12, 1}}));
        tally.add(recordFailing({{12, 4}, {70, 2}}));
        // A pupil without failures still counts as a pupil, which is why the tally ends at 4.
        tally.add(recordFailing({}));
        common::PupilRecord damaged = recordFailing({{5, 1}});
        damaged.setRoomFailures(33, -4); // a damaged count is no failure
        tally.add(damaged);
        QCOMPARE(tally.pupilCount(), 4);
        // 2 + 1 from the first pupil, 4 + 2 from the second and 1 from the last make 10. Had the
        // -4 been added, the sum would be 6, and room 33 would show up as a fourth room below.
        QCOMPARE(tally.failureCount(), qint64{10});
        const QList<manager::RoomFailures> rooms = tally.rooms();
        QCOMPARE(rooms.size(), 3);
        // Most failures first; room 5 (3) and 12 (5) and 70 (2).
        QCOMPARE(rooms[0].room, 12);
        QCOMPARE(rooms[0].pupils, 2);
        QCOMPARE(rooms[0].failures, qint64{5});
        QCOMPARE(rooms[0].title, roomTitle(12));
        QCOMPARE(rooms[1].room, 5);
        QCOMPARE(rooms[1].pupils, 2);
        QCOMPARE(rooms[1].failures, qint64{3});
        QCOMPARE(rooms[2].room, 70);
        tally.clear();
        QCOMPARE(tally.pupilCount(), 0);
        QVERIFY(tally.rooms().isEmpty());
    }

    // A thousand pupil files, a hundred of them damaged: the class view agrees with the count
    // made while writing them, and both exports read back with a CSV reader give the rows and
    // the failures per room of the grid.
    void aClassOfAThousandExportsWhatTheGridShows() {
        // Collects the message texts while it lives. It has to exist before the manager opens,
        // because the message about unreadable files comes during that first reading.
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"swe"});
        writeClass(c, 1000);
        QCOMPARE(c.pupils, 900);
        auto form = mtest::openUnlocked(c.inst);
        QCOMPARE(form->SGStat->rowCount(), 900);
        // The 100 damaged files are told in a single message, not in one for each file.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(
            QStringLiteral("Kunde inte läsa 100 elevfiler; de finns inte med i tabellen:")));

        // The class view on screen.
        std::map<int, qint64> shownFailures;
        std::map<int, int> shownPupils;
        for (int row = 0; row < form->SGClass->rowCount(); ++row) {
            const int room = form->SGClass->item(row, 0)->text().toInt();
            QCOMPARE(form->SGClass->item(row, 1)->text(), roomTitle(room));
            shownPupils[room] = form->SGClass->item(row, 2)->text().toInt();
            shownFailures[room] = form->SGClass->item(row, 3)->text().toLongLong();
            if (row > 0) {
                // Rooms with equal counts may stand in either order; the test asks just that no
                // row has more failures than the one above it.
                QVERIFY(form->SGClass->item(row - 1, 3)->text().toLongLong() >=
                        shownFailures[room]);
            }
        }
        // Comparing whole maps also catches a room that is missing from the view or has no
        // business there, not just a wrong count.
        QCOMPARE(shownFailures, c.failures);
        QCOMPARE(shownPupils, c.pupilsFailing);

        // The grid exported.
        QTemporaryDir out;
        const QString gridPath =
            out.filePath(form->exportSuggestion(manager::TFManager::Export::Grid));
        QVERIFY(QFileInfo(gridPath).fileName().startsWith(
            QStringLiteral("Björk_skolan_ _Norr_ tabell ")));
        QVERIFY(form->exportCsv(manager::TFManager::Export::Grid, gridPath));
        // A Swedish spreadsheet reads fields apart by semicolons (the decimal sign is a comma).
        const auto grid = parseCsv(mtest::readFile(gridPath), QLatin1Char(';'));
        QVERIFY(grid.has_value());
        QCOMPARE(grid->size(), 1 + 900);
        QCOMPARE(grid->front().at(1), QStringLiteral("Namn"));
        // Each failed room's title and count in columns of their own, then the saving time.
        constexpr int kExportColumns = 6 + 2 * manager::kFailedRoomCells + 1;
        QCOMPARE(grid->front().size(), kExportColumns);
        std::map<int, qint64> gridFailures;
        for (qsizetype row = 1; row < grid->size(); ++row) {
            const QStringList& cells = grid->at(row);
            QCOMPARE(cells.size(), kExportColumns);
            QVERIFY(cells[1].startsWith(QStringLiteral("Berg, p")));
            for (int column = 6; column < 6 + 2 * manager::kFailedRoomCells; column += 2) {
                // A pupil with fewer failed rooms than there are cells leaves the rest empty, and
                // then title and count must be empty together.
                if (cells[column].isEmpty()) {
                    QVERIFY(cells[column + 1].isEmpty());
                    continue;
                }
                // "Rum 07, "sal"" and "3": the room from the title, the count a number.
                bool number = false;
                const qint64 count = cells[column + 1].toLongLong(&number);
                QVERIFY(number);
                gridFailures[cells[column].mid(4, 2).toInt()] += count;
            }
            QVERIFY(!cells.last().isEmpty()); // when the pupil last saved
        }
        // The sums can match the whole class because no pupil has more failed rooms than the grid
        // has cells for; a sixth room in one pupil's file could be cut off here.
        QCOMPARE(gridFailures, c.failures);

        // The class view exported.
        const QString classPath =
            out.filePath(form->exportSuggestion(manager::TFManager::Export::ClassView));
        QVERIFY(form->exportCsv(manager::TFManager::Export::ClassView, classPath));
        const auto view = parseCsv(mtest::readFile(classPath), QLatin1Char(';'));
        QVERIFY(view.has_value());
        // One heading and one row for each room that somebody failed.
        QCOMPARE(view->size(), 1 + static_cast<qsizetype>(c.failures.size()));
        std::map<int, qint64> exported;
        for (qsizetype row = 1; row < view->size(); ++row) {
            const QStringList& cells = view->at(row);
            QCOMPARE(cells.size(), 4);
            // The titles hold commas and quotes, so equality here shows that quoting and reading
            // back undo each other.
            QCOMPARE(cells[1], roomTitle(cells[0].toInt()));
            exported[cells[0].toInt()] = cells[3].toLongLong();
        }
        QCOMPARE(exported, c.failures);

        // For a look in a spreadsheet program: the two exports and the test's own counts.
        const QString keep = qEnvironmentVariable("ZORVATH_KEEP_EXPORTS");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::copy(gridPath, keep + QStringLiteral("/grid.csv"));
            QFile::copy(classPath, keep + QStringLiteral("/class.csv"));
            QFile counts(keep + QStringLiteral("/counted.txt"));
            QVERIFY(counts.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const auto& [room, failures] : c.failures) {
                counts.write(QByteArray::number(room) + ' ' + QByteArray::number(failures) + '\n');
            }
        }
    }

    // The files are read away from the window: events are handled meanwhile, with the controls
    // that would start another reading turned off, and a reading asked for meanwhile follows
    // the first one instead of mixing its rows into it.
    // A click on a heading sorts by that column, numbers as numbers (room 71 after 10, two
    // hours after an hour), names as the locale orders them; a second click reverses.
    void theGridSortsByAnyColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("row number") << 0 << QStringList{"=SUM(1+1)", "anna", "Bo", "Cilla", "Åke"};
        // By character code Bo would come before anna, as capitals precede small letters, and
        // Swedish puts Åke last. The row numbers above give the same order, since the rows are
        // numbered in the order of the names.
        QTest::newRow("name") << 1 << QStringList{"=SUM(1+1)", "anna", "Bo", "Cilla", "Åke"};
        QTest::newRow("room") << 3 << QStringList{"=SUM(1+1)", "Bo", "anna", "Åke", "Cilla"};
        QTest::newRow("play time") << 4 << QStringList{"=SUM(1+1)", "anna", "Cilla", "Bo", "Åke"};
        // The pupil without failures sorts first, as zero, and 12 comes after 3.
        QTest::newRow("most failed") << 6 << QStringList{"=SUM(1+1)", "Bo", "Cilla", "anna", "Åke"};
        QTest::newRow("skips, all equal, keep their order") << 5
                                                            << QStringList{"=SUM(1+1)", "anna",
                                                                           "Bo", "Cilla", "Åke"};
        QTest::newRow("last saved") << manager::kSavedColumn
                                    << QStringList{"anna", "Cilla", "=SUM(1+1)", "Bo", "Åke"};
    }
    void theGridSortsByAnyColumn() {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        testsupport::RecordedMessages messages;
        ClassFolder c;
        auto form = openGridClass(c);
        form->Book->setCurrentIndex(6);
        QHeaderView* header = form->SGStat->horizontalHeader();
        // A point five pixels inside the left edge of the heading, in the coordinates of the
        // header's viewport, which is also the widget that gets the click.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        // A click on the column that already carries the sort mark reverses it, so the first click
        // may land on descending. A second click then brings the ascending order that the data
        // rows describe.
        if (header->sortIndicatorSection() == column &&
            header->sortIndicatorOrder() == Qt::DescendingOrder) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        }
        QCOMPARE(shownNames(form->SGStat), ascending);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        if (column != 5) { // equal keys keep the order they had
            QCOMPARE(shownNames(form->SGStat), descending);
        }
    }

    void theFilterShowsThePupilsOfAName() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        auto form = openGridClass(c);
        form->Book->setCurrentIndex(6);
        QCOMPARE(form->LFilter->text(), QStringLiteral("Sök elev:"));
        QTest::keyClicks(form->EFilter, QStringLiteral("A"));
        // The match ignores case and may lie anywhere in the name: A finds anna and the end of
        // Cilla. Å counts as a letter of its own, so Åke is left out.
        QCOMPARE(shownNames(form->SGStat), (QStringList{"anna", "Cilla"}));
        QTest::keyClicks(form->EFilter, QStringLiteral("n"));
        QCOMPARE(shownNames(form->SGStat), QStringList{"anna"});
        // The filter holds over a new reading of the folder, and the export takes what shows.
        QTest::mouseClick(form->BUpdate, Qt::LeftButton);
        QCOMPARE(shownNames(form->SGStat), QStringList{"anna"});
        // The heading and the one row still showing.
        QCOMPARE(form->exportRecords(manager::TFManager::Export::Grid).size(), 2);
        form->EFilter->clear();
        QCOMPARE(shownNames(form->SGStat).size(), 5);
    }

    void eachPupilShowsWhenLastSaved() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        auto form = openGridClass(c);
        QCOMPARE(form->SGStat->columnCount(), manager::kGridColumns);
        QCOMPARE(form->SGStat->horizontalHeaderItem(manager::kSavedColumn)->text(),
                 QStringLiteral("Senast sparad"));
        for (int row = 0; row < form->SGStat->rowCount(); ++row) {
            const QString name = form->SGStat->item(row, 1)->text();
            // The rows stand in the order of the grid, not of kGridClass, so the pupil is looked
            // up by name.
            const auto pupil = std::find_if(kGridClass.begin(), kGridClass.end(),
                                            [&](const GridPupil& g) { return g.name == name; });
            QVERIFY(pupil != kGridClass.end());
            QCOMPARE(form->SGStat->item(row, manager::kSavedColumn)->text(),
                     QLocale().toString(common::fromDays(kStart + pupil->savedDay),
                                        QLocale::ShortFormat));
        }
    }

    void theClassViewShowsHowFarThePupilsHaveCome() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        auto form = openGridClass(c);
        // Pairs of room and number of pupils, in rising order of the rooms; rooms where nobody
        // stands are left out instead of listed with 0.
        QCOMPARE(form->classTally().pupilsPerRoom(),
                 (QList<std::pair<int, int>>{{2, 1}, {9, 1}, {10, 1}, {11, 1}, {71, 1}}));
        QCOMPARE(form->SGProgress->rowCount(), 5);
        QStringList shown;
        for (int row = 0; row < form->SGProgress->rowCount(); ++row) {
            shown << form->SGProgress->item(row, 0)->text() + QLatin1Char('=') +
                         form->SGProgress->item(row, 1)->text();
        }
        QCOMPARE(shown, (QStringList{"2=1", "9=1", "10=1", "11=1", "71=1"}));
        auto* chart = form->ChartProgress->chart();
        auto* series = static_cast<QAbstractBarSeries*>(chart->series().constFirst());
        QCOMPARE(series->barSets().constFirst()->count(), 5);
        // The fifth bar is room 71, with Cilla alone in it.
        QCOMPARE(series->barSets().constFirst()->at(4), 1.0);
    }

    // The export read back with a CSV reader of a comma locale and of a semicolon locale: the
    // name that begins with "=" stays text, the room and the count stand in their own columns.
    void theExportReadsBackInEitherLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("semicolon locale") << QLocale(QLocale::Swedish, QLocale::Sweden) << ";";
        QTest::newRow("comma locale") << QLocale(QLocale::English, QLocale::UnitedStates) << ",";
    }
    void theExportReadsBackInEitherLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        testsupport::RecordedMessages messages;
        // Set before the manager opens and kept until the file is written, so that the export runs
        // under the locale of this row.
        QLocale::setDefault(locale);
        ClassFolder c;
        auto form = openGridClass(c);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("grid.csv"));
        QVERIFY(form->exportCsv(manager::TFManager::Export::Grid, path));
        // Back to the locale of the whole test class before the file is read, because a check that
        // fails below returns from the test at once.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        const auto read = parseCsv(mtest::readFile(path), separator[0]);
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), 1 + 5);
        // The headings are Swedish in both rows: the locale picks the separator, while the
        // language comes from the manager's texts.
        QCOMPARE(read->front().at(6), QStringLiteral("Mest misslyckat"));
        QCOMPARE(read->front().at(7), QStringLiteral("Mest misslyckat misslyckanden"));
        QStringList names;
        for (qsizetype row = 1; row < read->size(); ++row) {
            names << read->at(row).at(1);
            if (read->at(row).at(1) == QLatin1String("Åke")) {
                QCOMPARE(read->at(row).at(6), QStringLiteral("Tornet"));
                QCOMPARE(read->at(row).at(7), QStringLiteral("12"));
            }
        }
        // The apostrophe belongs to the export alone; on screen the same pupil is shown without
        // it, as the sorting test expects.
        QVERIFY(names.contains(QStringLiteral("'=SUM(1+1)")));
        QVERIFY(!names.contains(QStringLiteral("=SUM(1+1)")));
        // The wrong locale's reader does not split the fields: the separator is the locale's.
        const auto other = parseCsv(mtest::readFile(path),
                                    separator == QLatin1String(";") ? QLatin1Char(',')
                                                                    : QLatin1Char(';'));
        QVERIFY(!other.has_value() || other->front().size() < 6);
    }

    // The printed report of a class of 30: every pupil and every column, on A4 pages that each
    // carry the school, the date and "page n of N", in the manager's language.
    void theReportPrintsTheWholeClass_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pageLine");
        QTest::newRow("Swedish") << "swe" << "Klassrapport" << "Sida %1 av %2";
        QTest::newRow("English") << "eng" << "Class report" << "Page %1 of %2";
    }
    void theReportPrintsTheWholeClass() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, pageLine);
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"swe", "eng"});
        writeClass(c, 33); // 30 readable, 3 damaged
        // Reads back the settings that writeClass wrote and changes three of them, so the mirror
        // path to the pupil files is kept.
        common::SettingsRecord s = c.inst.readSettings();
        s.setLanguageCode(language);
        s.setSchoolName(QStringLiteral("Norrskolan"));
        s.setTownName(QStringLiteral("Kiruna"));
        c.inst.writeSettings(s);
        auto form = mtest::openUnlocked(c.inst);
        QCOMPARE(form->SGStat->rowCount(), 30);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The test asks for landscape but sets no page size; that the pages come out as A4 is
        // checked after printing.
        printer.setPageOrientation(QPageLayout::Landscape);
        const int pages = form->printReport(printer);
        QVERIFY(pages >= 2);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QVERIFY(mtest::readFile(pdf).startsWith("%PDF"));
        const QString keep = qEnvironmentVariable("ZORVATH_KEEP_REPORTS");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            // QFile::copy does not overwrite, so a report left from an earlier run is removed
            // first.
            QFile::remove(keep + QStringLiteral("/report-") + language + QStringLiteral(".pdf"));
            QFile::copy(pdf, keep + QStringLiteral("/report-") + language + QStringLiteral(".pdf"));
        }
        // What is on the paper, read back as text.
        QProcess text;
        // The -layout option keeps the text where it stands on the page, and the lone dash sends
        // it to standard output, where the test reads it.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text.waitForStarted()) {
            // The checks above on page count, paper size and PDF header have already run, so a
            // machine without the tool skips just the reading of the text.
            QSKIP("pdftotext (poppler-utils) reads the report back");
        }
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // pdftotext ends a page with a form feed, so the split leaves an empty piece after the
        // last one; skipping it makes the number of pieces equal the number of pages.
        const QStringList paper = printed.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(paper.size(), pages);
        for (int n = 0; n < pages; ++n) {
            QVERIFY2(paper[n].contains(title + QStringLiteral(" \u2014 Norrskolan, Kiruna")),
                     qPrintable(paper[n].left(200)));
            // With three pages the first would have to say Sida 1 av 3, so the total must be known
            // by the time the first page is printed.
            QVERIFY(paper[n].contains(QString(pageLine).arg(n + 1).arg(pages)));
        }
        for (int column = 0; column < form->SGStat->columnCount(); ++column) {
            QVERIFY2(printed.contains(form->SGStat->horizontalHeaderItem(column)->text()),
                     qPrintable(form->SGStat->horizontalHeaderItem(column)->text()));
        }
        for (int row = 0; row < form->SGStat->rowCount(); ++row) {
            const QString name = form->SGStat->item(row, 1)->text();
            // Found once means neither left out nor printed twice at a page break. The count is
            // reliable because the names have four padded digits, so no name is part of another.
            QCOMPARE(printed.count(name), 1);
            // The last column of the row is on the paper too.
            QVERIFY(printed.contains(form->SGStat->item(row, manager::kSavedColumn)->text()));
        }
        QVERIFY(printed.contains(form->LClassHeading->text()));
        QVERIFY(printed.contains(form->LProgressHeading->text()));
    }

    void theWindowAnswersWhileTheFolderIsRead() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"eng"});
        writeClass(c, 40);
        auto form = mtest::openUnlocked(c.inst);
        QCOMPARE(form->SGStat->rowCount(), 36);
        mtest::unlockWithMaster(*form);
        QVERIFY(form->BUpdate->isEnabled());
        // Opening the manager reported the four damaged files; that message is cleared so that the
        // last check sees just what the readings below add.
        messages.texts.clear();
        bool handled = false;
        bool updateOff = false;
        // The call is queued before the reading starts and can run only when events are handled.
        // That handled is true once showStatistik returns therefore proves that the window
        // answered during the reading.
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                handled = true;
                updateOff = !form->BUpdate->isEnabled();
                // Asks for a second reading from inside the first. If the two mixed, the grid
                // would show more than 36 rows and the tally more than 36 pupils.
                form->showStatistik();
            },
            Qt::QueuedConnection);
        form->showStatistik();
        QVERIFY(handled);
        QVERIFY(updateOff);
        QVERIFY(form->BUpdate->isEnabled());
        QVERIFY(!form->PReading->isVisible());
        QCOMPARE(form->SGStat->rowCount(), 36);
        // Damaged files use up a number without getting a row: files 10, 20, 30 and 40 are
        // missing, so the last of the 36 rows carries 39.
        QCOMPARE(form->SGStat->item(35, 0)->text(), QStringLiteral("39")); // the 39th file
        QCOMPARE(form->classTally().pupilCount(), 36);
        QVERIFY(messages.texts.isEmpty()); // the folder was not listed anew
    }

    void aFileThatCannotBeWrittenIsToldAndLeavesNothing() {
        testsupport::RecordedMessages messages;
        ClassFolder c;
        c.inst.addTexts({"eng"});
        // Three files are too few for a damaged one, as the first would be the tenth.
        writeClass(c, 3);
        auto form = mtest::openUnlocked(c.inst);
        messages.texts.clear();
        // The folder in this path does not exist, so opening the file for writing must fail, and
        // the export is not expected to create the folder.
        const QString path = c.mirror.folder() + QStringLiteral("no such folder/x.csv");
        QVERIFY(!form->exportCsv(manager::TFManager::Export::ClassView, path));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(QStringLiteral("Could not write the file")));
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT stands in this source file rather than in a header.
QTEST_MAIN(ClassStatisticsTest)
#include "test_class_statistics.moc"
