#pragma once

#include <QWidget>

namespace game {

struct GameState;
class TFUsual;

// The main form: the black full-screen window behind every play screen, and the dispatcher.
class TFMain : public QWidget {
    Q_OBJECT
public:
    TFMain(GameState& state, TFUsual& texts, QWidget* parent = nullptr);

    GameState& state() { return state_; }
    TFUsual& texts() { return texts_; }

private:
    GameState& state_;
    TFUsual& texts_;
};

} // namespace game
