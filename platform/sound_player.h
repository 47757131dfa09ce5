#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace platform {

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
    // True from a request to play until the sound ends or is stopped.
    bool isPlaying() const;
    // The file the media player has been handed (a request made while a file is still being
    // opened is handed over once it has opened).
    QString playerSource() const;

private:
    bool loading() const;
    void applyRequest();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QString fileName_;
    bool loop_ = false;
    bool pending_ = false; // a request waits for the file being opened
};

} // namespace platform
