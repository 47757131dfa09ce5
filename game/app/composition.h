#pragma once

// The one place where the game is put together above the shell: the journey's screens, the
// services rooms get, and the entry routine of every room family in the registry. The program,
// the screen renderer and the tests all compose the game here.

#include <QObject>
#include <memory>

namespace game {

class Shell;
class Journey;
class RoomServices;
class GameServices;

class GameComposition : public QObject {
    Q_OBJECT
public:
    // Composes the game on a shell (once; again returns the same). A child of the shell.
    static GameComposition& install(Shell& shell);
    static GameComposition* of(Shell& shell);
    ~GameComposition() override;

    Journey& journey() { return journey_; }
    RoomServices& services();

private:
    GameComposition(Shell& shell, Journey& journey);

    Journey& journey_;
    std::unique_ptr<GameServices> services_;
};

} // namespace game
