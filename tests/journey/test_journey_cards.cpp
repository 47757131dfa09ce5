// The card, cipher and units rooms as a pupil plays them, each to its success and its failure, the
// units rooms to their lottery's third way too.
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "journey_fixture.h"
#include "platform/form.h"
#include "platform/random.h"
#include "pupils/units.h"
#include "room_pupils.h"
#include "rooms/logic/units/units_rules.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"

#include <QApplication>
#include <QTest>
#include <memory>

using testsupport::JourneyPlayer;
using testsupport::PlayedGame;
using testsupport::Steps;
using testsupport::writeSavedPosition;

class TestJourneyCards : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void cardCipherAndUnitsRoomsBothWays();
};

// Each of these rooms from a position fetched there, played once to its success and once to its
// failure; the results screen moves the pupil one room up or down. The units rooms end in their
// lottery, which has a third way: a draw that misses the pupil's one ticket keeps the pupil in
// the room ("left").
void TestJourneyCards::cardCipherAndUnitsRoomsBothWays() {
    struct Visit {
        int room;
        int way;
        const char* corridor; // the corridor after the room's success, with its answer
        const char* answer;
        bool lottery;
    };
    const Visit visits[] = {
        {9, 1, nullptr, nullptr, false},  {47, 1, nullptr, nullptr, false},
        {65, 1, nullptr, nullptr, false}, {49, 1, nullptr, nullptr, false},
        {58, 2, nullptr, nullptr, false}, {55, 1, "RTtower", "21", true},
        {68, 1, nullptr, nullptr, true},
    };
    enum class Way { up, down, left };
    // The lottery's draw is made right after a reseed from the clock; held here, its number is
    // known before the pupil answers, and the pupil's one ticket misses it.
    constexpr std::uint32_t heldSeed = 2027;
    platform::Random::seed(heldSeed);
    game::units::lottery::Spin spin;
    spin.start(platform::Random::between(1, game::units::lottery::Numbers));
    while (spin.running()) {
        spin.tick();
    }
    const int missedTicket = spin.shown() % game::units::lottery::Numbers + 1;

    PlayedGame played;
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    steps.intoTheFirstRoom();
    int file = 0;
    for (const Visit& v : visits) {
        std::vector<Way> ways{Way::up, Way::down};
        if (v.lottery) {
            ways.push_back(Way::left);
        }
        for (const Way way : ways) {
            const bool succeed = way == Way::up;
            const QString name = QStringLiteral("P%1").arg(++file);
            writeSavedPosition(played.file(qPrintable(name)), v.room, 30);
            // The pupil is in a room (F9 there) or between rooms that are not built yet (F9 on
            // the main form).
            pupil.then(QStringLiteral("F9 for room %1").arg(v.room), [&pupil, &played] {
                if (pupil.frontName() == QLatin1String("FRules")) {
                    pupil.press(Qt::Key_Space);
                    return false;
                }
                QTimer::singleShot(0, [&pupil, &played] {
                    if (pupil.front() != nullptr) {
                        pupil.press(Qt::Key_F9);
                    } else {
                        QTest::keyClick(&played.session.main(), Qt::Key_F9);
                    }
                });
                return true;
            });
            steps.dialog(name, QStringLiteral("ZV"), &message);
            pupil.thenWaitFor(QStringLiteral("FResult"));
            pupil.thenPress(Qt::Key_Space);
            if (v.way == 2) {
                pupil.thenPress(Qt::Key_2);
            }
            pupil.then(QStringLiteral("results closed"),
                       [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
            steps.intoRoom(v.room, v.way);
            if (way == Way::left) {
                pupil.then(QStringLiteral("hold the lottery's seed"), [] {
                    platform::Random::holdSeed(heldSeed);
                    return true;
                });
                testsupport::pupils::units::playToADraw(pupil, missedTicket);
            } else {
                testsupport::pupilForRoom(v.room, v.way)->play(pupil, succeed);
            }
            if (succeed && v.corridor != nullptr) {
                steps.corridor(v.corridor, v.room, QString::fromLatin1(v.answer));
                // A corridor may show a movie when passed; a click sends it away.
                steps.movieAfterCorridor();
            }
            pupil.thenWaitFor(QStringLiteral("FResult"), 60000);
            pupil.then(QStringLiteral("the lottery's seed released"), [] {
                platform::Random::releaseSeed();
                return true;
            });
            pupil.thenPress(Qt::Key_Space);
            const int next = way == Way::up ? v.room + 1 : way == Way::down ? v.room - 1 : v.room;
            pupil.then(QStringLiteral("room %1 %2: on to room %3")
                           .arg(v.room)
                           .arg(way == Way::up     ? "solved"
                                : way == Way::down ? "failed"
                                                   : "left")
                           .arg(next),
                       [&pupil, &s, next] {
                           return pupil.frontName() != QLatin1String("FResult") &&
                                  s.RoomNumber == next;
                       });
        }
    }
    // The next room, once built, opens with its rules card, whose own loop would hold the test:
    // the pupil reads it and goes in.
    pupil.then(QStringLiteral("into the next room"), [&pupil] {
        if (pupil.frontName() == QLatin1String("FRules")) {
            pupil.press(Qt::Key_Space);
            return false;
        }
        return true;
    });
    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 300000);
    platform::Random::releaseSeed();
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyCards)
#include "test_journey_cards.moc"
