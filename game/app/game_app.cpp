#include "game_app.h"

#include "composition.h"
#include "platform/display.h"
#include "platform/memory.h"
#include "platform/single_instance.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>

namespace game {

GameSession::GameSession()
    : state_(std::make_unique<GameState>()), timing_(std::make_unique<platform::Timing>()) {
    platform::limitImageCaches();
}

GameSession::~GameSession() {
    main_.reset();
    if (shell_) {
        shell_->media().ReleaseAllFonts();
    }
    shell_.reset();
    texts_.reset();
    screen_.reset();
}

bool GameSession::checkStartup(const QString& programFolder, const StartupServices& services) {
    if (!runStartupChecks(*state_, programFolder, services)) {
        return false;
    }
    finishStartupBasics(*state_, platform::colourDepth());
    return true;
}

void GameSession::begin() {
    screen_ = std::make_unique<platform::VirtualScreen>(*timing_);
    screen_->setWindowTitle(QStringLiteral("Ravodive Razerur"));
    texts_ = std::make_unique<TFUsual>(*state_);
    shell_ = std::make_unique<Shell>(*state_, *texts_, *screen_);
    // The rest of start-up: the five fonts and the pictures of the raised buttons.
    shell_->finishStartup();

    main_ = std::make_unique<TFMain>(*shell_);
    texts_->LoadTextStore();
    GameComposition::install(*shell_);
    // A request to close the window from outside is the game's own End.
    Shell* shell = shell_.get();
    GameState* state = state_.get();
    QObject::connect(screen_.get(), &platform::VirtualScreen::closeRequested, shell,
                     [shell, state] {
                         if (state->ClockRunning) {
                             shell->runCommand(GlobalCommand::End);
                         } else {
                             shell->terminate();
                         }
                     });
    screen_->showOnWholeScreen();
    main_->requestActivation();
}

int runGame(int argc, char** argv) {
    // Before QApplication, whose start may already bring threads.
    platform::setUpAllocator();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvath"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ravodive Razerur"));

    // A second copy only asks the first to come to the front and ends without a window.
    platform::SingleInstanceGuard guard;
    if (guard.claim() == platform::SingleInstanceGuard::Role::Second) {
        return 0;
    }

    GameSession session;
    // Whatever is in front comes forward: the resource-path dialog during start-up, else the game.
    QObject::connect(&guard, &platform::SingleInstanceGuard::activationRequested, [&session] {
        QWidget* front = QApplication::activeModalWidget();
        if (front == nullptr) {
            front = session.window();
        }
        platform::SingleInstanceGuard::bringToFront(front);
    });
    if (!session.checkStartup(QCoreApplication::applicationDirPath(), realStartupServices())) {
        return 0;
    }
    session.begin();
    return QApplication::exec();
}

} // namespace game
