/*
 * Plays short one-colour clips, generated on the spot with ffmpeg, through a MoviePlayer into a
 * MoviePanel. A playing test sets the panel, opens the file, calls play, waits for the ended
 * signal and then reads the centre pixel of the panel's frame, where the colour tells which movie
 * was shown. Without ffmpeg the playing tests are skipped, while the refusal test still runs.
 */
#include "platform/movie_player.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A movie of one colour made by ffmpeg; false when ffmpeg fails.
bool makeMovie(const QString& ffmpeg, const QString& file, const char* colour, int rate,
               const char* seconds, const char* codec) {
    // For "red" at rate 10 this gives color=c=red:size=64x48:rate=10, and with "0.6" seconds a
    // clip of 6 frames.
    const QString source =
        QStringLiteral("color=c=%1:size=64x48:rate=%2").arg(QLatin1String(colour)).arg(rate);
    // Blocks until ffmpeg exits. A program that cannot start or that crashes gives a negative
    // result, so comparing with 0 covers those cases too.
    return QProcess::execute(ffmpeg,
                             {QStringLiteral("-loglevel"), QStringLiteral("error"),
                              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              source, QStringLiteral("-t"), QLatin1String(seconds),
                              QStringLiteral("-c:v"), QLatin1String(codec), file}) == 0;
}

} // namespace

// Movies in the form the game ships (AVI with Motion JPEG video and PCM sound) play into their
// panel and report their end; a damaged file is refused.
class MoviePlayerTest : public QObject {
    Q_OBJECT
private slots:
    void aMoviePlaysIntoItsPanelToTheEnd() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) {
            QSKIP("needs ffmpeg to make the movie");
        }
        QTemporaryDir dir;
        const QString movie = dir.filePath(QStringLiteral("clip.avi"));
        QVERIFY(makeMovie(ffmpeg, movie, "red", 10, "0.6", "mjpeg"));

        platform::MoviePanel panel;
        panel.resize(64, 48);
        platform::MoviePlayer player;
        player.setPanel(&panel);
        QString error;
        QVERIFY2(player.open(movie, &error), qPrintable(error));
        // The spy is connected before play so that the end of so short a clip cannot be missed.
        QSignalSpy ended(&player, &platform::MoviePlayer::ended);
        player.play();
        QVERIFY(ended.wait(10000));
        // The last frame stays in the panel after the end; only stop() clears it.
        QVERIFY(!panel.frame().isNull());
        const QColor c = panel.frame().pixelColor(32, 24);
        QVERIFY(c.red() > 200 && c.green() < 60);
        player.stop();
        QVERIFY(panel.frame().isNull());
    }

    // A movie stopped halfway and another opened at once (a pupil's key during the camels'
    // cinema, then the next screen's movie): the second plays to its end.
    void aMovieStoppedHalfwayMakesWayForTheNext() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) {
            QSKIP("needs ffmpeg to make the movies");
        }
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("long.avi"));
        const QString second = dir.filePath(QStringLiteral("short.avi"));
        // The first clip has 125 frames and the second 10, so the first is still running when the
        // second is opened.
        QVERIFY(makeMovie(ffmpeg, first, "blue", 25, "5", "libvpx"));
        QVERIFY(makeMovie(ffmpeg, second, "green", 25, "0.4", "libvpx"));
        platform::MoviePanel panel;
        platform::MoviePlayer player;
        player.setPanel(&panel);
        QSignalSpy ended(&player, &platform::MoviePlayer::ended);
        for (int round = 0; round < 5; ++round) {
            QVERIFY(player.open(first));
            player.play();
            // Waiting for a shown frame makes sure the movie is interrupted in mid-play and not
            // before it began.
            QTRY_VERIFY(player.framesShown() > 0);
            QVERIFY(player.isPlaying());
            QString error;
            // There is no stop() in between: open itself has to end the running movie.
            QVERIFY2(player.open(second, &error), qPrintable(error));
            player.play();
            QVERIFY(ended.wait(10000));
            // Exactly one signal means that the interrupted movie did not report an end of its
            // own.
            QCOMPARE(ended.count(), 1);
            ended.clear();
            QVERIFY(!player.isPlaying());
            const QColor c = panel.frame().pixelColor(32, 24);
            // The name green means (0, 128, 0) to ffmpeg, hence the limit of 100.
            QVERIFY2(c.green() > 100 && c.blue() < 60, qPrintable(c.name()));
        }
    }

    void aMissingOrDamagedMovieIsRefused() {
        platform::MoviePlayer player;
        QString error;
        QVERIFY(!player.open(QStringLiteral("/nonexistent/vlogo.avi"), &error));
        QVERIFY(!error.isEmpty());
        QTemporaryDir dir;
        QFile damaged(dir.filePath(QStringLiteral("bad.avi")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("RIFF....AVI LIST garbage garbage garbage");
        damaged.close();
        // Cleared so that the text checked below must come from the second refusal.
        error.clear();
        QVERIFY(!player.open(damaged.fileName(), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(MoviePlayerTest)
#include "test_movie_player.moc"
