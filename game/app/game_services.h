#pragma once

#include "rooms/kit/room_services.h"

namespace game {

class Shell;
class Journey;

// The services rooms get, made of the shell (texts, media, keys, waits, hourglass, slide) and
// the journey (rules card, answer tables, movies, rope ladders, finals).
class GameServices final : public RoomServices {
public:
    GameServices(Shell& shell, Journey& journey);

    GameState& state() override;
    TFUsual& texts() override;
    Media& media() override;
    platform::VirtualScreen& screen() override;
    bool handleGlobalKey(const QKeyEvent& event) override;
    void waitSeconds(double seconds) override;
    void waitMilliseconds(int milliseconds) override;
    void busyWaitSeconds(double seconds) override;
    void startHourglass(QWidget* movingPicture) override;
    void stopHourglass() override;
    void showRules(const QString& key) override;
    void showHelp(const QString& key) override;
    void slideOut(QWidget* form, Exit direction) override;
    AnswerSlots answerSlots(int type, int subIndex) override;
    void playMovie(const QString& name, const QString& title, const QString& sound,
                   int size) override;
    void ladderAward() override;
    void victoryFinal() override;
    void mummyFinal() override;
    void blockPanels(bool blocked) override;
    void blockPanelButton(bool blocked) override;
    void onLanguageChanged(QObject* receiver, std::function<void()> react) override;

private:
    Shell& shell_;
    Journey& journey_;
};

} // namespace game
