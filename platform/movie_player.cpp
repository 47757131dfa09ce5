#include "movie_player.h"

#include "gstreamer.h"
#include "memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <gst/gst.h>

namespace platform {

MoviePanel::MoviePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MoviePanel::setFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void MoviePanel::clear() {
    frame_ = QImage();
    update();
}

void MoviePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), frame_);
    }
}

void MoviePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

// Movies play through a playbin of our own, whose frames an appsink hands over already turned
// into 32-bit RGB; the main thread takes them from the sink on a timer.
namespace {

// How often frames and messages are taken while a movie plays (a frame lasts 40 to 100 ms).
constexpr int PollMilliseconds = 10;
// How long a file may take to be understood or refused.
constexpr int OpenMilliseconds = 5000;

// The picture of a sample in the sink's format: BGRx, rows without padding, one plane.
QImage imageOf(GstSample* sample) {
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (caps == nullptr || buffer == nullptr || gst_caps_get_size(caps) == 0) {
        return {};
    }
    int width = 0;
    int height = 0;
    const GstStructure* s = gst_caps_get_structure(caps, 0);
    if (!gst_structure_get_int(s, "width", &width) ||
        !gst_structure_get_int(s, "height", &height) || width <= 0 || height <= 0) {
        return {};
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        return {};
    }
    QImage image;
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (map.size >= gsize(rowBytes * height)) {
        image = QImage(map.data, width, height, rowBytes, QImage::Format_RGB32).copy();
    }
    gst_buffer_unmap(buffer, &map);
    return image;
}

} // namespace

MoviePlayer::MoviePlayer(QObject* parent) : QObject(parent) {}

MoviePlayer::~MoviePlayer() {
    stop();
}

void MoviePlayer::setPanel(MoviePanel* panel) {
    panel_ = panel;
}

void MoviePlayer::setMuted(bool muted) {
    muted_ = muted;
    if (playbin_ != nullptr) {
        g_object_set(playbin_->element, "mute", gboolean(muted), nullptr);
    }
}

bool MoviePlayer::ensurePipeline() {
    if (tried_) {
        return playbin_ != nullptr;
    }
    tried_ = true;
    GstElement* frames = startGStreamer() ? gst_element_factory_make("appsink", "frames") : nullptr;
    if (frames == nullptr) {
        return false;
    }
    GstCaps* rgb = gst_caps_from_string("video/x-raw,format=BGRx");
    // Frames come at their time; a main thread that is late drops the older ones, never the
    // movie's pace.
    g_object_set(frames, "caps", rgb, "sync", TRUE, "max-buffers", 2u, "drop", TRUE, nullptr);
    gst_caps_unref(rgb);
    playbin_ = Playbin::make("movies", frames);
    if (playbin_ == nullptr) {
        return false;
    }
    g_object_set(playbin_->element, "mute", gboolean(muted_), nullptr);
    poll_ = new QTimer(this);
    poll_->setInterval(PollMilliseconds);
    connect(poll_, &QTimer::timeout, this, [this] {
        showNewestFrame();
        readBus();
    });
    return true;
}

// The error on the bus, if one is there, as text.
QString MoviePlayer::takeError() {
    QString text;
    while (GstMessage* m = gst_bus_pop_filtered(playbin_->bus, GST_MESSAGE_ERROR)) {
        if (text.isEmpty()) {
            text = errorText(m, QString());
        }
        gst_message_unref(m);
    }
    return text;
}

bool MoviePlayer::open(const QString& fileName, QString* error) {
    stop();
    fileName_ = fileName;
    framesShown_ = 0;
    lastFrameSize_ = QSize();
    hasAudio_ = false;
    auto fail = [&](const QString& why) {
        if (playbin_ != nullptr) {
            playbin_->reset();
        }
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (!QFileInfo(fileName).isFile()) {
        return fail(QStringLiteral("no such movie: ") + fileName);
    }
    if (!ensurePipeline()) {
        return fail(QStringLiteral("GStreamer's playbin or appsink is missing"));
    }
    playbin_->setFile(fileName);
    // Paused: the file is opened and its first frame made, which tells whether it can play.
    if (gst_element_set_state(playbin_->element, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        const QString why = takeError();
        return fail(why.isEmpty() ? QStringLiteral("the movie cannot be decoded") : why);
    }
    QElapsedTimer waited;
    waited.start();
    const auto settled = GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR);
    for (;;) {
        if (GstMessage* m = gst_bus_timed_pop_filtered(playbin_->bus, 10 * GST_MSECOND, settled)) {
            const bool refused = GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR;
            const QString why =
                refused ? errorText(m, QStringLiteral("the movie cannot be decoded")) : QString();
            gst_message_unref(m);
            if (refused) {
                return fail(why);
            }
            break;
        }
        if (waited.elapsed() > OpenMilliseconds) {
            return fail(QStringLiteral("the movie did not open in time"));
        }
        // Taking messages meanwhile, as the screen behind goes on.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    gint audioStreams = 0;
    g_object_get(playbin_->element, "n-audio", &audioStreams, nullptr);
    hasAudio_ = audioStreams > 0;
    opened_ = true;
    return true;
}

void MoviePlayer::play() {
    if (!opened_) {
        return;
    }
    if (gst_element_set_state(playbin_->element, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        const QString why = takeError();
        emit failed(why.isEmpty() ? QStringLiteral("the movie cannot be played") : why);
        return;
    }
    started_ = true;
    poll_->start();
}

void MoviePlayer::stop() {
    started_ = false;
    opened_ = false;
    if (poll_ != nullptr) {
        poll_->stop();
    }
    if (playbin_ != nullptr) {
        // Frees the decoder pipeline, so an idle screen costs nothing.
        playbin_->reset();
        // The decoder threads leave their memory with the allocator; give it back.
        releaseFreedMemorySoon();
    }
    if (panel_ != nullptr) {
        panel_->clear();
    }
}

bool MoviePlayer::isPlaying() const {
    return started_;
}

void MoviePlayer::showNewestFrame() {
    GstSample* newest = nullptr;
    for (;;) {
        GstSample* sample = nullptr;
        g_signal_emit_by_name(playbin_->videoSink, "try-pull-sample", GstClockTime(0), &sample);
        if (sample == nullptr) {
            break;
        }
        if (newest != nullptr) {
            gst_sample_unref(newest);
        }
        newest = sample;
    }
    if (newest == nullptr) {
        return;
    }
    const QImage frame = imageOf(newest);
    gst_sample_unref(newest);
    if (frame.isNull()) {
        return;
    }
    ++framesShown_;
    lastFrameSize_ = frame.size();
    if (panel_ != nullptr) {
        panel_->setFrame(frame);
    }
}

void MoviePlayer::readBus() {
    const auto wanted = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    while (GstMessage* m = gst_bus_pop_filtered(playbin_->bus, wanted)) {
        const bool atEnd = GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
        QString why;
        if (!atEnd) {
            why = errorText(m, QStringLiteral("the movie cannot be played"));
        }
        gst_message_unref(m);
        if (!started_) {
            continue;
        }
        started_ = false;
        poll_->stop();
        if (atEnd) {
            emit ended();
        } else {
            emit failed(why);
        }
        return;
    }
}

bool MoviePlayer::hasAudio() const {
    return hasAudio_;
}

} // namespace platform
