#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QTimer;

namespace platform {

struct Playbin;

// The one wave-sound player: asynchronous, optionally looping; an empty file name stops what
// plays. It remembers the current file and loop flag, so that what was asked for can be read back.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts the file (returns at once); an empty name stops the current sound.
    void play(const QString& fileName, bool loop);
    void stop();

    QString fileName() const { return fileName_; }
    bool looping() const { return loop_; }
    // True from a request to play until the sound ends, is stopped or cannot be played.
    bool isPlaying() const;
    // The file the sound system has last been handed.
    QString playerSource() const { return handed_; }

private:
    bool ensurePipeline();
    void halt();
    void readBus();

    std::unique_ptr<Playbin> playbin_;
    bool tried_ = false; // the playbin was made, or could not be
    QTimer* bus_ = nullptr;
    QString fileName_;
    QString handed_;
    bool loop_ = false;
    bool playing_ = false;
};

} // namespace platform
