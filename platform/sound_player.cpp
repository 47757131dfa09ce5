#include "sound_player.h"

#include "gstreamer.h"

#include <QLoggingCategory>
#include <QTimer>
#include <gst/gst.h>

namespace platform {

Q_LOGGING_CATEGORY(lcSound, "zorvath.sound")

namespace {

// playbin's "flags" value for sound alone (GST_PLAY_FLAG_AUDIO, whose type lives in the plugin).
constexpr int AudioOnly = 0x2;
// How often the pipeline's messages are read while a sound plays.
constexpr int BusMilliseconds = 25;

} // namespace

// The sounds play through a playbin of our own rather than Qt's media player: changing Qt's
// source while its decoder thread was still wiring up the last file deadlocked the program now
// and then (its main thread flushed the pipeline under a lock the decoder thread waited for), and
// a game changes its sound at every click.
SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::ensurePipeline() {
    if (tried_) {
        return playbin_ != nullptr;
    }
    // Made at the first request: a program that never plays a sound opens no audio device.
    tried_ = true;
    playbin_ = Playbin::make("sounds");
    if (playbin_ == nullptr) {
        qCWarning(lcSound, "no sound: GStreamer or its playbin is missing");
        return false;
    }
    g_object_set(playbin_->element, "flags", AudioOnly, nullptr);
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
    playbin_->setFile(fileName);
    handed_ = fileName;
    playing_ =
        gst_element_set_state(playbin_->element, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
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
    if (playbin_ != nullptr) {
        playbin_->reset();
    }
}

void SoundPlayer::readBus() {
    if (playbin_ == nullptr) {
        return;
    }
    const auto wanted = GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    while (GstMessage* message = gst_bus_pop_filtered(playbin_->bus, wanted)) {
        const bool ended = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (!ended) {
            qCWarning(lcSound, "%s: %s", qPrintable(handed_),
                      qPrintable(errorText(message, QStringLiteral("cannot be played"))));
        }
        gst_message_unref(message);
        if (ended && loop_ && playing_) {
            // From the start again, for as long as the loop is wanted.
            gst_element_seek_simple(playbin_->element, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            continue;
        }
        halt();
        return;
    }
}

bool SoundPlayer::isPlaying() const {
    return playing_;
}

} // namespace platform
