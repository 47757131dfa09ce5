#pragma once

// The whole journey as a pupil plays it, one program run at a time: from the start screen
// through every room and every corridor to a final, with keys and clicks only, each room played
// by its family's pupil. Used by the whole-journey test and by the journey benchmark.

#include "app/game_app.h"
#include "app/room_families.h"
#include "common/date_time.h"
#include "common/record_files.h"
#include "common/settings_record.h"
#include "journey/answer_tables.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/final_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey/rope_ladders.h"
#include "journey_fixture.h"
#include "journey_player.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "room_pupils.h"
#include "rooms/kit/room_family.h"
#include "rooms/kit/room_form.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"

#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <set>

namespace testsupport {

// A room number with two ways (the rooms after a fork): no room without the way chosen.
inline bool hasTwoWays(int room) {
    return game::roomFor(room, 1).has_value() && !game::roomFor(room, 0).has_value();
}

// The way the room in front was opened on, told by the key its entry routine stored; 0 when
// the key is neither way's.
inline int openedWay(int room, const QString& roomKey) {
    if (!hasTwoWays(room)) {
        return 1;
    }
    for (const int way : {1, 2}) {
        if (game::roomFor(room, way)->key == roomKey) {
            return way;
        }
    }
    return 0;
}

// The seconds a clock text "h.mm.ss " shows; -1 when it shows none.
inline int clockSeconds(const QString& shown) {
    const QStringList parts = shown.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return -1;
    }
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
}

inline double playedMinutes(const game::GameState& s) {
    return common::daysToSeconds(platform::Clock::now() - s.StartTime) / 60;
}

// A riddle's answer as a pupil who knows it types it: the first answer of the corridor's entry
// in the language's answer table (the corridor reads the first four characters typed).
inline QString corridorAnswer(const game::CorridorRow& row, const QString& language) {
    if (row.answerType == 0) {
        return {};
    }
    const QString answer = game::AnswerTables::builtIn().lookup(language, row.answerType, 1)[0];
    return answer == QLatin1String("x") ? QString() : answer;
}

// A wrong answer a pupil of the language gives a corridor: the riddle answer of another corridor,
// which shares no first four letters with any answer this one takes.
inline QString wrongCorridorAnswer(const game::CorridorRow& row, const QString& language) {
    const game::AnswerSlots accepted =
        game::AnswerTables::builtIn().lookup(language, row.answerType, 1);
    for (const game::CorridorRow& other : game::corridorTable()) {
        const QString answer = corridorAnswer(other, language);
        if (answer.isEmpty()) {
            continue;
        }
        const bool takes = std::any_of(accepted.begin(), accepted.end(), [&](const QString& a) {
            return a.left(4) == answer.left(4);
        });
        if (!takes) {
            return answer;
        }
    }
    return {};
}

// One program run with a pupil at its keyboard, driven through the journey: whatever screen is
// in front is answered as a pupil answers it, and a room in front is handed to its family's
// pupil. The run stops at a final, at the end of the program, or where the caller asks.
class Journey {
public:
    struct Plan {
        int way = 1;                  // the way taken at every fork
        std::set<int> failFirst;      // rooms played to failure the first time they open
        std::set<QString> wrongFirst; // corridors answered wrongly the first time
        int ladderRoom = 0;           // a room left by a rope ladder
        std::set<int> saveIn;         // rooms where the pupil saves and ends the program
        QString language;             // the installation's language; empty for the game's first
    };
    // What the journey did, kept over the restarts.
    struct Record {
        std::set<int> roomsPlayed;         // room numbers handed to a pupil, either way
        std::set<int> roomsPassed;         // room numbers left upwards
        std::set<QString> corridorsPassed; // corridor keys passed
        std::set<int> failed;              // rooms failed on purpose
        std::set<QString> corridorsFailed; // corridors answered wrongly on purpose
        std::set<int> saved;               // rooms saved in
        bool ladderTaken = false;
        int laddersBeforeClimb = -1;
        int laddersAfterClimb = -1;
        std::vector<game::TFFinal::Kind> finals;
        // Rooms the journey could not play, passed on in place of their pupil: why, by room.
        std::map<int, QString> standIns;
    };

    // The game runs at `speed` times real time.
    Journey(Installation& installation, const Plan& plan, Record& record, double speed = 20)
        : installation_(installation), plan_(plan), record_(record) {
        session_.timing().setSpeed(speed);
    }
    // The clock service goes back to real time with the game.
    ~Journey() { session_.timing().setSpeed(1); }
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // The program started; false when the start-up checks gave up.
    bool start() {
        if (!session_.checkStartup(installation_.root, fastStartup())) {
            return false;
        }
        session_.begin();
        session_.shell().setTerminate([this] { ended_ = true; });
        return true;
    }
    game::GameSession& session() { return session_; }
    game::GameState& state() { return session_.state(); }
    JourneyPlayer& pupil() { return pupil_; }
    bool ended() const { return ended_; }
    // Set when the pupil saved and ended the program: the stored room and the minutes played.
    int savedRoom = 0;
    double savedMinutes = 0;
    double savedAt = 0; // the moment of the save
    // The last room handed to a pupil (or stood in for).
    int lastRoom = 0;
    // Called when a room opens, before its pupil plays; true when the caller takes over.
    std::function<bool(int room)> atRoom;

    // The steps from the logo to the first room.
    void fromTheStart() {
        pupil_.thenWaitFor(QStringLiteral("FStart"), 30000);
        pupil_.thenPress(Qt::Key_Space);
    }
    // After a restart: the first room opens, F9 there, and the saved position fetched.
    void fetchSaved(const QString& name, const QString& code) {
        fromTheStart();
        pupil_.thenWaitFor(QStringLiteral("FRules"));
        pupil_.thenPress(Qt::Key_Space);
        pupil_.thenWaitFor(QStringLiteral("FHead"));
        pupil_.then(QStringLiteral("F9 in room 1"), [this] {
            QTimer::singleShot(0, [this] { pupil_.press(Qt::Key_F9); });
            return true;
        });
        nameAndCode(name, code);
    }
    // The driver: queued once, it queues itself again after every pupil's turn.
    void drive(const QString& after = QString()) {
        pupil_.then(
            QStringLiteral("the journey goes on") + after, [this] { return act(); }, 90000);
    }

private:
    // Throttled presses: a screen that takes its key only when its animation is done is
    // pressed again a moment later, never a flood of keys.
    bool due() { return ticks_++ % 16 == 0; }
    void pressLater(Qt::Key key) {
        QTimer::singleShot(0, [this, key] { pupil_.press(key); });
    }

    void nameAndCode(const QString& name, const QString& code) {
        pupil_.thenWaitFor(QStringLiteral("FFil"));
        pupil_.then(QStringLiteral("name and code"), [this, name, code] {
            auto* d = qobject_cast<game::TFFil*>(pupil_.front());
            if (d == nullptr || !d->isOpen() || !d->ENamn->hasFocus()) {
                return false;
            }
            // The dialog offers the last name typed, selected: the pupil types over it.
            d->ENamn->selectAll();
            pupil_.type(name);
            pupil_.press(Qt::Key_Return);
            pupil_.type(code);
            pupil_.press(Qt::Key_Return);
            message_ = d->MMess->toPlainText();
            pupil_.press(Qt::Key_Space);
            return true;
        });
    }

    // A save in the room in front, then the program ended from the end question.
    void saveAndEnd(int room) {
        record_.saved.insert(room);
        // A room may not take keys for a moment (numbers flashing, a wait): the pupil presses
        // again when nothing has come up.
        pupil_.then(QStringLiteral("F8 in room %1").arg(room), [this] {
            if (pupil_.frontName() == QLatin1String("FFil")) {
                return true;
            }
            if (ticks_++ % 100 == 0) {
                pressLater(Qt::Key_F8);
            }
            return false;
        });
        const QString name = QStringLiteral("PUPIL%1").arg(room);
        nameAndCode(name, QStringLiteral("ZV"));
        pupil_.then(QStringLiteral("saved in room %1").arg(room), [this, room, name] {
            common::PupilRecord saved;
            if (!common::ReadPupilFile(installation_.root + name + QStringLiteral(".zv3"), saved)) {
                pupil_.stop(
                    QStringLiteral("no position saved in room %1 (%2)").arg(room).arg(message_));
                return true;
            }
            savedRoom = saved.room();
            // The time played as the file holds it: from the start to the moment of saving.
            savedMinutes = common::daysToSeconds(saved.savingTime() - saved.startTime()) / 60;
            savedAt = saved.savingTime();
            return true;
        });
        // Escape asks whether to stop; the pupil answers with the first letter of "yes".
        pupil_.then(QStringLiteral("Escape in room %1 and yes").arg(room), [this] {
            auto* d = qobject_cast<game::TFFil*>(pupil_.front());
            if (d == nullptr) {
                if (ticks_++ % 100 == 0) {
                    pressLater(Qt::Key_Escape);
                }
                return false;
            }
            if (!d->isOpen() || !d->PAvsluta->isVisible() || !d->EKeySensor->hasFocus()) {
                return false;
            }
            const QString yes = d->BJa->text().left(1);
            QTimer::singleShot(0, [this, yes] { pupil_.type(yes); });
            return true;
        });
        pupil_.then(
            QStringLiteral("the program ends"), [this] { return ended_; }, 60000);
    }

    // False while the driver goes on waiting (the answer given, or the riddle not shown yet).
    bool answerCorridor(game::TFKorr* korr) {
        const game::CorridorRow& row = korr->row();
        const QString key = QString::fromLatin1(row.key);
        if (state().RoomNumber != row.afterRoom ||
            game::corridorKeyFor(state().RoomNumber) != key) {
            pupil_.stop(
                QStringLiteral("corridor %1 opened in room %2").arg(key).arg(state().RoomNumber));
            return true;
        }
        if (korr->LQuest->text().isEmpty() || !pupil_.screenShows(korr->LQuest->text())) {
            return false; // the riddle is not on the screen yet
        }
        const bool wrong =
            plan_.wrongFirst.count(key) != 0 && record_.corridorsFailed.count(key) == 0;
        if (wrong) {
            record_.corridorsFailed.insert(key);
        } else {
            record_.corridorsPassed.insert(key);
        }
        answered_ = korr;
        switch (row.kind) {
        case game::CorridorKind::PictureClick: {
            // The jar with the number asked for; a wrong click hits another jar.
            const QPoint at = wrong ? QPoint(60, 60) : QPoint(245, 185);
            QTimer::singleShot(0, [korr = QPointer<game::TFKorr>(korr), at] {
                if (korr) {
                    QTest::mouseClick(korr->MB1, Qt::LeftButton, {}, at);
                }
            });
            return false;
        }
        case game::CorridorKind::Darts: {
            // Five darts: 17 + 17 + 11 + 0 + 0 is 45; a fourth dart in the ring of one fails.
            const QPoint c = game::DartGame::centre();
            const QList<QPoint> throws = {c, c + QPoint(3, 4), c + QPoint(0, 40),
                                          wrong ? c + QPoint(0, 90) : c + QPoint(0, 121),
                                          c + QPoint(-200, 0)};
            for (int i = 0; i < throws.size(); ++i) {
                QTimer::singleShot(i * 50, [korr = QPointer<game::TFKorr>(korr), at = throws[i]] {
                    if (korr) {
                        QTest::mouseClick(korr->Image1, Qt::LeftButton, {}, at);
                    }
                });
            }
            return false;
        }
        case game::CorridorKind::Chest: {
            // The letter of the chest the hints point to (drawn anew each time).
            const QString letter = korr->accepted()[0];
            typeAnswer(
                wrong ? (letter == QLatin1String("B") ? QStringLiteral("C") : QStringLiteral("B"))
                      : letter);
            return false;
        }
        default: {
            const QString answer = corridorAnswer(row, state().languageCode());
            if (answer.isEmpty()) {
                pupil_.stop(QStringLiteral("the pupil knows no answer for corridor ") + key);
                return true;
            }
            const QString wrongAnswer = wrongCorridorAnswer(row, state().languageCode());
            if (wrong && wrongAnswer.isEmpty()) {
                pupil_.stop(QStringLiteral("the pupil knows no wrong answer for corridor ") + key);
                return true;
            }
            typeAnswer(wrong ? wrongAnswer : answer);
            return false;
        }
        }
    }
    void typeAnswer(const QString& answer) {
        pupil_.type(answer);
        // Enter from the event loop: the corridor waits after the answer.
        pressLater(Qt::Key_Return);
    }

    // The rope ladder in the room in front: F3, Return on the gold frame to let it down, and up
    // it with the Up key once it hangs still; no click.
    void climbLadder(int room) {
        record_.ladderTaken = true;
        record_.laddersBeforeClimb = state().PupilRecord.skipsLeft();
        pupil_.then(QStringLiteral("F3 in room %1").arg(room), [this] {
            pressLater(Qt::Key_F3);
            return true;
        });
        auto asked = std::make_shared<bool>(false);
        pupil_.then(QStringLiteral("the rope ladder let down"), [this, asked] {
            auto* rep = qobject_cast<game::TFRep*>(pupil_.front());
            if (rep == nullptr || !rep->isEnabled() || rep->moving()) {
                return false;
            }
            if (rep->letDown()) {
                return true;
            }
            if (!*asked && rep->Animate1->isVisible() && rep->keyCursor->isVisible()) {
                *asked = true;
                pupil_.keepShotOfTheFrame(rep->objectName());
                pressLater(Qt::Key_Return);
            }
            return false;
        });
        pupil_.then(QStringLiteral("Up on the rope ladder"), [this] {
            pressLater(Qt::Key_Up);
            return true;
        });
        pupil_.then(
            QStringLiteral("up the rope ladder"),
            [this] { return pupil_.frontName() != QLatin1String("FRep"); }, 30000);
    }

    // A room that this build cannot play: no family opens it (a registry row lost), or no pupil
    // plays its family. The journey goes on as if it had been solved, so that every room after
    // it is still played, and the run fails at its end naming each such room.
    void standIn(int room, int way, const QString& why) {
        lastRoom = room;
        record_.standIns.emplace(room,
                                 QStringLiteral("%1 (way %2, %3)").arg(room).arg(way).arg(why));
        qInfo("room %d (way %d): %s; the journey goes on past it", room, way, qPrintable(why));
        standingIn_ = true;
    }
    void standInForUnbuiltRoom(int room) {
        game::GameState& s = state();
        const int way = hasTwoWays(room) ? plan_.way : 1;
        const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
        standIn(room, way,
                QStringLiteral("no room built for %1")
                    .arg(QLatin1String(game::roomKindName(entry->kind))));
        // What the room would do when solved: leave "up", its corridor next if it has one.
        s.ExitDirection = game::Exit::up;
        s.SubChoice = 0;
        s.CorridorNext = entry->corridorAfter;
        session_.main().requestActivation();
    }
    // The room in front opens nothing: no family in the registry for its kind on this way.
    bool opensNothing(int room) const {
        if (room < 1 || room > 70) {
            return false;
        }
        const std::optional<game::RoomEntry> entry =
            game::roomFor(room, hasTwoWays(room) ? plan_.way : 1);
        return entry && game::familyOf(entry->kind) == nullptr;
    }

    bool act() {
        if (ended_) {
            return true;
        }
        game::GameState& s = state();
        platform::Form* f = pupil_.front();
        const QString name = pupil_.frontName();
        if (f == nullptr) {
            // Between two screens; a room that nothing opens leaves the pupil looking at the
            // main form and its panels.
            if (++idle_ > 100 && !standingIn_ && opensNothing(s.RoomNumber)) {
                standInForUnbuiltRoom(s.RoomNumber);
            }
            return false;
        }
        idle_ = 0;
        standingIn_ = false;
        if (name == QLatin1String("FStart") || name == QLatin1String("FRules")) {
            if (due()) {
                pupil_.press(Qt::Key_Space);
            }
            return false;
        }
        if (name == QLatin1String("FResult")) {
            // "1" or "2" answers the fork where the screen shows one, and is a key like any
            // other elsewhere.
            if (due()) {
                pupil_.press(plan_.way == 2 ? Qt::Key_2 : Qt::Key_1);
            }
            return false;
        }
        if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
            if (due()) {
                QTimer::singleShot(0, [c = QPointer<game::TFCinema>(cinema)] {
                    if (c) {
                        QTest::mouseClick(reinterpret_cast<QWidget*>(c->PDuk), Qt::LeftButton);
                    }
                });
            }
            return false;
        }
        if (name == QLatin1String("FRep")) {
            // A rope ladder handed over for an outstanding result: a key takes it.
            if (f->isEnabled() && due()) {
                pressLater(Qt::Key_Space);
            }
            return false;
        }
        if (auto* final = qobject_cast<game::TFFinal*>(f)) {
            if (record_.finals.empty() || record_.finals.back() != final->kind()) {
                record_.finals.push_back(final->kind());
            }
            return false; // the final runs to the end of the program
        }
        if (auto* korr = qobject_cast<game::TFKorr*>(f)) {
            if (korr == answered_.data()) {
                return false;
            }
            return answerCorridor(korr);
        }
        if (name == QLatin1String("FFil")) {
            pupil_.stop(
                QStringLiteral("the save dialog came up unasked in room %1").arg(s.RoomNumber));
            return true;
        }
        // A room. Its form is handed to the pupil once; the room finishes while it stays.
        if (f == played_.data()) {
            return false;
        }
        const int room = s.RoomNumber;
        const int way = openedWay(room, s.RoomKey);
        if (way == 0) {
            pupil_.stop(QStringLiteral("room %1 opened with the key %2 of neither way")
                            .arg(room)
                            .arg(s.RoomKey));
            return true;
        }
        const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
        if (own == nullptr) {
            auto* unplayed = qobject_cast<game::RoomForm*>(f);
            if (unplayed == nullptr || f != s.CurrentScreen.data()) {
                return false; // the room's form is not in front yet
            }
            played_ = f;
            standIn(room, way,
                    QStringLiteral("no pupil for the family %1")
                        .arg(game::familyOf(unplayed->entry().kind)->name));
            unplayed->leave(game::Exit::up, 0);
            drive(QStringLiteral(" after room %1 (way %2) was passed on").arg(room).arg(way));
            return true;
        }
        if (name != own->form) {
            return false; // the room's form is not in front yet
        }
        if (hasTwoWays(room) && way != plan_.way) {
            pupil_.stop(QStringLiteral("room %1 opened on way %2").arg(room).arg(way));
            return true;
        }
        if (record_.ladderTaken && record_.laddersAfterClimb < 0) {
            record_.laddersAfterClimb = s.PupilRecord.skipsLeft();
        }
        played_ = f;
        lastRoom = room;
        // A copy: the hook may take itself away.
        if (const auto hook = atRoom; hook && hook(room)) {
            return true;
        }
        if (plan_.saveIn.count(room) != 0 && record_.saved.count(room) == 0) {
            saveAndEnd(room);
            return true;
        }
        record_.roomsPlayed.insert(room);
        if (room == plan_.ladderRoom && !record_.ladderTaken) {
            climbLadder(room);
            drive(QStringLiteral(" after the rope ladder in room %1").arg(room));
            return true;
        }
        const bool fail = plan_.failFirst.count(room) != 0 && record_.failed.count(room) == 0;
        if (fail) {
            record_.failed.insert(room);
        }
        own->play(pupil_, !fail);
        drive(QStringLiteral(" after room %1 (way %2) played to its %3")
                  .arg(room)
                  .arg(way)
                  .arg(fail ? QStringLiteral("failure") : QStringLiteral("success")));
        return true;
    }

    Installation& installation_;
    const Plan& plan_;
    Record& record_;
    game::GameSession session_;
    JourneyPlayer pupil_{session_};
    bool ended_ = false;
    int ticks_ = 0;
    int idle_ = 0;
    bool standingIn_ = false;
    QPointer<platform::Form> played_;
    QPointer<game::TFKorr> answered_;
    QString message_;
};

// Runs the script queued on a journey; the error, if any, is the pupil's. A run that stops
// early may leave screens that wait in loops of their own, and the journey would go on opening
// the next ones: until the script's end is seen, every screen that comes to the front is closed
// with the journey told to go nowhere.
inline bool runScript(Journey& journey, int timeoutMs) {
    QTimer unwind;
    QObject::connect(&unwind, &QTimer::timeout, [&journey] {
        if (!journey.pupil().finished() || journey.pupil().error().isEmpty()) {
            return;
        }
        journey.state().ExitDirection = game::Exit::none;
        if (platform::Form* f = journey.pupil().front()) {
            f->close();
        }
    });
    unwind.start(10);
    journey.pupil().start();
    QElapsedTimer waited;
    waited.start();
    while (!journey.pupil().finished() && waited.elapsed() < timeoutMs) {
        QTest::qWait(20);
    }
    return journey.pupil().finished();
}

} // namespace testsupport
