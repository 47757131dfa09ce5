#include "main_form.h"

#include "game_state.h"

#include <QPalette>

namespace game {

TFMain::TFMain(GameState& state, TFUsual& texts, QWidget* parent)
    : QWidget(parent), state_(state), texts_(texts) {
    setWindowTitle(QStringLiteral("Ravodive Razerur"));
    setObjectName(QStringLiteral("FMain"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    // Creating the main form starts a new journey.
    state_.resetJourney();
    state_.CurrentScreen = this;
}

} // namespace game
