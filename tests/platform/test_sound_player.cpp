#include "platform/sound_player.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A short mono 16-bit wave of silence.
bool writeWave(const QString& path, int milliseconds) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    const quint32 rate = 8000;
    const quint32 bytes = rate * 2 * quint32(milliseconds) / 1000;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    const QByteArray silence(int(bytes), '\0');
    out.writeRawData(silence.constData(), int(silence.size()));
    return out.status() == QDataStream::Ok;
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    // Sounds asked for back to back (a key's click and then the answer's sound) while the first
    // is still being opened: the player never stalls, and the last request is the one that plays.
    void requestsWhileASoundOpensEndWithTheLast() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.wav"));
        const QString second = dir.filePath(QStringLiteral("second.wav"));
        QVERIFY(writeWave(first, 400));
        QVERIFY(writeWave(second, 400));
        platform::SoundPlayer player;
        for (int round = 0; round < 30; ++round) {
            player.play(first, false);
            player.play(second, false);
            QCOMPARE(player.fileName(), second);
            QTest::qWait(round % 3);
        }
        QTRY_COMPARE_WITH_TIMEOUT(player.playerSource(), second, 20000);
        // A stop while a sound opens holds as well: nothing is left playing.
        player.play(first, false);
        player.stop();
        QVERIFY(!player.isPlaying());
        QTest::qWait(50);
        QVERIFY(!player.isPlaying());
        QVERIFY(player.fileName().isEmpty());
    }

    // A sound plays for as long as it lasts and then ends by itself; a looping one starts again
    // for as long as it is wanted.
    void aSoundEndsByItselfAndALoopGoesOn() {
        QTemporaryDir dir;
        const QString wave = dir.filePath(QStringLiteral("short.wav"));
        QVERIFY(writeWave(wave, 300));
        platform::SoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.play(wave, false);
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
        if (clock.elapsed() < 250) {
            QSKIP("this machine has no audio output, not even a silent one");
        }
        QCOMPARE(player.fileName(), wave);

        player.play(wave, true);
        QTest::qWait(1000);
        QVERIFY(player.isPlaying());
        QVERIFY(player.looping());
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    // A sound named by a path relative to the current folder (a resource root of "./") plays as
    // long as the same sound named by its whole path.
    void aSoundByARelativePathPlays() {
        QTemporaryDir dir;
        QVERIFY(writeWave(dir.filePath(QStringLiteral("short.wav")), 400));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto playFor = [](const QString& name) -> qint64 {
            platform::SoundPlayer player;
            QElapsedTimer clock;
            clock.start();
            player.play(name, false);
            while (player.isPlaying() && clock.elapsed() < 5000) {
                QTest::qWait(10);
            }
            return clock.elapsed();
        };
        const qint64 whole = playFor(dir.filePath(QStringLiteral("short.wav")));
        const qint64 relative = playFor(QStringLiteral("short.wav"));
        QDir::setCurrent(before);
        if (whole < 300) {
            QSKIP("this machine has no audio output, not even a silent one");
        }
        QVERIFY2(relative >= 300, qPrintable(QString::number(relative)));
    }

    // A file that is missing or no sound at all ends the request; the next sound plays.
    void aFileThatCannotPlayEndsItsRequest_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a sound") << QByteArray("RIFF\x04\0\0\0WAVEjunk and more junk");
    }
    void aFileThatCannotPlayEndsItsRequest() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.wav"));
        if (!content.isEmpty()) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString good = dir.filePath(QStringLiteral("good.wav"));
        QVERIFY(writeWave(good, 2000));
        platform::SoundPlayer player;
        player.play(bad, true);
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
        QCOMPARE(player.fileName(), bad);
        player.play(good, false);
        QVERIFY(player.isPlaying());
        QCOMPARE(player.playerSource(), good);
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "test_sound_player.moc"
