#include "sound_player.h"

#include "gstreamer.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>
#include <gst/gst.h>

namespace platform {

Q_LOGGING_CATEGORY(lcSound, "zorvath.sound")

namespace {

// playbin's "flags" value for sound alone (GST_PLAY_FLAG_AUDIO, whose type lives in the plugin).
constexpr int AudioOnly = 0x2;
// How often the pipeline's messages are read while a sound plays.
constexpr int BusMilliseconds = 25;

} // namespace

// The sounds play through GStreamer's own playbin rather than Qt's media player: changing
// Qt's source while its decoder thread is still wiring up the last file deadlocks the program
// now and then (its main thread flushes the pipeline under a lock the decoder thread waits for),
// and a game changes its sound at every click.
struct SoundPlayer::Pipeline {
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;

    ~Pipeline() {
        if (playbin != nullptr) {
            gst_element_set_state(playbin, GST_STATE_NULL);
            gst_object_unref(bus);
            gst_object_unref(playbin);
        }
    }
};

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::ensurePipeline() {
    if (pipeline_ != nullptr) {
        return pipeline_->playbin != nullptr;
    }
    // Made at the first request: a program that never plays a sound opens no audio device.
    pipeline_ = std::make_unique<Pipeline>();
    if (!startGStreamer()) {
        return false;
    }
    GstElement* playbin = gst_element_factory_make("playbin", "sounds");
    if (playbin == nullptr) {
        qCWarning(lcSound, "no sound: GStreamer's playbin is missing");
        return false;
    }
    g_object_set(playbin, "flags", AudioOnly, nullptr);
    pipeline_->playbin = playbin;
    pipeline_->bus = gst_element_get_bus(playbin);
    bus_ = new QTimer(this);
    bus_->setInterval(BusMilliseconds);
    connect(bus_, &QTimer::timeout, this, &SoundPlayer::readBus);
    return true;
}

void SoundPlayer::play(const QString& fileName, bool loop) {
    if (fileName.isEmpty()) {
        stop();
        return;
    }
    fileName_ = fileName;
    loop_ = loop;
    halt();
    if (!ensurePipeline()) {
        return;
    }
    const QByteArray uri = QUrl::fromLocalFile(fileName).toEncoded();
    g_object_set(pipeline_->playbin, "uri", uri.constData(), nullptr);
    handed_ = fileName;
    playing_ =
        gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    if (playing_) {
        bus_->start();
    } else {
        readBus();
        halt();
    }
}

void SoundPlayer::stop() {
    fileName_.clear();
    loop_ = false;
    halt();
}

// Back to the empty state: the audio device is let go and messages of the last sound dropped.
void SoundPlayer::halt() {
    playing_ = false;
    if (bus_ != nullptr) {
        bus_->stop();
    }
    if (pipeline_ != nullptr && pipeline_->playbin != nullptr) {
        resetPipeline(pipeline_->playbin, pipeline_->bus);
    }
}

void SoundPlayer::readBus() {
    if (pipeline_ == nullptr || pipeline_->bus == nullptr) {
        return;
    }
    const auto wanted = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    while (GstMessage* message = gst_bus_pop_filtered(pipeline_->bus, wanted)) {
        const bool ended = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (!ended) {
            qCWarning(lcSound, "%s: %s", qPrintable(handed_),
                      qPrintable(errorText(message, QStringLiteral("cannot be played"))));
        }
        gst_message_unref(message);
        if (ended && loop_ && playing_) {
            // From the start again, for as long as the loop is wanted.
            gst_element_seek_simple(pipeline_->playbin, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            continue;
        }
        halt();
        return;
    }
}

bool SoundPlayer::isPlaying() const {
    return playing_ && !fileName_.isEmpty();
}

} // namespace platform
