#pragma once

#include "platform/message_box.h"

#include <QStringList>
#include <functional>

namespace testsupport {

// Collects every message instead of showing it, answers OK, and gives a fixed answer to
// questions; installed for its lifetime.
class RecordedMessages : public platform::MessageBox::Recorder {
public:
    RecordedMessages() : previous_(platform::MessageBox::recorder()) {
        platform::MessageBox::installRecorder(this);
    }
    ~RecordedMessages() override { platform::MessageBox::installRecorder(previous_); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    void information(const QString& text) override {
        texts.append(text);
        if (onInformation) {
            onInformation();
        }
    }
    bool question(const QString& text) override {
        texts.append(text);
        return answer;
    }

    QStringList texts;
    bool answer = true;
    // Runs while a message shows (as a timer or a key could while the real box waits).
    std::function<void()> onInformation;

private:
    platform::MessageBox::Recorder* previous_;
};

} // namespace testsupport
