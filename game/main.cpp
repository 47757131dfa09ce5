/*
 * Hands the command line to runGame and exits with its result.
 */
#include "app/game_app.h"

int main(int argc, char** argv) {
    return game::runGame(argc, argv);
}
