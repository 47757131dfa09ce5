// The whole journey as a pupil plays it: from the start screen through every room and every
// corridor to a final, with keys and clicks only, each room played by its family's pupil.
#include "app/game_app.h"
#include "app/room_families.h"
#include "common/date_time.h"
#include "common/record_files.h"
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/final_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey_player.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "room_pupils.h"
#include "rooms/kit/room_family.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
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

using testsupport::JourneyPlayer;

namespace {

// An installation of our own that outlives one run of the program, so that a position saved
// before the end is there after the restart.
struct Installation {
    QTemporaryDir dir;
    QString root;
    Installation() {
        root = dir.path() + QLatin1Char('/');
        for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
            QFile::link(QStringLiteral(ZORVATH_RESOURCES_DIR "/") + QLatin1String(folder),
                        root + QLatin1String(folder));
        }
    }
};

game::StartupServices fastStartup() {
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 3000.0; };
    services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
    return services;
}

// A room number with two ways (the rooms after a fork): no room without the way chosen.
bool hasTwoWays(int room) {
    return game::roomFor(room, 1).has_value() && !game::roomFor(room, 0).has_value();
}

double playedMinutes(const game::GameState& s) {
    return common::daysToSeconds(platform::Clock::now() - s.StartTime) / 60;
}

// The riddles' answers as a pupil who knows them types them, by language where they differ.
QString corridorAnswer(const char* key, const QString& language) {
    static const std::map<QString, QString> both = {
        {QStringLiteral("RTland"), QStringLiteral("EGYPT")},
        {QStringLiteral("RTmum"), QStringLiteral("MUMIE")},
        {QStringLiteral("RTpyrams"), QStringLiteral("B")},
        {QStringLiteral("RTstone"), QStringLiteral("15")},
        {QStringLiteral("RTyear"), QStringLiteral("234")},
        {QStringLiteral("RTcp"), QStringLiteral("920")},
        {QStringLiteral("RTriver"), QStringLiteral("NILEN")},
        {QStringLiteral("RTsquare"), QStringLiteral("7")},
        {QStringLiteral("RTstars"), QStringLiteral("37")},
        {QStringLiteral("RTelise"), QStringLiteral("11")},
        {QStringLiteral("RTtower"), QStringLiteral("21")},
        {QStringLiteral("RTzorv"), QStringLiteral("ZORVATH")},
    };
    const QString k = QString::fromLatin1(key);
    if (k == QLatin1String("RTstatue")) {
        return language == QLatin1String("swe") ? QStringLiteral("MANNEN") : QStringLiteral("MAN");
    }
    const auto it = both.find(k);
    return it != both.end() ? it->second : QString();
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
    };

    Journey(Installation& installation, const Plan& plan, Record& record)
        : installation_(installation), plan_(plan), record_(record) {}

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
    bool due() { return ticks_++ % 40 == 0; }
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
        pupil_.then(QStringLiteral("F8 in room %1").arg(room), [this] {
            pressLater(Qt::Key_F8);
            return true;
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
            savedMinutes = playedMinutes(state());
            return true;
        });
        // Escape asks whether to stop; the pupil answers with the first letter of "yes".
        pupil_.then(QStringLiteral("Escape in room %1").arg(room), [this] {
            if (pupil_.frontName() == QLatin1String("FFil")) {
                return false;
            }
            pressLater(Qt::Key_Escape);
            return true;
        });
        pupil_.then(QStringLiteral("the end question"), [this] {
            auto* d = qobject_cast<game::TFFil*>(pupil_.front());
            if (d == nullptr || !d->isOpen() || !d->PAvsluta->isVisible() ||
                !d->EKeySensor->hasFocus()) {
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
            return true;
        }
        default: {
            const QString answer = corridorAnswer(row.key, state().languageCode());
            if (answer.isEmpty()) {
                pupil_.stop(QStringLiteral("the pupil knows no answer for corridor ") + key);
                return true;
            }
            typeAnswer(wrong ? QStringLiteral("QQQQ") : answer);
            return false;
        }
        }
    }
    void typeAnswer(const QString& answer) {
        pupil_.type(answer);
        // Enter from the event loop: the corridor waits after the answer.
        pressLater(Qt::Key_Return);
    }

    // The rope ladder in the room in front: F3, then up the ladder.
    void climbLadder(int room) {
        record_.ladderTaken = true;
        record_.laddersBeforeClimb = state().PupilRecord.skipsLeft();
        pupil_.then(QStringLiteral("F3 in room %1").arg(room), [this] {
            pressLater(Qt::Key_F3);
            return true;
        });
        auto pressed = std::make_shared<bool>(false);
        pupil_.then(QStringLiteral("up the rope ladder"), [this, pressed] {
            platform::Form* f = pupil_.front();
            const bool ladders = f != nullptr && f->objectName() == QLatin1String("FRep");
            if (!ladders) {
                return *pressed; // gone once the pupil has climbed
            }
            if (f->isEnabled() && due()) {
                *pressed = true;
                pressLater(Qt::Key_Up);
            }
            return false;
        });
    }

    QString noPupilMessage(int room) const {
        const int way = hasTwoWays(room) ? plan_.way : 1;
        const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
        const game::RoomFamily* family = entry ? game::familyOf(entry->kind) : nullptr;
        QStringList missing;
        for (int r = 1; r <= 70; ++r) {
            if (testsupport::pupilForRoom(r, hasTwoWays(r) ? plan_.way : 1) == nullptr) {
                missing.append(QString::number(r));
            }
        }
        return QStringLiteral("room %1 (way %2, %3) has no pupil: the journey stops there; "
                              "rooms without a pupil on this way: %4")
            .arg(room)
            .arg(way)
            .arg(family != nullptr ? QStringLiteral("family ") + family->name
                                   : QStringLiteral("no family built"))
            .arg(missing.join(QLatin1Char(' ')));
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
            // main form.
            const int room = s.RoomNumber;
            if (++idle_ > 400 && room >= 1 && room <= 70 &&
                testsupport::pupilForRoom(room, hasTwoWays(room) ? plan_.way : 1) == nullptr) {
                pupil_.stop(noPupilMessage(room));
                return true;
            }
            return false;
        }
        idle_ = 0;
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
        const int way = hasTwoWays(room) ? s.SubChoice : 1;
        const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
        if (own == nullptr) {
            pupil_.stop(way == 0 ? QStringLiteral("room %1 opened with no way chosen").arg(room)
                                 : noPupilMessage(room));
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
        if (atRoom && atRoom(room)) {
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
    QPointer<platform::Form> played_;
    QPointer<game::TFKorr> answered_;
    QString message_;
};

// Runs the script queued on a journey; the error, if any, is the pupil's.
bool runScript(Journey& journey, int timeoutMs) {
    journey.pupil().start();
    QElapsedTimer waited;
    waited.start();
    while (!journey.pupil().finished() && waited.elapsed() < timeoutMs) {
        QTest::qWait(20);
    }
    return journey.pupil().finished();
}

} // namespace

class TestWholeJourney : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { platform::Timing::setSpeed(20); }
    void cleanup() {
        platform::Timing::setSpeed(1);
        platform::Clock::reset();
    }
    void theFirstWayToTheVictoryWithSavesAndRestarts();
    void theSecondWayToTheVictory();
    void theTimeRunsOutInARoom();

private:
    void playToTheVictory(const Journey::Plan& plan);
};

// From a new start to the victory final, the program ended and started again after every save.
void TestWholeJourney::playToTheVictory(const Journey::Plan& plan) {
    Installation installation;
    Journey::Record record;
    const auto saveName = [](int room) { return QStringLiteral("PUPIL%1").arg(room); };
    int resumeRoom = 0;
    double resumeMinutes = 0;
    int lastSave = 0;
    for (int run = 0;; ++run) {
        QVERIFY2(run <= static_cast<int>(plan.saveIn.size()), "more restarts than saves");
        Journey journey(installation, plan, record);
        QVERIFY(journey.start());
        game::GameState& s = journey.state();
        if (run == 0) {
            journey.fromTheStart();
        } else {
            // The position saved before the end, fetched after the restart: the room stored
            // and the clock going on from the minutes played.
            journey.fetchSaved(saveName(lastSave), QStringLiteral("ZV"));
            journey.pupil().thenCheck(
                QStringLiteral("fetched after the save in room %1").arg(lastSave),
                [&s, resumeRoom, resumeMinutes] {
                    const double played = playedMinutes(s);
                    return s.RoomNumber == resumeRoom && s.ClockRunning &&
                           played >= resumeMinutes && played < resumeMinutes + 5;
                });
        }
        journey.drive();
        QVERIFY(runScript(journey, 600000));
        QVERIFY2(journey.pupil().error().isEmpty(), qPrintable(journey.pupil().error()));
        QStringList played;
        for (const int r : record.roomsPlayed) {
            played.append(QString::number(r));
        }
        qInfo("run %d ended in room %d, screen in front %s; rooms played: %s", run, s.RoomNumber,
              qPrintable(journey.pupil().frontName()), qPrintable(played.join(QLatin1Char(' '))));
        if (journey.savedRoom == 0) {
            break; // the journey reached its final
        }
        QVERIFY(journey.ended());
        lastSave = *std::prev(record.saved.end());
        resumeRoom = journey.savedRoom;
        resumeMinutes = journey.savedMinutes;
        QCOMPARE(resumeRoom, lastSave - 1);
    }

    QCOMPARE(record.saved, plan.saveIn);
    QCOMPARE(record.failed, plan.failFirst);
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
    QVERIFY2(missed.empty(),
             qPrintable(QStringLiteral("rooms never played: %1").arg(missed.size())));
    std::set<QString> corridors;
    for (const game::CorridorRow& row : game::corridorTable()) {
        corridors.insert(QString::fromLatin1(row.key));
    }
    QCOMPARE(record.corridorsPassed, corridors);
    if (plan.ladderRoom != 0) {
        QVERIFY(record.ladderTaken);
        QCOMPARE(record.laddersAfterClimb, record.laddersBeforeClimb - 1);
    }
    QCOMPARE(record.finals, (std::vector<game::TFFinal::Kind>{game::TFFinal::Kind::Victory,
                                                              game::TFFinal::Kind::End}));
}

// The first way at every fork; rooms of three kinds failed and played again; a corridor
// answered wrongly; a rope ladder; saves in rooms of three kinds, each followed by the end of
// the program, a fresh start and the fetch.
void TestWholeJourney::theFirstWayToTheVictoryWithSavesAndRestarts() {
    Journey::Plan plan;
    plan.way = 1;
    plan.failFirst = {9, 15, 22};
    plan.wrongFirst = {QStringLiteral("RTland")};
    plan.ladderRoom = 10;
    // The fetch goes on in the room before the one saved in: an arithmetic room, Hanoi, areas.
    plan.saveIn = {5, 30, 23};
    playToTheVictory(plan);
}

// The second way at every fork, other rooms failed.
void TestWholeJourney::theSecondWayToTheVictory() {
    Journey::Plan plan;
    plan.way = 2;
    plan.failFirst = {8, 11, 26};
    plan.wrongFirst = {QStringLiteral("RTpil45"), QStringLiteral("RTrom")};
    playToTheVictory(plan);
}

// A new journey; in the middle of room 2 the play clock reaches the maximum time, and the
// mummy final takes over from the room.
void TestWholeJourney::theTimeRunsOutInARoom() {
    Installation installation;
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
