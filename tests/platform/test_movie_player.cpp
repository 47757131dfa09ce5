#include "platform/movie_player.h"
#include "platform/video_frame_image.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

// Movies in the form the game ships (AVI with Motion JPEG video and PCM sound) play into their
// panel and report their end; a damaged file is refused.
class MoviePlayerTest : public QObject {
    Q_OBJECT
private slots:
    // Pure red in each layout a decoder may hand over, full-range BT.601 (Y 76, U 85, V 255).
    void framesConvertWithoutAGraphicsContext_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("I420") << int(QVideoFrameFormat::Format_YUV420P);
        QTest::newRow("YV12") << int(QVideoFrameFormat::Format_YV12);
        QTest::newRow("4:2:2 planar") << int(QVideoFrameFormat::Format_YUV422P);
        QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12);
        QTest::newRow("NV21") << int(QVideoFrameFormat::Format_NV21);
        QTest::newRow("YUYV") << int(QVideoFrameFormat::Format_YUYV);
        QTest::newRow("UYVY") << int(QVideoFrameFormat::Format_UYVY);
        QTest::newRow("BGRA") << int(QVideoFrameFormat::Format_BGRA8888);
        QTest::newRow("XRGB") << int(QVideoFrameFormat::Format_XRGB8888);
    }
    void framesConvertWithoutAGraphicsContext() {
        QFETCH(int, format);
        const auto pf = QVideoFrameFormat::PixelFormat(format);
        QVideoFrameFormat layout(QSize(8, 4), pf);
        layout.setColorRange(QVideoFrameFormat::ColorRange_Full);
        layout.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
        QVideoFrame frame(layout);
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        const uchar Y = 76, U = 85, V = 255;
        auto fill = [&](int plane, auto byteAt) {
            const int rows = frame.mappedBytes(plane) / frame.bytesPerLine(plane);
            for (int row = 0; row < rows; ++row) {
                uchar* line = frame.bits(plane) + row * frame.bytesPerLine(plane);
                for (int i = 0; i < frame.bytesPerLine(plane); ++i) {
                    line[i] = byteAt(i);
                }
            }
        };
        using F = QVideoFrameFormat;
        switch (pf) {
        case F::Format_YUV420P:
        case F::Format_YUV422P:
            fill(0, [&](int) { return Y; });
            fill(1, [&](int) { return U; });
            fill(2, [&](int) { return V; });
            break;
        case F::Format_YV12:
            fill(0, [&](int) { return Y; });
            fill(1, [&](int) { return V; });
            fill(2, [&](int) { return U; });
            break;
        case F::Format_NV12:
        case F::Format_NV21:
            fill(0, [&](int) { return Y; });
            fill(1, [&](int i) { return uchar((i % 2 == 0) == (pf == F::Format_NV12) ? U : V); });
            break;
        case F::Format_YUYV:
            fill(0, [&](int i) { return uchar(i % 2 == 0 ? Y : (i % 4 == 1 ? U : V)); });
            break;
        case F::Format_UYVY:
            fill(0, [&](int i) { return uchar(i % 2 == 1 ? Y : (i % 4 == 0 ? U : V)); });
            break;
        case F::Format_BGRA8888:
            fill(0, [&](int i) { return uchar(i % 4 == 2 || i % 4 == 3 ? 255 : 0); });
            break;
        case F::Format_XRGB8888:
            fill(0, [&](int i) { return uchar(i % 4 == 1 || i % 4 == 0 ? 255 : 0); });
            break;
        default:
            QFAIL("no fill for this layout");
        }
        frame.unmap();
        const QImage image = platform::imageFromVideoFrame(frame);
        QCOMPARE(image.size(), QSize(8, 4));
        for (const QPoint p : {QPoint(0, 0), QPoint(7, 3), QPoint(3, 2)}) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(c.red() > 245 && c.green() < 10 && c.blue() < 10, qPrintable(c.name()));
        }
    }

    void aMoviePlaysIntoItsPanelToTheEnd() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) {
            QSKIP("needs ffmpeg to make the movie");
        }
        QTemporaryDir dir;
        const QString movie = dir.filePath(QStringLiteral("clip.avi"));
        const int made = QProcess::execute(
            ffmpeg,
            {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("color=c=red:size=64x48:rate=10"), QStringLiteral("-t"),
             QStringLiteral("0.6"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"), movie});
        QCOMPARE(made, 0);

        platform::MoviePanel panel;
        panel.resize(64, 48);
        platform::MoviePlayer player;
        player.setPanel(&panel);
        QString error;
        QVERIFY2(player.open(movie, &error), qPrintable(error));
        QSignalSpy ended(&player, &platform::MoviePlayer::ended);
        player.play();
        QVERIFY(ended.wait(10000));
        QVERIFY(!panel.frame().isNull());
        const QColor c = panel.frame().pixelColor(32, 24);
        QVERIFY(c.red() > 200 && c.green() < 60);
        player.stop();
        QVERIFY(panel.frame().isNull());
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
        error.clear();
        QVERIFY(!player.open(damaged.fileName(), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(MoviePlayerTest)
#include "test_movie_player.moc"
