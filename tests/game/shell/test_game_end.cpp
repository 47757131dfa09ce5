// The end of the game ends the program: from inside the waits of the last screens, and without
// the window's closing being taken for the pupil's own End (which asks first).
#include "app/game_app.h"
#include "platform/form.h"
#include "platform/virtual_screen.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/shell.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestGameEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEndLeavesEveryLoopAndAsksNothing_data() {
        QTest::addColumn<bool>("playing");
        // In a room the clock runs: a close of the window from outside asks the End question.
        QTest::newRow("in a room") << true;
        // After a final the clock rests: the same close would end the game again.
        QTest::newRow("after a final") << false;
    }
    void theEndLeavesEveryLoopAndAsksNothing() {
        QFETCH(bool, playing);
        testsupport::RecordedMessages messages;
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
            QVERIFY(QFile::link(QStringLiteral(ZORVATH_DIST_DIR "/") + QLatin1String(folder),
                                root + QLatin1String(folder)));
        }
        game::StartupServices services;
        services.measureCpuSpeed = [] { return 3000.0; };
        services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
        game::GameSession session;
        QVERIFY(session.checkStartup(root, services));
        session.begin();
        // In the middle of the journey: the main form's first activation, queued, finds the
        // logo and the start screen passed.
        session.state().RoomNumber = 12;
        session.state().ExitDirection = game::Exit::none;
        QTest::qWait(50);
        session.state().ClockRunning = playing;

        // The end comes from inside a wait (the game end waits between its pictures), inside
        // the program's own loop. Whatever does not end is ended after a few seconds with 7.
        bool asked = false;
        int waitResult = -1;
        QTimer::singleShot(0, [&] {
            QEventLoop wait;
            QTimer::singleShot(0, [&] { session.shell().terminate(); });
            QTimer::singleShot(3000, &wait, [&wait] { wait.exit(7); });
            waitResult = wait.exec();
        });
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (platform::Form* form : session.screen().openForms()) {
                asked = asked || (form != nullptr && form->objectName() == QLatin1String("FFil"));
            }
        });
        watch.start();
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        const int programResult = QApplication::exec();
        watch.stop();

        QVERIFY2(!asked, "the end of the game asked whether the pupil wants to stop");
        QCOMPARE(waitResult, 0);
        QCOMPARE(programResult, 0);
    }
};

QTEST_MAIN(TestGameEnd)
#include "test_game_end.moc"
