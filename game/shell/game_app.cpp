#include "game_app.h"

#include "game_state.h"
#include "journey/journey.h"
#include "main_form.h"
#include "platform/display.h"
#include "platform/single_instance.h"
#include "platform/virtual_screen.h"
#include "shell.h"
#include "startup.h"
#include "text_store.h"

#include <QApplication>

namespace game {

int runGame(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvath"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ravodive Razerur"));

    // A second copy only asks the first to come to the front and ends without a window.
    platform::SingleInstanceGuard guard;
    if (guard.claim() == platform::SingleInstanceGuard::Role::Second) {
        return 0;
    }

    GameState state;
    if (!runStartupChecks(state, QCoreApplication::applicationDirPath(), realStartupServices())) {
        return 0;
    }
    finishStartupBasics(state, platform::colourDepth());

    platform::VirtualScreen screen;
    screen.setWindowTitle(QStringLiteral("Ravodive Razerur"));
    QObject::connect(
        &guard, &platform::SingleInstanceGuard::activationRequested, &screen, [&screen] {
            QWidget* front = QApplication::activeModalWidget();
            platform::SingleInstanceGuard::bringToFront(front != nullptr ? front : &screen);
        });

    TFUsual texts(state);
    Shell shell(state, texts, screen);
    // The rest of start-up: the five fonts and the pictures of the raised buttons.
    shell.finishStartup();

    TFMain main(shell);
    texts.LoadTextStore();
    installJourneyScreens(shell);
    // A request to close the window from outside is the game's own End.
    QObject::connect(&screen, &platform::VirtualScreen::closeRequested, &shell, [&shell, &state] {
        if (state.ClockRunning) {
            shell.runCommand(GlobalCommand::End);
        } else {
            shell.terminate();
        }
    });
    screen.showOnWholeScreen();
    main.requestActivation();
    const int code = QApplication::exec();
    shell.media().ReleaseAllFonts();
    return code;
}

} // namespace game
