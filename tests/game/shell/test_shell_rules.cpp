/*
 * Feeds fixed inputs to functions that turn a processor speed, a play time, a key press or a room
 * number into a decision, and compares the results with expected values. Where a slot has a
 * partner ending in _data, QTest runs the partner first to fill a table, then runs the slot once
 * per row, and QFETCH reads the columns by name. Play times go in as fractions of a day, and the
 * text made from them is in turn what the reminder and time-out rules read. The slots share no
 * state, so their order does not matter.
 */
#include "platform/virtual_keys.h"
#include "shell/room_table.h"
#include "shell/shell_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using game::GlobalCommand;
namespace vk = platform::vk;

// Lets QTest keep the enum in a table column and hand it back through QFETCH. It has to stand
// before the first use of GlobalCommand as a column type.
Q_DECLARE_METATYPE(GlobalCommand)

// The rules of the shell that need no screen: slide steps, clock texts, the hourglass, the keys
// and the room table.
class ShellRulesTest : public QObject {
    Q_OBJECT
private slots:
    // The bands include their lower limit: 600 still gets the finest step, 599.9 falls to the next
    // band. A slower machine takes fewer and longer steps, so 5 * 240, 8 * 150, 10 * 120, 12 * 100
    // and 15 * 80 cover the same distance. The rows on both sides of a limit catch a comparison
    // that loses its equal sign.
    void slidePlanByProcessorSpeed_data() {
        QTest::addColumn<double>("cpu");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("repetitions");
        QTest::newRow("fast") << 2400.0 << 5 << 240;
        QTest::newRow("exactly 600") << 600.0 << 5 << 240;
        QTest::newRow("just under 600") << 599.9 << 8 << 150;
        QTest::newRow("exactly 500") << 500.0 << 8 << 150;
        QTest::newRow("450") << 450.0 << 10 << 120;
        QTest::newRow("exactly 400") << 400.0 << 10 << 120;
        QTest::newRow("350") << 350.0 << 12 << 100;
        QTest::newRow("exactly 300") << 300.0 << 12 << 100;
        QTest::newRow("299") << 299.0 << 15 << 80;
        // A reading of 200 needs no case of its own: it falls below 300 and gets the slowest plan.
        QTest::newRow("failed measurement") << 200.0 << 15 << 80;
    }
    void slidePlanByProcessorSpeed() {
        QFETCH(double, cpu);
        QFETCH(int, step);
        QFETCH(int, repetitions);
        const game::SlidePlan plan = game::slidePlan(cpu, false);
        QCOMPARE(plan.step, step);
        QCOMPARE(plan.repetitions, repetitions);
        // The scene always travels 1200 pixels.
        QCOMPARE(plan.step * plan.repetitions, 1200);
    }

    // With the second argument true only the step becomes 0. The 100 repetitions are those of the
    // 350 row above, so the slide makes as many rounds as it would when moving, and the 1200 pixel
    // rule does not apply.
    void slideStandsStillUnderTheRopeLadderScreen() {
        const game::SlidePlan plan = game::slidePlan(350, true);
        QCOMPARE(plan.step, 0);
        QCOMPARE(plan.repetitions, 100);
    }

    // The formatted text ends with a space and the hours have no leading zero. Up to nine hours
    // that makes eight characters, space included; from ten hours it makes nine.
    void clockTexts_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("start") << 0 << "0.00.00 ";
        QTest::newRow("one hour") << 3600 << "1.00.00 ";
        QTest::newRow("minutes and seconds") << 2 * 3600 + 5 * 60 + 9 << "2.05.09 ";
        QTest::newRow("ten hours") << 10 * 3600 + 1 << "10.00.01 ";
    }
    void clockTexts() {
        QFETCH(int, seconds);
        QFETCH(QString, formatted);
        // Dividing by 86400 turns seconds into days, and the quotient is seldom exact in binary.
        // The formatter must still give the whole second: 3600 / 86400.0 has to read 1.00.00, not
        // 0.59.59.
        QCOMPARE(game::formatElapsed(seconds / 86400.0), formatted);
        // The clock text is cut to eight characters, so 2.05.09 keeps its closing space while
        // 10.00.01 loses it.
        QCOMPARE(game::clockText(seconds / 86400.0), formatted.left(8));
    }

    // Play times no journey has (from a damaged file or a clock set far back) give a text,
    // never a cast out of range.
    void playTimesNoClockCanHave_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("formatted");
        // The longest text stands for 1e12 seconds: 277777777 * 3600 + 46 * 60 + 40 =
        // 1000000000000. Longer times, infinity included, stop at this value.
        const QString longest = QStringLiteral("277777777.46.40 ");
        // Not a number compares false with every limit, so a plain range check can let it through
        // to the cast. It is expected to give zero, as negative times do.
        QTest::newRow("not a number") << std::nan("") << "0.00.00 ";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "0.00.00 ";
        QTest::newRow("negative") << -2.5 << "0.00.00 ";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << longest;
        QTest::newRow("1e300 days") << 1e300 << longest;
        QTest::newRow("past the longest") << 1e12 / 86400.0 * 2 << longest;
    }
    void playTimesNoClockCanHave() {
        QFETCH(double, days);
        QFETCH(QString, formatted);
        QCOMPARE(game::formatElapsed(days), formatted);
    }

    void aFractionOfASecondDoesNotCountYet() {
        // 3599.7 seconds must be cut, not rounded. Rounded up, the text would read 1.00.00, which
        // is a reminder time, before the hour is full.
        QCOMPARE(game::clockText((3600 - 0.3) / 86400.0), QStringLiteral("0.59.59 "));
    }

    // The match is to the second: 1.00.00 reminds and 1.00.01 no longer does. The full hours 1 and
    // 2 count but 3 does not, while five minutes before the hour counts at 2.55, 3.55 and 8.55 and
    // no longer at 9.55.
    void reminderTimes_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("remind");
        QTest::newRow("0.59.59") << 3599 << false;
        QTest::newRow("1.00.00") << 3600 << true;
        QTest::newRow("1.00.01") << 3601 << false;
        QTest::newRow("2.00.00") << 7200 << true;
        QTest::newRow("2.55.00") << 2 * 3600 + 55 * 60 << true;
        QTest::newRow("3.00.00") << 3 * 3600 << false;
        QTest::newRow("3.55.00") << 3 * 3600 + 55 * 60 << true;
        QTest::newRow("8.55.00") << 8 * 3600 + 55 * 60 << true;
        QTest::newRow("9.55.00") << 9 * 3600 + 55 * 60 << false;
    }
    void reminderTimes() {
        QFETCH(int, seconds);
        QFETCH(bool, remind);
        // The rule gets the text exactly as clockText makes it, closing space included, so a
        // change of that format shows up here too.
        QCOMPARE(game::isReminderTime(game::clockText(seconds / 86400.0)), remind);
    }

    // The limit is reached at the full hour itself, and rooms 1 and -1 are exempt whatever the
    // clock shows.
    void timeOut_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("timeOut");
        QTest::newRow("just before") << "5.59.59 " << 5 << 6 << false;
        QTest::newRow("reached") << "6.00.00 " << 5 << 6 << true;
        QTest::newRow("never in room 1") << "6.00.00 " << 1 << 6 << false;
        QTest::newRow("nor on the start screen") << "7.00.00 " << -1 << 6 << false;
        QTest::newRow("room 2") << "6.00.00 " << 2 << 6 << true;
        QTest::newRow("nine hours") << "9.00.00 " << 30 << 9 << true;
        // Only the first character counts as the hour: 10.00.00 is read as 1, which is below the
        // maximum of 9, so no time-out is given.
        QTest::newRow("ten hours read by their first digit") << "10.00.00" << 30 << 9 << false;
    }
    void timeOut() {
        QFETCH(QString, shown);
        QFETCH(int, room);
        QFETCH(int, maximum);
        QFETCH(bool, timeOut);
        QCOMPARE(game::isTimeOut(shown, room, maximum), timeOut);
    }

    // Step s shows picture s + 1, so step 1 gives zor4152 and step 13 gives zor41514. Step 14 has
    // no picture left and reports the time-out instead.
    void hourglassRunsFourteenStepsThenFails() {
        int thunder = 0;
        for (int s = 1; s <= 13; ++s) {
            const game::HourglassTick tick = game::hourglassTick(s, QStringLiteral("eng"));
            QCOMPARE(tick.picture, QStringLiteral("zor415%1").arg(s + 1));
            QVERIFY(tick.moveRoomPicture);
            QCOMPARE(tick.fillRoomAgain, s == 13);
            QVERIFY(!tick.timeOut);
            thunder += tick.sound == QLatin1String("thunder") ? 1 : 0;
        }
        // Thunder sounds on steps 1 to 11. Steps 12 and 13 have sounds of their own, which leaves
        // 13 - 2 = 11.
        QCOMPARE(thunder, 11);
        QCOMPARE(game::hourglassTick(12, QStringLiteral("eng")).sound, QStringLiteral("ojojoj"));
        QCOMPARE(game::hourglassTick(13, QStringLiteral("eng")).sound,
                 QStringLiteral("eng/timeout"));
        const game::HourglassTick last = game::hourglassTick(14, QStringLiteral("eng"));
        QVERIFY(last.timeOut);
        QVERIFY(last.picture.isEmpty());
    }

    // The shift state must match exactly: Alt+H gives help, while H alone and Ctrl+Alt+H give
    // nothing. The same key may also mean two things, as F4 opens the map and Alt+F4 ends.
    void globalKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("shift");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<GlobalCommand>("command");
        // QTest rejects a value whose type differs from its column's. A bare 0 would be an int, so
        // the constant carries the unsigned type.
        const unsigned none = 0;
        const unsigned alt = platform::AltKey;
        const unsigned ctrlAlt = platform::AltKey | platform::CtrlKey;
        QTest::newRow("F1") << vk::F1 << none << false << GlobalCommand::Help;
        QTest::newRow("Alt+H") << int('H') << alt << false << GlobalCommand::Help;
        QTest::newRow("H alone") << int('H') << none << false << GlobalCommand::None;
        QTest::newRow("Ctrl+Alt+H") << int('H') << ctrlAlt << false << GlobalCommand::None;
        // Function key codes follow one another, so F2 is F1 + 1 and F11 is F1 + 10.
        QTest::newRow("F2") << vk::F1 + 1 << none << false << GlobalCommand::Rules;
        QTest::newRow("Alt+R") << int('R') << alt << false << GlobalCommand::Rules;
        QTest::newRow("F3") << vk::F1 + 2 << none << false << GlobalCommand::RopeLadders;
        QTest::newRow("F4") << vk::F1 + 3 << none << false << GlobalCommand::Map;
        QTest::newRow("Alt+F4") << vk::F1 + 3 << alt << false << GlobalCommand::End;
        QTest::newRow("Ctrl+Alt+F4") << vk::F1 + 3 << ctrlAlt << false << GlobalCommand::None;
        QTest::newRow("Alt+K") << int('K') << alt << false << GlobalCommand::Map;
        QTest::newRow("F5") << vk::F1 + 4 << none << false << GlobalCommand::Print;
        QTest::newRow("Alt+F5") << vk::F1 + 4 << alt << false << GlobalCommand::None;
        QTest::newRow("F6") << vk::F1 + 5 << none << false << GlobalCommand::ToggleSound;
        QTest::newRow("F7") << vk::F1 + 6 << none << false << GlobalCommand::None;
        QTest::newRow("F8") << vk::F1 + 7 << none << false << GlobalCommand::Save;
        QTest::newRow("Alt+S") << int('S') << alt << false << GlobalCommand::Save;
        QTest::newRow("F9") << vk::F1 + 8 << none << false << GlobalCommand::Fetch;
        QTest::newRow("Alt+M") << int('M') << alt << false << GlobalCommand::Fetch;
        QTest::newRow("F10") << vk::F1 + 9 << none << false << GlobalCommand::ChangeRoom;
        QTest::newRow("Alt+B") << int('B') << alt << false << GlobalCommand::ChangeRoom;
        QTest::newRow("F11") << vk::F1 + 10 << none << false << GlobalCommand::Info;
        QTest::newRow("Alt+I") << int('I') << alt << false << GlobalCommand::Info;
        QTest::newRow("F12") << vk::F12 << none << false << GlobalCommand::TogglePanel;
        QTest::newRow("Esc") << vk::Escape << none << false << GlobalCommand::End;
        QTest::newRow("Alt+A") << int('A') << alt << false << GlobalCommand::End;
        QTest::newRow("Alt+W outside test mode") << int('W') << alt << false << GlobalCommand::None;
        QTest::newRow("Alt+W") << int('W') << alt << true << GlobalCommand::TestSolve;
        QTest::newRow("Alt+Q") << int('Q') << alt << true << GlobalCommand::TestQuit;
        QTest::newRow("X in test mode") << int('X') << none << true << GlobalCommand::TestLetters;
        QTest::newRow("X outside test mode") << int('X') << none << false << GlobalCommand::None;
    }
    void globalKeys() {
        QFETCH(int, key);
        QFETCH(unsigned, shift);
        QFETCH(bool, testMode);
        QFETCH(GlobalCommand, command);
        // In test mode the answer handed in is X, the same letter the TestLetters row presses.
        const QString testAnswer = testMode ? QStringLiteral("X") : QStringLiteral("tbnhx7");
        QCOMPARE(game::globalKeyCommand(key, shift, testMode, testAnswer), command);
    }

    void roomTable_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<bool>("corridor");
        using K = game::RoomKind;
        // The kind travels as an int, so RoomKind needs no metatype declaration of its own.
        QTest::newRow("1") << 1 << 1 << int(K::Arithmetic) << "RTadd" << QList<int>{12, 12, 1, 0}
                           << false;
        QTest::newRow("3") << 3 << 1 << int(K::Hanoi) << "RTtorn" << QList<int>{3, 0} << false;
        QTest::newRow("4") << 4 << 1 << int(K::Arithmetic) << "RTmult" << QList<int>{8, 10, 1, 0}
                           << true;
        QTest::newRow("11 without key")
            << 11 << 1 << int(K::Percent) << "" << QList<int>{10} << false;
        // Room 16 leads to different kinds of room by way: arithmetic for way 1, shapes for way 2.
        // The way is therefore part of the lookup, not just a detail of the row.
        QTest::newRow("16 way 1") << 16 << 1 << int(K::Arithmetic) << "RTsub"
                                  << QList<int>{100, 20, 0, 0} << false;
        QTest::newRow("16 way 2") << 16 << 2 << int(K::ShapesSolids) << "RTtwodim" << QList<int>{}
                                  << false;
        QTest::newRow("24 way 2") << 24 << 2 << int(K::Arithmetic) << "RTover"
                                  << QList<int>{200, 20, 1, 1} << false;
        QTest::newRow("43 way 2") << 43 << 2 << int(K::Arithmetic) << "RTsub"
                                  << QList<int>{200, 50, 1, 0} << false;
        QTest::newRow("53 way 1") << 53 << 1 << int(K::PrefixesSequences) << "RTprefix2"
                                  << QList<int>{} << false;
        QTest::newRow("58 way 2") << 58 << 2 << int(K::Cipher) << "RTchiffer" << QList<int>{2}
                                  << false;
        QTest::newRow("63") << 63 << 1 << int(K::Tetris) << "RTtetris" << QList<int>{200, 5, 800}
                            << false;
        QTest::newRow("70") << 70 << 1 << int(K::ShapesSolids) << "RTguld" << QList<int>{} << true;
        QTest::newRow("71") << 71 << 1 << int(K::VictoryFinal) << "" << QList<int>{} << false;
        QTest::newRow("72") << 72 << 1 << int(K::GameEnd) << "" << QList<int>{} << false;
    }
    void roomTable() {
        QFETCH(int, room);
        QFETCH(int, way);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QList<int>, numbers);
        QFETCH(bool, corridor);
        const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
        // QVERIFY leaves the slot when it fails, so the lines below do not read an empty optional.
        QVERIFY(entry.has_value());
        QCOMPARE(int(entry->kind), kind);
        QCOMPARE(entry->key, key);
        QCOMPARE(QList<int>(entry->numbers.begin(), entry->numbers.end()), numbers);
        QCOMPARE(entry->corridorAfter, corridor);
    }

    void roomsOutsideTheTableOpenNothing() {
        QVERIFY(!game::roomFor(0, 1));
        QVERIFY(!game::roomFor(73, 1));
        QVERIFY(!game::roomFor(-1, 1));
        // A room with two ways accepts only 1 and 2; 0 and 3 find nothing, even though the room
        // exists.
        QVERIFY(!game::roomFor(16, 0));
        QVERIFY(!game::roomFor(24, 3));
        // A room with one way ignores the way.
        QVERIFY(game::roomFor(5, 0));
    }

    // Way 1 is asked for throughout, as it is valid for rooms with one way and with two. The
    // corridor flag of the row and the corridor key are looked up separately, so adding a corridor
    // to one and not the other fails here, as does a total other than 16.
    void everyRoomHasARowAndTheCorridorsMatchTheirMarks() {
        int corridors = 0;
        for (int room = 1; room <= 72; ++room) {
            const std::optional<game::RoomEntry> entry = game::roomFor(room, 1);
            QVERIFY2(entry.has_value(), qPrintable(QString::number(room)));
            QCOMPARE(entry->corridorAfter, !game::corridorKeyFor(room).isEmpty());
            corridors += entry->corridorAfter ? 1 : 0;
        }
        QCOMPARE(corridors, 16);
        QCOMPARE(game::corridorKeyFor(4), QStringLiteral("RTland"));
        QCOMPARE(game::corridorKeyFor(70), QStringLiteral("RTzorv"));
        QVERIFY(game::corridorKeyFor(5).isEmpty());
    }

    void roomCaptions() {
        QCOMPARE(game::roomCaption(QStringLiteral("eng"), 5), QStringLiteral("Room 5"));
        // The Swedish caption begins with a space, which the English and Dutch ones lack; the
        // comparison is exact, so it must stay.
        QCOMPARE(game::roomCaption(QStringLiteral("swe"), 12), QStringLiteral(" Rum 12"));
        QCOMPARE(game::roomCaption(QStringLiteral("dut"), 70), QStringLiteral("Kamer 70"));
    }
};

// Starts a core application without a GUI, so the tests run without a display. A test that needs a
// widget does not fit here.
QTEST_GUILESS_MAIN(ShellRulesTest)
#include "test_shell_rules.moc"
