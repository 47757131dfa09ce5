/*
 * Asks Qt's primary screen for its depth, with a fixed answer otherwise.
 */
#include "display.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int colourDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 24;
}

} // namespace platform
