// The whole journey as a pupil plays it: from the start screen through every room and every
// corridor to a final, with keys and clicks only, each room played by its family's pupil.
#include "common/date_time.h"
#include "common/record_files.h"
#include "foreign_words.h"
#include "journey/corridor_rules.h"
#include "journey/final_screen.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "room_pupils.h"
#include "shell/game_state.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "whole_journey.h"

#include <QPointer>
#include <QTest>
#include <set>

using testsupport::clockSeconds;
using testsupport::hasTwoWays;
using testsupport::Installation;
using testsupport::Journey;
using testsupport::JourneyPlayer;
using testsupport::playedMinutes;
using testsupport::runScript;

class TestWholeJourney : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::Clock::reset(); }
    void theFirstWayToTheVictoryWithSavesAndRestarts();
    void theFirstWayToTheVictoryInDanish();
    void theSecondWayToTheVictory();
    void theSecondWayToTheVictoryInGerman();
    void theTimeRunsOutInARoom();

private:
    void playToTheVictory(const Journey::Plan& plan);
};

namespace {

// The first way at every fork; rooms of four kinds failed, the room before each played again
// and then the room itself; a corridor answered wrongly; a rope ladder; saves in rooms of three
// kinds, each followed by the end of the program, a fresh start and the fetch. In `language`
// (empty: the game's first).
Journey::Plan firstWay(const QString& language) {
    Journey::Plan plan;
    plan.way = 1;
    plan.language = language;
    // Pairs, Tetris, areas, a single-pass arithmetic room.
    plan.failFirst = {9, 15, 22, 35};
    plan.wrongFirst = {QStringLiteral("RTland")};
    plan.ladderRoom = 10;
    // The fetch goes on in the room before the one saved in: an arithmetic room, Hanoi, areas.
    plan.saveIn = {5, 30, 23};
    return plan;
}

// The second way at every fork, other rooms failed: among them an arithmetic room against the
// hourglass at a fork, where the way is chosen again on the way back.
Journey::Plan secondWay(const QString& language) {
    Journey::Plan plan;
    plan.way = 2;
    plan.language = language;
    plan.failFirst = {8, 11, 24, 26};
    plan.wrongFirst = {QStringLiteral("RTpil45"), QStringLiteral("RTrom")};
    return plan;
}

} // namespace

// From a new start to the victory final, the program ended and started again after every save.
void TestWholeJourney::playToTheVictory(const Journey::Plan& plan) {
    Installation installation(QStringLiteral(ZORVATH_RESOURCES_DIR));
    if (!plan.language.isEmpty()) {
        QVERIFY(installation.speak(plan.language));
    }
    Journey::Record record;
    const auto saveName = [](int room) { return QStringLiteral("PUPIL%1").arg(room); };
    int resumeRoom = 0;
    double resumeMinutes = 0;
    double savedAt = 0;
    int lastSave = 0;
    common::PupilRecord finalRecord;
    for (const int room : plan.failFirst) {
        const int way = hasTwoWays(room) ? plan.way : 1;
        QVERIFY2(testsupport::pupilForRoom(room, way) == nullptr ||
                     testsupport::pupilCanFail(room, way),
                 qPrintable(QStringLiteral("the pupil of room %1 cannot fail it").arg(room)));
    }
    for (int run = 0;; ++run) {
        QVERIFY2(run <= static_cast<int>(plan.saveIn.size()), "more restarts than saves");
        Journey journey(installation, plan, record);
        QVERIFY(journey.start());
        game::GameState& s = journey.state();
        if (!plan.language.isEmpty()) {
            QCOMPARE(s.languageCode(), plan.language);
        }
        // Every word on every screen of the run is the language's own (or a name the pupil
        // saves under).
        testsupport::ForeignWordWatch watch(journey.pupil(), QStringLiteral(ZORVATH_RESOURCES_DIR),
                                            s.languageCode());
        watch.allow(QStringLiteral("PUPIL"));
        if (run == 0) {
            journey.fromTheStart();
        } else {
            // The position saved before the end, fetched after the restart: the first room
            // the journey then opens is the room stored, with the clock going on from the
            // time played, on the clock panel as in the game state.
            journey.fetchSaved(saveName(lastSave), QStringLiteral("ZV"));
            journey.atRoom = [&journey, &s, resumeRoom, resumeMinutes, savedAt,
                              lastSave](int room) {
                journey.atRoom = nullptr;
                const double played = playedMinutes(s);
                const int shown =
                    clockSeconds(journey.session().shell().panels().clock()->LClock->text());
                const int saved = static_cast<int>(resumeMinutes * 60);
                // No more than the time since the save (the end, the restart, room 1).
                const double since = common::daysToSeconds(platform::Clock::now() - savedAt) / 60;
                if (room != resumeRoom || !s.ClockRunning || played < resumeMinutes ||
                    played > resumeMinutes + since || shown < saved - 2 ||
                    shown > played * 60 + 2) {
                    journey.pupil().stop(
                        QStringLiteral("after the save in room %1 and the restart: room %2 "
                                       "opened (%3 stored), clock %4, %5 minutes played, %6 "
                                       "shown, %7 saved")
                            .arg(lastSave)
                            .arg(room)
                            .arg(resumeRoom)
                            .arg(s.ClockRunning ? QStringLiteral("running")
                                                : QStringLiteral("stopped"))
                            .arg(played, 0, 'f', 2)
                            .arg(journey.session().shell().panels().clock()->LClock->text())
                            .arg(resumeMinutes, 0, 'f', 2));
                    return true;
                }
                qInfo("fetched after the save in room %d: room %d, clock at %s", lastSave, room,
                      qPrintable(journey.session().shell().panels().clock()->LClock->text()));
                return false;
            };
        }
        journey.drive();
        const bool finished = runScript(journey, 480000);
        QStringList played;
        for (const int r : record.roomsPlayed) {
            played.append(QString::number(r));
        }
        qInfo("run %d ended in room %d after %.0f minutes of play; last room handed to a pupil: "
              "%d; rooms played: %s",
              run, s.RoomNumber, playedMinutes(s), journey.lastRoom,
              qPrintable(played.join(QLatin1Char(' '))));
        QVERIFY(finished);
        QVERIFY2(journey.pupil().error().isEmpty(), qPrintable(QStringLiteral("in room %1: %2")
                                                                   .arg(journey.lastRoom)
                                                                   .arg(journey.pupil().error())));
        QVERIFY2(watch.seen().isEmpty(),
                 qPrintable(QStringLiteral("run %1: ").arg(run) + watch.report()));
        if (journey.savedRoom == 0) {
            finalRecord = s.PupilRecord;
            break; // the journey reached its final
        }
        QVERIFY(journey.ended());
        lastSave = *std::prev(record.saved.end());
        resumeRoom = journey.savedRoom;
        resumeMinutes = journey.savedMinutes;
        savedAt = journey.savedAt;
        QCOMPARE(resumeRoom, lastSave - 1);
    }

    // Every room is built and has its pupil.
    QStringList standIns;
    for (const auto& [room, why] : record.standIns) {
        standIns.append(why);
    }
    QVERIFY2(standIns.isEmpty(),
             qPrintable(QStringLiteral("%1 rooms not played, passed on as if solved: %2")
                            .arg(standIns.size())
                            .arg(standIns.join(QStringLiteral("; ")))));
    QCOMPARE(record.saved, plan.saveIn);
    // Every room the plan fails is failed once.
    const std::set<int>& toFail = plan.failFirst;
    QCOMPARE(record.failed, toFail);
    // Each failure is in the pupil's record, carried over the saves and fetches; no other room
    // has one.
    for (int r = 1; r <= 70; ++r) {
        QVERIFY2(finalRecord.roomResult(r).failures == (toFail.count(r) != 0 ? 1 : 0),
                 qPrintable(QStringLiteral("room %1 failed %2 times")
                                .arg(r)
                                .arg(finalRecord.roomResult(r).failures)));
    }
    // Every room handed to its pupil but the one climbed past, every corridor passed.
    std::set<int> expected;
    for (int r = 1; r <= 70; ++r) {
        if (r != plan.ladderRoom) {
            expected.insert(r);
        }
    }
    std::set<int> missed;
    std::set_difference(expected.begin(), expected.end(), record.roomsPlayed.begin(),
                        record.roomsPlayed.end(), std::inserter(missed, missed.end()));
    QStringList missedList;
    for (const int r : missed) {
        missedList.append(QString::number(r));
    }
    QVERIFY2(missed.empty(),
             qPrintable(
                 QStringLiteral("rooms never played: %1").arg(missedList.join(QLatin1Char(' ')))));
    std::set<QString> corridors;
    for (const game::CorridorRow& row : game::corridorTable()) {
        corridors.insert(QString::fromLatin1(row.key));
    }
    QCOMPARE(record.corridorsPassed, corridors);
    QCOMPARE(record.corridorsFailed, plan.wrongFirst);
    if (plan.ladderRoom != 0) {
        QVERIFY(record.ladderTaken);
        QCOMPARE(record.laddersAfterClimb, record.laddersBeforeClimb - 1);
    }
    QCOMPARE(record.finals, (std::vector<game::TFFinal::Kind>{game::TFFinal::Kind::Victory,
                                                              game::TFFinal::Kind::End}));
}

// The first way in the game's first language, and in Danish: every room's pupil reads the
// language's questions, every corridor is answered from its table.
void TestWholeJourney::theFirstWayToTheVictoryWithSavesAndRestarts() {
    playToTheVictory(firstWay(QString()));
}

void TestWholeJourney::theFirstWayToTheVictoryInDanish() {
    playToTheVictory(firstWay(QStringLiteral("dan")));
}

// The second way in English and in German.
void TestWholeJourney::theSecondWayToTheVictory() {
    playToTheVictory(secondWay(QStringLiteral("eng")));
}

void TestWholeJourney::theSecondWayToTheVictoryInGerman() {
    playToTheVictory(secondWay(QStringLiteral("ger")));
}

// A new journey; in the middle of room 2 the play clock reaches the maximum time, and the
// mummy final takes over from the room.
void TestWholeJourney::theTimeRunsOutInARoom() {
    Installation installation(QStringLiteral(ZORVATH_RESOURCES_DIR));
    Journey::Record record;
    Journey::Plan plan;
    Journey journey(installation, plan, record);
    QVERIFY(journey.start());
    game::GameState& s = journey.state();
    JourneyPlayer& pupil = journey.pupil();
    QPointer<platform::Form> room;
    journey.atRoom = [&](int number) {
        if (number != 2) {
            return false;
        }
        room = pupil.front();
        for (int row = 1; row <= 4; ++row) {
            pupil.then(QStringLiteral("room 2 row %1").arg(row),
                       [&pupil] { return pupil.answerRow(true); });
        }
        // Hours pass while the pupil thinks over row 5: the clock stands a few seconds short
        // of the maximum time, and runs on to it.
        pupil.then(QStringLiteral("hours pass"), [&] {
            const double left = s.Settings.maximumTime() * 3600.0 -
                                common::daysToSeconds(platform::Clock::now() - s.StartTime);
            platform::Clock::advanceSeconds(left - 3);
            return true;
        });
        pupil.thenCheck(QStringLiteral("still in room 2, unfinished"), [&] {
            return s.RoomNumber == 2 && room && pupil.front() == room.data() && s.ClockRunning;
        });
        pupil.then(
            QStringLiteral("the mummy final"),
            [&] {
                auto* final = qobject_cast<game::TFFinal*>(pupil.front());
                return final != nullptr && final->kind() == game::TFFinal::Kind::Mummy;
            },
            30000);
        pupil.thenCheck(QStringLiteral("the clock stopped in room 2"),
                        [&] { return !s.ClockRunning && s.RoomNumber == 2; });
        pupil.then(
            QStringLiteral("the program ends"), [&] { return journey.ended(); }, 120000);
        return true;
    };
    journey.fromTheStart();
    journey.drive();
    QVERIFY(runScript(journey, 300000));
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QVERIFY(journey.ended());
    QCOMPARE(record.roomsPlayed, std::set<int>{1});
}

QTEST_MAIN(TestWholeJourney)
#include "test_whole_journey.moc"
