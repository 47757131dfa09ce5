#pragma once

// The room services of a composed game, with the rewards and movies a room asks for recorded
// instead of shown, so that a room test can see them without a modal screen waiting for a pupil.

#include "rooms/kit/room_services.h"

#include <QStringList>

namespace testsupport {

class RecordingServices : public game::RoomServices {
public:
    explicit RecordingServices(game::RoomServices& real) : real_(real) {}

    int ladders = 0;    // ladder awards asked for
    QStringList movies; // "name|title|sound|size" of each movie asked for
    QStringList rules;  // rules cards asked for
    QStringList helps;  // help cards asked for

    game::GameState& state() override { return real_.state(); }
    game::TFUsual& texts() override { return real_.texts(); }
    game::Media& media() override { return real_.media(); }
    platform::VirtualScreen& screen() override { return real_.screen(); }
    bool handleGlobalKey(const QKeyEvent& event) override { return real_.handleGlobalKey(event); }
    void waitSeconds(double seconds) override { real_.waitSeconds(seconds); }
    void waitMilliseconds(int milliseconds) override { real_.waitMilliseconds(milliseconds); }
    void busyWaitSeconds(double seconds) override { real_.busyWaitSeconds(seconds); }
    void startHourglass(QWidget* movingPicture) override { real_.startHourglass(movingPicture); }
    void stopHourglass() override { real_.stopHourglass(); }
    void showRules(const QString& key) override {
        rules.append(key);
        state().RoomTitle = QStringLiteral("Title of ") + key;
    }
    void showHelp(const QString& key) override { helps.append(key); }
    void slideOut(QWidget* form, game::Exit direction) override { real_.slideOut(form, direction); }
    game::AnswerSlots answerSlots(int type, int subIndex) override {
        return real_.answerSlots(type, subIndex);
    }
    void playMovie(const QString& name, const QString& title, const QString& sound,
                   int size) override {
        movies.append(QStringLiteral("%1|%2|%3|%4").arg(name, title, sound).arg(size));
    }
    void ladderAward() override { ++ladders; }
    void victoryFinal() override { real_.victoryFinal(); }
    void mummyFinal() override { real_.mummyFinal(); }
    void blockPanels(bool blocked) override { real_.blockPanels(blocked); }
    void blockPanelButton(bool blocked) override { real_.blockPanelButton(blocked); }
    void onLanguageChanged(QObject* receiver, std::function<void()> react) override {
        real_.onLanguageChanged(receiver, std::move(react));
    }

private:
    game::RoomServices& real_;
};

} // namespace testsupport
