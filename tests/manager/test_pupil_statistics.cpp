// The statistics page: one row per pupil file read, its eleven cells, damaged files reported.
#include "common/date_time.h"
#include "common/language_codes.h"
#include "common/language_rules.h"
#include "common/pupil_record.h"
#include "common/short_text.h"
#include "hostile_files.h"
#include "manager/manager_text.h"
#include "manager/statistics.h"
#include "manager_test_support.h"
#include "recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

using mtest::Installation;

namespace {

// The fraction is the time of day, so .25 is six in the morning. A quarter is exact in binary, so
// rounding comes in only when seconds are added to it.
constexpr double kStart = 46000.25; // a morning in 2025, as days since 1899-12-30

// A pupil file written byte by byte, apart from the record class, from the layout of the file.
class HandMadePupil {
public:
    // The buffer starts as zeros at the full size of a record, so a field that a test does not set
    // reads as zero: an empty code, and no failures in any room.
    HandMadePupil() : bytes_(common::PupilRecord::kSize, '\0') {}
    // Byte 0 holds the length and the characters follow from byte 1, each shifted by a fixed
    // amount. The room stands at byte 9, so a code may have at most 8 characters; the length is
    // not checked here, and a longer one would run into the room.
    HandMadePupil& code(const QByteArray& plain) {
        bytes_[0] = static_cast<char>(plain.size());
        for (int i = 0; i < plain.size(); ++i) {
            // The cast to unsigned keeps characters above 127 from turning negative, and the mask
            // lets the sum wrap within one byte.
            bytes_[1 + i] = static_cast<char>(
                (static_cast<unsigned char>(plain[i]) + common::kScrambleShift) & 0xff);
        }
        return *this;
    }
    HandMadePupil& room(int room) {
        bytes_[9] = static_cast<char>(room);
        return *this;
    }
    // Each time is an 8-byte double counted in days. The start fills bytes 10 to 17 and the saving
    // time bytes 18 to 25, right before the skips at byte 26. A second call replaces both times.
    HandMadePupil& times(double start, double saving) {
        putDouble(10, start);
        putDouble(18, saving);
        return *this;
    }
    HandMadePupil& skips(int skips) {
        bytes_[26] = static_cast<char>(skips);
        return *this;
    }
    // Each room has 35 bytes: one for the title's length, 30 for the title and 4 for the count.
    // Room 5 starts at 29 + 35 * 4 = 169, its title at 170 and its count at 200. The title is not
    // cut here, so it must fit in 30 bytes. Text that the code page cannot hold becomes an empty
    // title.
    HandMadePupil& failed(int room, const QString& text, qint32 failures) {
        const QByteArray title = common::windows1252::encode(text).value_or(QByteArray());
        const int at = 29 + 35 * (room - 1);
        bytes_[at] = static_cast<char>(title.size());
        std::memcpy(bytes_.data() + at + 1, title.constData(),
                    static_cast<std::size_t>(title.size()));
        // The unsigned form lets a negative count be split into bytes as well. The lowest byte
        // goes first whatever the byte order of the machine.
        const auto u = static_cast<quint32>(failures);
        for (int i = 0; i < 4; ++i) {
            bytes_[at + 31 + i] = static_cast<char>((u >> (8 * i)) & 0xff);
        }
        return *this;
    }
    // This overwrites one raw byte, which lets a test damage a field. Call it after the setter for
    // the same field, or the setter will undo the damage.
    HandMadePupil& byte(int at, int value) {
        bytes_[at] = static_cast<char>(value);
        return *this;
    }
    void writeTo(const QString& path) const { mtest::writeFile(path, bytes_); }

private:
    // The bits are copied into an integer with memcpy, since reading a double through an integer
    // pointer is undefined in C++. Shifting then writes the lowest byte first on each kind of
    // machine.
    void putDouble(int at, double value) {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            bytes_[at + i] = static_cast<char>((bits >> (8 * i)) & 0xff);
        }
    }
    QByteArray bytes_;
};

// A journey as the game keeps it: a new record, each failed room recorded by the results
// screen (its title cut to 30, one more failure), and at saving the pupil's code, the room
// number less one (at least 1), the start time and the moment of saving.
struct Journey {
    common::PupilRecord record = common::PupilRecord::fresh();
    double startTime = kStart;
    // This is the room the pupil stands in, and save() stores one less. A test that wants room 9
    // in the file therefore sets 10.
    int roomNumber = 1;
    // The count is read from the record and raised by one, so two calls for the same room store 2.
    // The title is written anew each time, and the last one stays.
    void fail(int room, const QString& title) {
        const int failures = record.roomResult(room).failures;
        record.setRoomTitle(room, title.left(30));
        record.setRoomFailures(room, failures + 1);
    }
    // Room 10 is saved as 9, and room 1 stays 1 instead of becoming 0. The code is cut to 8
    // characters. The moment of saving is passed in, so play times do not depend on the clock.
    bool save(const QString& path, const QString& code, double now) {
        record.setPupilCode(code.left(8));
        record.setRoom(std::max(1, roomNumber - 1));
        record.setStartTime(startTime);
        record.setSavingTime(now);
        // The writer gets a copy, so the journey's own record stays as it was whatever the writer
        // does with its argument.
        common::PupilRecord buffer = record;
        return static_cast<bool>(common::WritePupilFile(path, buffer));
    }
};

// Times in the record are counted in days, so seconds have to be converted before they are added
// to kStart.
double seconds(double s) {
    return common::secondsToDays(s);
}

// QTableWidget returns a null pointer for a cell that was never filled. It is read as an empty
// string here, so a missing item and an empty one compare alike.
QStringList rowOf(const QTableWidget* grid, int row) {
    QStringList cells;
    // The eleven columns of every pupil; the saving time beside them is tested on its own.
    for (int column = 0; column < manager::kStatColumns; ++column) {
        const QTableWidgetItem* item = grid->item(row, column);
        cells << (item != nullptr ? item->text() : QString());
    }
    return cells;
}

// The resource path stays the installation's own folder and only the mirror differs, which lets a
// test tell from which of the two the files were read.
common::SettingsRecord mirroredTo(const Installation& inst, const QString& mirror) {
    common::SettingsRecord s = manager::managerDefaults(inst.folder());
    s.setMirrorPath(mirror);
    return s;
}

} // namespace

// The window tests follow one path: pupil files are put in a folder, settings pointing to it are
// written, and the manager is opened and read back through its grid, its file list and the
// recorded messages. Files and settings must be on disk before the manager opens, because the
// folder is read then. The other tests call the functions behind the page directly, or check its
// texts, without a window.
class PupilStatisticsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once before the first test. With the default locale fixed, text
    // formatted by a default QLocale does not depend on the machine the tests run on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    // 3723 seconds are 3600 + 120 + 3, so one hour, two minutes and three seconds. The locale
    // decides whether the hour gets a leading zero. The value is a length of time and no time of
    // day, so 13 hours get no PM and 25 hours do not start again at 1.
    void playTimeInTheLocalesFormat_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("playSeconds");
        QTest::addColumn<QString>("text");
        const QLocale sv(QLocale::Swedish, QLocale::Sweden),
            us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
        QTest::newRow("sv 1 h 2 min 3 s") << sv << 3723.0 << "01:02:03";
        QTest::newRow("us 1 h 2 min 3 s") << us << 3723.0 << "1:02:03";
        QTest::newRow("de 1 h 2 min 3 s") << de << 3723.0 << "01:02:03";
        QTest::newRow("us afternoon hours are no PM") << us << 13 * 3600.0 << "13:00:00";
        QTest::newRow("zero") << sv << 0.0 << "00:00:00";
        QTest::newRow("beyond a day is not wrapped") << sv << 25 * 3600.0 + 5 << "25:00:05";
        QTest::newRow("negative is damage") << sv << -60.0 << "";
    }
    void playTimeInTheLocalesFormat() {
        QFETCH(QLocale, locale);
        QFETCH(double, playSeconds);
        QFETCH(QString, text);
        // Adding seconds to a value near 46000 days is exact only to a fraction of a microsecond.
        // The difference may fall just short of a whole second, and cutting instead of rounding
        // could then show one second too few.
        QCOMPARE(manager::playTimeText(kStart, kStart + seconds(playSeconds), locale), text);
    }

    void impossibleTimesGiveAnEmptyCell() {
        const QLocale sv(QLocale::Swedish);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(manager::playTimeText(nan, kStart, sv), QString());
        QCOMPARE(manager::playTimeText(0, std::numeric_limits<double>::infinity(), sv), QString());
        // Both ends are finite here, but the span is far beyond what an integer can hold.
        // Converting such a double to an integer is undefined in C++, so the range has to be
        // checked before that.
        QCOMPARE(manager::playTimeText(-1e300, 1e300, sv), QString());
    }

    // Seven rooms have failures but there is room for five cells. Sorted by count they are 33 with
    // 5, then 9 and 20 with 3, then 12 and 70 with 2. Rooms 4 and 41 have one failure each and
    // fall outside.
    void failedRoomsMostFirst() {
        common::PupilRecord r = common::PupilRecord::fresh();
        const std::pair<int, int> failures[] = {{4, 1},  {9, 3},  {12, 2}, {20, 3},
                                                {33, 5}, {41, 1}, {70, 2}};
        for (const auto& [room, count] : failures) {
            r.setRoomTitle(room, QStringLiteral("Rum %1").arg(room));
            r.setRoomFailures(room, count);
        }
        // Of equal counts the lower room number comes first; rooms 4 and 41 drop out.
        QCOMPARE(manager::failedRoomCells(r),
                 (QStringList{"Rum 33- 5", "Rum 9- 3", "Rum 20- 3", "Rum 12- 2", "Rum 70- 2"}));
        // Taken as an unsigned number, -4 would be huge and put room 33 first. It has to drop out,
        // which moves room 9 to the front.
        r.setRoomFailures(33, -4); // a damaged count is no failure
        QCOMPARE(manager::failedRoomCells(r).first(), QStringLiteral("Rum 9- 3"));
        QVERIFY(manager::failedRoomCells(common::PupilRecord::fresh()).isEmpty());
    }

    void handMadeFilesShowTheirCells() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        const QString m = mirror.folder();
        // Seven failed rooms, two pairs of equal counts, a long title, play time 1 h 2 min 3 s.
        HandMadePupil()
            .code("abc")
            .room(17)
            .times(kStart, kStart + seconds(3723))
            .skips(2)
            .failed(3, "Tornet i Hanoi", 2)
            .failed(5, "Ytornas rum med trädgården", 4)
            .failed(8, "Nim", 1)
            .failed(11, "Procent", 4)
            .failed(14, "Koordinater", 2)
            .failed(19, "Vinklar", 1)
            .failed(25, "Diagram", 3)
            .writeTo(m + QStringLiteral("Anna.zv3"));
        // No failed room at all.
        HandMadePupil()
            .code("q9")
            .room(1)
            .times(kStart, kStart + seconds(59))
            .skips(1)
            .writeTo(m + QStringLiteral("bertil.zv3"));
        // This file has another ending, so it must be neither listed nor reported, and the file
        // list holds two entries.
        mtest::writeFile(m + QStringLiteral("notes.txt"), "not a pupil file");
        inst.writeSettings(mirroredTo(inst, m));
        auto form = mtest::openUnlocked(inst);
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('|')));
        QCOMPARE(form->statisticsFolder(), m);
        QCOMPARE(form->FileListBox1->count(), 2);
        QCOMPARE(form->SGStat->columnCount(), manager::kGridColumns);
        QCOMPARE(form->SGStat->rowCount(), 2);
        // Rooms 5 and 11 both have 4 failures, so the lower number comes first. Room 25 follows
        // with 3, then rooms 3 and 14 with 2, and rooms 8 and 19 no longer fit. A title is cut to
        // 15 characters in its cell, which leaves "Ytornas rum med" of the long one.
        QCOMPARE(rowOf(form->SGStat, 0),
                 (QStringList{"1", "Anna", "abc", "17", "01:02:03", "2", "Ytornas rum med- 4",
                              "Procent- 4", "Diagram- 3", "Tornet i Hanoi- 2", "Koordinater- 2"}));
        QCOMPARE(rowOf(form->SGStat, 1),
                 (QStringList{"2", "bertil", "q9", "1", "00:00:59", "1", "", "", "", "", ""}));
        // The headings are the texts of the language.
        QCOMPARE(form->SGStat->horizontalHeaderItem(1)->text(), QStringLiteral("Namn"));
        QCOMPARE(form->SGStat->horizontalHeaderItem(10)->text(), QStringLiteral("5:e"));
        QCOMPARE(form->SGStat->columnWidth(6), 112);
        QCOMPARE(form->SGStat->verticalHeader()->defaultSectionSize(), 22);
    }

    // The files go through the record class and its writer here, instead of being laid out by
    // hand. The skips are never set by the journey, so the 1 in the sixth cell comes from the
    // fresh record.
    void filesSavedTheGamesWay() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        const QString m = mirror.folder();
        Journey eva;
        eva.fail(2, QStringLiteral("Huvudräkning"));
        eva.fail(2, QStringLiteral("Huvudräkning"));
        eva.fail(6, QStringLiteral("Fönstren och marknaden i staden vid floden")); // over 30
        eva.roomNumber = 10;
        QVERIFY(
            eva.save(m + QStringLiteral("EVA.zv3"), QStringLiteral("ROS"), kStart + seconds(5400)));
        Journey olle;
        olle.roomNumber = 1;
        QVERIFY(
            olle.save(m + QStringLiteral("OLLE.zv3"), QStringLiteral("K2"), kStart + seconds(12)));
        inst.writeSettings(mirroredTo(inst, m));
        auto form = mtest::openUnlocked(inst);
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(form->SGStat->rowCount(), 2);
        // Room 10 was saved as 9, and 5400 seconds are an hour and a half. The long title is cut
        // twice: to 30 characters when the failure is recorded and to 15 in the cell.
        QCOMPARE(rowOf(form->SGStat, 0),
                 (QStringList{"1", "EVA", "ROS", "9", "01:30:00", "1", "Huvudräkning- 2",
                              "Fönstren och ma- 1", "", "", ""}));
        // Saved in room 1: room 1, not 0.
        QCOMPARE(rowOf(form->SGStat, 1).mid(0, 6),
                 (QStringList{"2", "OLLE", "K2", "1", "00:00:12", "1"}));
    }

    // A folder without pupil files is a normal state: no rows, no message, and the headings stay
    // visible.
    void anEmptyFolderGivesOnlyTheHeading() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        inst.writeSettings(mirroredTo(inst, mirror.folder()));
        auto form = mtest::openUnlocked(inst);
        QCOMPARE(form->SGStat->rowCount(), 0);
        QVERIFY(!form->SGStat->horizontalHeader()->isHidden());
        QVERIFY(messages.texts.isEmpty());
    }

    // Damaged and hostile files, special files among them: one message names the damaged ones
    // and the special ones once per reading of the folder; no special file is listed, read or
    // waited for.
    void damagedFilesAreReportedOnceAndSkipped() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        const QString m = mirror.folder();
        const QStringList damaged = {QStringLiteral("empty.zv3"), QStringLiteral("oversized.zv3"),
                                     QStringLiteral("room73.zv3"), QStringLiteral("huge-time.zv3")};
        // QFile::copy does not overwrite, so each copy is checked. A damaged file that failed to
        // arrive would otherwise show up later as a wrong message.
        for (const QString& name : damaged) {
            QVERIFY(
                QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/") + name), m + name));
        }
        // Opening a named pipe for reading normally waits until someone writes to it, so a manager
        // that opened this one could hang. The check at the end of the test asks whether a reader
        // got stuck.
        testsupport::WatchedFifo fifo(m + QStringLiteral("B.zv3"));
        QVERIFY(fifo.made());
        // /dev/zero never ends, so reading to the end of this link would never finish. The kind of
        // file has to be found out before it is read.
        QVERIFY(testsupport::linkToDevZero(m + QStringLiteral("C.zv3")));
        HandMadePupil()
            .code("a1")
            .room(4)
            .times(kStart, kStart + seconds(60))
            .skips(1)
            .writeTo(m + "anna.zv3");
        HandMadePupil()
            .code("z9")
            .room(8)
            .times(kStart, kStart + seconds(120))
            .skips(0)
            .writeTo(m + "zeke.zv3");
        inst.writeSettings(mirroredTo(inst, m));
        auto form = mtest::openUnlocked(inst);
        QStringList listed;
        for (int i = 0; i < form->FileListBox1->count(); ++i) {
            listed << form->FileListBox1->item(i)->text();
        }
        // The list holds the two good files and the four damaged ones. The pipe and the device
        // link are missing here but named in the message, so 4 + 2 gives the 6 files it counts.
        QCOMPARE(listed, (QStringList{"anna.zv3", "empty.zv3", "huge-time.zv3", "oversized.zv3",
                                      "room73.zv3", "zeke.zv3"}));
        const QString once =
            QStringLiteral("Kunde inte läsa 6 elevfiler; de finns inte med i tabellen:\n"
                           "B.zv3: den är ingen vanlig fil\n"
                           "C.zv3: den är ingen vanlig fil\n"
                           "empty.zv3: den är inte 2535 byte lång\n"
                           "huge-time.zv3: dess spartid är inget datum\n"
                           "oversized.zv3: den är inte 2535 byte lång\n"
                           "room73.zv3: rum 73 är inget rum som spelet sparar");
        QCOMPARE(messages.texts, QStringList{once});
        QCOMPARE(form->SGStat->rowCount(), 2);
        QCOMPARE(rowOf(form->SGStat, 0).mid(0, 2), (QStringList{"1", "anna"}));
        // The first cell is the file's place in the file list and not the row in the grid. Four
        // damaged files stand between the two good ones, so "zeke" is number 6 though it is in the
        // second row.
        QCOMPARE(rowOf(form->SGStat, 1).mid(0, 2), (QStringList{"6", "zeke"}));
        // A click in the file list rebuilds the table and tells nothing again; Update reads the
        // folder anew and tells it once more. No empty rows pile up.
        mtest::unlockWithMaster(*form);
        // The signal is emitted directly, so no mouse position is needed. Item 1 is "empty.zv3", a
        // file without a row in the grid, and choosing it must still leave the table whole.
        emit form->FileListBox1->itemClicked(form->FileListBox1->item(1));
        QCOMPARE(messages.texts.size(), 1);
        QTest::mouseClick(form->BUpdate, Qt::LeftButton);
        QCOMPARE(form->SGStat->rowCount(), 2);
        QCOMPARE(messages.texts, (QStringList{once, once}));
        QVERIFY(!fifo.readerWasStuck());
    }

    void aThousandFilesSomeDamaged() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        const QString m = mirror.folder();
        QByteArray noise(common::PupilRecord::kSize, '\0');
        int readable = 0;
        int broken = 0;
        for (int i = 0; i < 1000; ++i) {
            // The number is padded to four digits so that sorting by name gives the order of the
            // loop. The first row is then known to be "pupil0000".
            const QString path = m + QStringLiteral("pupil%1.zv3").arg(i, 4, 10, QLatin1Char('0'));
            // One file in ten has a wrong size and one in ten has wrong content, which makes 200
            // broken and 800 readable out of 1000. The remainder by 2500 keeps the wrong sizes
            // below the 2535 bytes of a record.
            if (i % 10 == 3) {
                mtest::writeFile(path, QByteArray(i % 2500, 'x')); // a size no record has
                ++broken;
            } else if (i % 10 == 7) {
                // The right size but nothing sensible inside: lengths past capacity, times that
                // are no dates.
                for (qsizetype b = 0; b < noise.size(); ++b) {
                    // The bytes follow from the position and the file number, not from a random
                    // source, so a failure can be repeated with the same content.
                    noise[b] = static_cast<char>((b * 7919 + i * 31) & 0xff);
                }
                mtest::writeFile(path, noise);
                ++broken;
            } else {
                Journey j;
                // Since save() stores one room less, 2 + i % 70 ends up as room 1 to 70, the same
                // room that fails in the next line.
                j.roomNumber = 2 + i % 70;
                j.fail(1 + i % 70, QStringLiteral("Rum %1").arg(i % 70));
                QVERIFY(j.save(path, QStringLiteral("K%1").arg(i), kStart + seconds(i)));
                ++readable;
            }
        }
        inst.writeSettings(mirroredTo(inst, m));
        auto form = mtest::openUnlocked(inst);
        QCOMPARE(form->SGStat->rowCount(), readable);
        // One message at most, however many files are damaged.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].startsWith(
            QStringLiteral("Kunde inte läsa %1 elevfiler").arg(broken)));
        // The message names at most kListedUnreadable files and gives the rest as a number, so it
        // stays short enough to read with 200 broken files.
        QVERIFY(messages.texts[0].endsWith(
            QStringLiteral("... och %1 till.").arg(broken - manager::kListedUnreadable)));
        QCOMPARE(rowOf(form->SGStat, 0).mid(0, 6),
                 (QStringList{"1", "pupil0000", "K0", "1", "00:00:00", "1"}));
        // The pure reader gives the same rows.
        const manager::StatisticsRead read =
            manager::readStatistics(manager::pupilFilesIn(m), QLocale(QLocale::Swedish));
        QCOMPARE(read.rows.size(), readable);
        QCOMPARE(read.unreadable.size(), broken);
        QCOMPARE(read.rows.last().cells, rowOf(form->SGStat, readable - 1));
    }

    // The pupil file lies in the installation's own folder, while the settings name a mirror that
    // does not exist. The user is told so, and the page falls back to the resource folder instead
    // of staying empty.
    void missingMirrorFolderShowsTheResourceFolder() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        HandMadePupil()
            .code("r1")
            .room(3)
            .times(kStart, kStart)
            .skips(1)
            .writeTo(inst.folder() + "rut.zv3");
        inst.writeSettings(mirroredTo(inst, QStringLiteral("/no/such/mirror/")));
        auto form = mtest::openUnlocked(inst);
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral(
                     "Något är fel! Spegelmappen som du har skrivit finns inte.")});
        QCOMPARE(form->statisticsFolder(), inst.folder());
        QCOMPARE(form->SGStat->rowCount(), 1);
        QCOMPARE(form->SGStat->item(0, 1)->text(), QStringLiteral("rut"));
    }

    void helpShowsWhileHeld() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        // A widget counts as visible only when its parents are, so the page has to be in front
        // before the help text can be tested.
        form->Book->setCurrentIndex(6);
        QVERIFY(!form->MStat->isVisible());
        // Press and release are sent separately, because a plain click would be over before the
        // text could be seen.
        QTest::mousePress(form->BHelp, Qt::LeftButton);
        QVERIFY(form->MStat->isVisible());
        QVERIFY(form->MStat->toPlainText().contains(QStringLiteral("elevfil")));
        QTest::mouseRelease(form->BHelp, Qt::LeftButton);
        QVERIFY(!form->MStat->isVisible());
    }

    // Two kinds of refresh are kept apart here. Choosing a file rebuilds the table from the names
    // already listed, while Update looks in the folder for new names. The fourth file therefore
    // appears only after Update.
    void choosingAFileRebuildsAndShowsItsRow() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        for (int i = 0; i < 3; ++i) {
            HandMadePupil()
                .code("c")
                .room(i + 1)
                .times(kStart, kStart)
                .skips(1)
                .writeTo(inst.folder() + QStringLiteral("p%1.zv3").arg(i));
        }
        auto form = mtest::openManager(inst);
        mtest::unlockWithMaster(*form);
        form->Book->setCurrentIndex(6);
        // A new file arrives; choosing a file reads the folder's files again.
        HandMadePupil()
            .code("d")
            .room(9)
            .times(kStart, kStart)
            .skips(1)
            .writeTo(inst.folder() + "p3.zv3");
        // An item view takes mouse events on its viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates. Sending the click to the list itself could miss the item.
        QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {},
                          form->FileListBox1->visualItemRect(form->FileListBox1->item(2)).center());
        QCOMPARE(form->SGStat->rowCount(), 3); // the file list itself was not refreshed
        QCOMPARE(form->SGStat->currentRow(), 2);
        QTest::mouseClick(form->BUpdate, Qt::LeftButton);
        QCOMPARE(form->SGStat->rowCount(), 4);
    }

    // A teacher reads why a file is missing, the moment each pupil saved and when the mirror
    // folder was last written in the manager's language, not in English nor the system's.
    void reasonsAndDatesAreInTheManagersLanguage_data() {
        // Each row holds one damaged file, so these texts also cover the wording for a single
        // file, which differs from the one with a number.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Finnish") << "fin"
                                 << "Yhtä oppilastiedostoa ei voitu lukea; se ei ole taulukossa:\n"
                                    "room73.zv3: huone 73 ei ole huone, jonka peli tallentaa";
        QTest::newRow("German") << "ger"
                                << "Eine Schülerdatei konnte nicht gelesen werden; sie fehlt in "
                                   "der Tabelle:\n"
                                   "room73.zv3: Raum 73 ist kein Raum, den das Spiel speichert";
        QTest::newRow("Dutch") << "dut"
                               << "Een leerlingbestand kon niet worden gelezen; het staat niet in "
                                  "de tabel:\n"
                                  "room73.zv3: kamer 73 is geen kamer die het spel opslaat";
    }
    void reasonsAndDatesAreInTheManagersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, message);
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({language});
        Installation mirror;
        const QString m = mirror.folder();
        QVERIFY(QFile::copy(testsupport::hostileFile(QStringLiteral("pupil/room73.zv3")),
                            m + QStringLiteral("room73.zv3")));
        const double saved = kStart + seconds(3600);
        HandMadePupil().code("a1").room(4).times(kStart, saved).skips(1).writeTo(m + "anna.zv3");
        common::SettingsRecord s = mirroredTo(inst, m);
        s.setLanguageCode(language);
        inst.writeSettings(s);
        auto form = mtest::openUnlocked(inst);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(form->SGStat->rowCount(), 1);
        const QLocale own(common::languageRules(language).locale);
        const QString shown = form->SGStat->item(0, manager::kSavedColumn)->text();
        QCOMPARE(shown, own.toString(common::fromDays(saved), QLocale::ShortFormat));
        // Comparing with the right locale is not enough if English happens to write the date the
        // same way. This line makes sure the two differ, so a fallback to English would be
        // noticed.
        QVERIFY(shown != QLocale(QLocale::English).toString(common::fromDays(saved),
                                                            QLocale::ShortFormat));
        // "anna.zv3" is written after the damaged file, so its time of change stands for the last
        // writing to the folder.
        QVERIFY2(form->LMirrorCopy->text().contains(own.toString(
                     QFileInfo(m + QStringLiteral("anna.zv3")).lastModified(),
                     QLocale::ShortFormat)),
                 qPrintable(form->LMirrorCopy->text()));
    }

    // Every language words every reason, each with the number it names.
    void everyLanguageHasEveryReason() {
        for (const QString& language : common::languageCodes()) {
            manager::ManagerText t;
            // The bytes are read as Latin-1 without regard to the real code page. That is enough
            // here, because the checks look for a key, "xx", "%1" and empty lines, which are the
            // same in both.
            t.setLines(QString::fromLatin1(mtest::installedManagerText(language))
                           .split(QStringLiteral("\r\n")));
            QVERIFY2(t.find(QStringLiteral("LTbadfile")), qPrintable(language));
            // The value of a reason is also its line number under the key. A reason that is added
            // or moved in the enum therefore needs the same change in the texts of each language.
            for (int n = 0; n < int(manager::BadFile::Count); ++n) {
                const QString line = t.line(n);
                QVERIFY2(!line.isEmpty() && line != QLatin1String("xx"),
                         qPrintable(language + QStringLiteral(" line ") + QString::number(n)));
                const auto why = static_cast<manager::BadFile>(n);
                const bool names = why == manager::BadFile::WrongSize ||
                                   why == manager::BadFile::RoomNotSaved ||
                                   why == manager::BadFile::TooManyLadders;
                // The placeholder must be there for the three reasons that name a number and
                // absent for the others, where no number would fill it in.
                QCOMPARE(line.contains(QStringLiteral("%1")), names);
            }
            // The line after the last reason has to be the closing mark, so a text with too many
            // lines fails as well as one with too few.
            QCOMPARE(t.line(int(manager::BadFile::Count)), QStringLiteral("xx"));
        }
    }

    // Whatever a folder holds under "*.zv3", each entry is a row of the grid or named in the
    // one message, and a row shows no line break, no NUL and no column pushed off the window.
    void everyFileIsInTheGridOrNamedInTheMessage() {
        testsupport::RecordedMessages messages;
        Installation inst;
        inst.addTexts({"swe"});
        Installation mirror;
        const QString m = mirror.folder();
        // This gives a sound record with one minute of play, so each file below is special in just
        // the one thing that is changed afterwards.
        const auto pupil = [](int room) {
            HandMadePupil p;
            p.code("k").room(room).times(kStart, kStart + seconds(60)).skips(1);
            return p;
        };
        // With its ending the name has 254 bytes, just under the 255 that common file systems
        // allow.
        const QString longName = QString(250, QLatin1Char('L'));
        pupil(1).writeTo(m + longName + QStringLiteral(".zv3"));
        pupil(2).writeTo(m + QStringLiteral("line\nbreak.zv3"));
        // Length bytes past their fields' capacity, the writer's NUL padding after the text.
        pupil(3)
            .code("1234")
            .byte(0, 200)
            .failed(5, "Damaged room", 2)
            .byte(29 + 35 * 4, 255)
            .writeTo(m + QStringLiteral("padded.zv3"));
        pupil(4).times(kStart, kStart - seconds(60)).writeTo(m + QStringLiteral("before.zv3"));
        // 20000 hours divided by 24 gives days, the unit of the record. That is twice the 10 000
        // hours above which a play time is reported as impossible.
        pupil(5).times(kStart, kStart + 20000.0 / 24).writeTo(m + QStringLiteral("endless.zv3"));
        // A name that is not valid text, as a stick from another system may bring.
        {
            // The name is put together from raw bytes and opened with a standard stream, because a
            // QString cannot carry bytes that are not valid text. The content has the full size of
            // a record.
            const std::string raw = QFile::encodeName(m).toStdString() + "bad\xff\xfe.zv3";
            std::ofstream out(raw, std::ios::binary);
            out << std::string(common::PupilRecord::kSize, '\0');
        }
        // The target of this link is never created. Such an entry is easily passed over in
        // silence, as a check for existence follows the link and says no.
        QVERIFY(QFile::link(m + QStringLiteral("nowhere"), m + QStringLiteral("gone.zv3")));
        testsupport::WatchedFifo fifo(m + QStringLiteral("fifo.zv3"));
        QVERIFY(fifo.made());
        QVERIFY(testsupport::linkToDevZero(m + QStringLiteral("zero.zv3")));
        QVERIFY(QDir(m).mkdir(QStringLiteral("folder.zv3"))); // a folder is no file

        inst.writeSettings(mirroredTo(inst, m));
        auto form = mtest::openUnlocked(inst);
        QStringList names;
        for (int row = 0; row < form->SGStat->rowCount(); ++row) {
            names << rowOf(form->SGStat, row).at(1);
        }
        QCOMPARE(names, (QStringList{"line?break", longName, "padded"}));
        // The length byte claims 200 characters, but the field ends after 8 and the rest of it is
        // zeros. The reader has to hold the length to the field and leave out the padding, which
        // gives back "1234". The room title, with a length of 255, is treated the same way.
        QCOMPARE(rowOf(form->SGStat, 2).mid(2, 1), QStringList{"1234"});
        QCOMPARE(rowOf(form->SGStat, 2).at(6), QStringLiteral("Damaged room- 2"));
        // The long name is cut in its cell; the columns after it stay in the window.
        QCOMPARE(form->SGStat->columnWidth(1), manager::kStatColumnMost);
        QCOMPARE(form->SGStat->item(1, 1)->toolTip(), longName);
        const QString bad = QFile::decodeName(QByteArray("bad\xff\xfe.zv3"));
        QStringList expected{
            QStringLiteral("Kunde inte läsa 6 elevfiler; de finns inte med i tabellen:"),
            bad + QStringLiteral(": dess namn är ingen giltig text, så den går inte att öppna"),
            QStringLiteral("before.zv3: dess speltid är omöjlig (sparad innan den började, eller "
                           "över 10 000 timmar)"),
            QStringLiteral("endless.zv3: dess speltid är omöjlig (sparad innan den började, eller "
                           "över 10 000 timmar)"),
            QStringLiteral("fifo.zv3: den är ingen vanlig fil"),
            QStringLiteral("gone.zv3: den är en länk som inte leder någonstans"),
            QStringLiteral("zero.zv3: den är ingen vanlig fil")};
        QCOMPARE(messages.texts, QStringList{expected.join(QLatin1Char('\n'))});
        QVERIFY(!fifo.readerWasStuck());
    }
};

// These tests create widgets and so need a QApplication, which this macro sets up when the program
// is built with Qt Widgets.
QTEST_MAIN(PupilStatisticsTest)
#include "test_pupil_statistics.moc"
