// One copy of the game per user: a second copy asks the first to come to the front and ends.
#include "platform/single_instance.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <atomic>
#include <thread>

using platform::SingleInstanceGuard;

namespace {

// Sends the first copy the request as a second copy does, and returns its answer.
QByteArray askToActivate(const QString& serverName) {
    // Each step that fails gives an empty answer, so a caller comparing with "done\n" fails
    // whichever step went wrong. The waits block this thread, which is fine because the answering
    // copy runs in another process.
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(2000)) {
        return {};
    }
    socket.write("activate\n");
    socket.waitForBytesWritten(2000);
    if (!socket.waitForReadyRead(5000)) {
        return {};
    }
    return socket.readAll();
}

// Tries real connections until one is accepted. It gives up early when the process is no longer
// running, so a copy that dies at start does not cost the whole timeout. The time is looked at
// only between tries, so the wait can run a little past timeoutMs.
bool waitUntilListening(const QString& serverName, QProcess& process, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs && process.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(serverName);
        if (probe.waitForConnected(200)) {
            probe.disconnectFromServer();
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

} // namespace

// The guard tests use a random name for each run, so they cannot meet a running game. The last
// test needs the name the real program uses.
class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondGuardAsksTheFirst();
    void staleSocketIsTakenOver();
    void bringToFrontRestoresAMinimisedWindow();
    void secondCopyOfTheRealProgramEnds();
};

void TestSingleInstance::secondGuardAsksTheFirst() {
    const QString name = QUuid::createUuid().toString();
    SingleInstanceGuard first(name);
    QCOMPARE(first.claim(), SingleInstanceGuard::Role::First);
    QSignalSpy activated(&first, &SingleInstanceGuard::activationRequested);

    std::atomic<int> secondRole{-1};
    // The second claim runs in its own thread, while the wait below keeps this thread's event loop
    // turning so that the first guard can serve the request.
    std::thread second([&] {
        SingleInstanceGuard guard(name);
        secondRole = static_cast<int>(guard.claim());
    });
    QTRY_VERIFY_WITH_TIMEOUT(secondRole.load() != -1, 5000);
    second.join();
    QCOMPARE(secondRole.load(), static_cast<int>(SingleInstanceGuard::Role::Second));
    // The signal may come after the second guard has its role, so it is waited for as well.
    QTRY_COMPARE(activated.count(), 1);

    // Another user (another name) is not turned away.
    SingleInstanceGuard otherUser(name + QStringLiteral("-other"));
    QCOMPARE(otherUser.claim(), SingleInstanceGuard::Role::First);
    QVERIFY(otherUser.serverName() != first.serverName());
}

void TestSingleInstance::staleSocketIsTakenOver() {
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends this guard before the next one is made, so the two claims on the
        // name follow each other.
        SingleInstanceGuard crashed(name);
        QCOMPARE(crashed.claim(), SingleInstanceGuard::Role::First);
    }
    SingleInstanceGuard next(name);
    QCOMPARE(next.claim(), SingleInstanceGuard::Role::First);
}

void TestSingleInstance::bringToFrontRestoresAMinimisedWindow() {
    QWidget window;
    window.resize(200, 100);
    window.showMinimized();
    QVERIFY(window.isMinimized());
    SingleInstanceGuard::bringToFront(&window);
    QVERIFY(!window.isMinimized());
    // A hidden window is not minimised either, so both checks are needed.
    QVERIFY(window.isVisible());
    SingleInstanceGuard::bringToFront(nullptr); // nothing to bring: no crash
}

void TestSingleInstance::secondCopyOfTheRealProgramEnds() {
    // This temporary guard only gives the default name. It is gone after the statement without
    // having claimed anything, so the name stays free for the program.
    const QString serverName = SingleInstanceGuard().serverName();
    QProcess first;
    first.setProgram(QStringLiteral(ZORVATH_GAME_EXE));
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start();
    QVERIFY(first.waitForStarted());
    QVERIFY2(waitUntilListening(serverName, first, 15000), "the first copy never listened");

    // The first copy answers once it has come to the front.
    QCOMPARE(askToActivate(serverName), QByteArray("done\n"));

    QProcess second;
    second.setProgram(QStringLiteral(ZORVATH_GAME_EXE));
    second.start();
    QVERIFY(second.waitForStarted());
    QVERIFY2(second.waitForFinished(5000), "the second copy did not end");
    // An exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The first copy is still there and still answers.
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(askToActivate(serverName), QByteArray("done\n"));
    first.kill();
    first.waitForFinished(5000);
}

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
