// The journey as a pupil plays it: the real game from the logo to the rooms, with nothing but
// keys, and nothing read but what the screen shows.
#include "journey_player.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "recorded_messages.h"
#include "shell/game_app.h"
#include "shell/game_state.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testsupport::JourneyPlayer;

namespace {

// An installation of our own: the built resources under a program folder that the test owns,
// so that the settings file the game may write lands there.
struct Installation {
    QTemporaryDir dir;
    QString root;
    Installation() {
        root = dir.path() + QLatin1Char('/');
        for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
            QFile::link(QStringLiteral(ZORVATH_DIST_DIR "/") + QLatin1String(folder), root + QLatin1String(folder));
        }
    }
};

game::StartupServices fastStartup() {
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 3000.0; };
    services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
    return services;
}

} // namespace

class TestJourney : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { platform::Timing::setSpeed(20); }
    void cleanup() {
        platform::Timing::setSpeed(1);
        platform::Clock::reset();
    }
    void fromTheStartScreenThroughTheFirstRooms();
};

void TestJourney::fromTheStartScreenThroughTheFirstRooms() {
    Installation installation;
    testsupport::RecordedMessages messages;
    game::GameSession session;
    QVERIFY(session.checkStartup(installation.root, fastStartup()));
    session.begin();
    JourneyPlayer pupil(session);

    // The logo, then the start screen; a key starts the journey in room 1.
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);

    // Room 1: the rules card first, then the ten sums.
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));
    pupil.thenCheck(QStringLiteral("room 1 is addition"), [&] { return pupil.screenShows(QStringLiteral("Addition")); });
    // A wrong answer first: the room moves on and that row has to be done again.
    pupil.then(QStringLiteral("wrong answer in row 1"), [&] { return pupil.answerRow(false); });
    for (int row = 2; row <= 10; ++row) {
        pupil.then(QStringLiteral("row %1").arg(row), [&] { return pupil.answerRow(true); });
    }
    pupil.thenCheck(QStringLiteral("nine right keep the room"), [&] { return pupil.frontName() == QLatin1String("FHead"); });
    pupil.then(QStringLiteral("clear row 1"), [&] {
        for (int i = 0; i < 6; ++i) {
            pupil.press(Qt::Key_Backspace);
        }
        return true;
    });
    pupil.then(QStringLiteral("row 1 again"), [&] { return pupil.answerRow(true); });

    // The results screen sends the pupil up, to room 2.
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));
    pupil.thenCheck(QStringLiteral("room 2 is subtraction"), [&] {
        return pupil.screenShows(QStringLiteral("Subtraktion")) || pupil.screenShows(QStringLiteral("Subtraction"));
    });
    for (int row = 1; row <= 10; ++row) {
        pupil.then(QStringLiteral("room 2 row %1").arg(row), [&] { return pupil.answerRow(true); });
    }
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("results closed"), [&] { return pupil.frontName() != QLatin1String("FResult"); });

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(session.state().RoomNumber, 3);
}

QTEST_MAIN(TestJourney)
#include "test_journey.moc"
