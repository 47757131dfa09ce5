#pragma once

// The game as runGame builds it, on the resources built into dist/, in one language: for tests
// that look at the real screens (texts, pictures, layouts).

#include "app/composition.h"
#include "journey/journey.h"
#include "platform/form.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "recorded_messages.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/text_store.h"

#include <QCoreApplication>
#include <QDir>
#include <memory>

// A test function that needs the game's resources skips in a build that makes none (the
// sanitizer build); in every other build it runs.
#define ZORVATH_NEEDS_RESOURCES()                                                              \
    do {                                                                                       \
        if (!ZORVATH_BUILDS_RESOURCES) {                                                       \
            QSKIP("this build makes no resources");                                            \
        }                                                                                      \
    } while (false)

namespace testsupport {

struct DistGame {
    RecordedMessages messages;
    game::GameState state;
    platform::Timing timing;
    platform::VirtualScreen screen{timing};
    game::TFUsual texts{state};
    std::unique_ptr<game::Shell> shell;
    std::unique_ptr<game::TFMain> main;
    game::Journey* journey = nullptr;
    bool ended = false;

    // With `rooms`, the whole game as the program composes it, rooms included; else the journey's
    // screens alone.
    explicit DistGame(const QString& language = QStringLiteral("swe"), bool rooms = false) {
        game::StartupServices services;
        services.measureCpuSpeed = [] { return 2000.0; };
        services.askResourcePath = [](game::GameState& s) { s.StartAborted = true; };
        QDir::setCurrent(QStringLiteral(ZORVATH_DIST_DIR));
        game::runStartupChecks(state, QStringLiteral(ZORVATH_DIST_DIR), services);
        state.Settings.setLanguageCode(language);
        game::finishStartupBasics(state, 24);
        shell = std::make_unique<game::Shell>(state, texts, screen);
        shell->setTerminate([this] { ended = true; });
        shell->finishStartup();
        main = std::make_unique<game::TFMain>(*shell);
        texts.LoadTextStore();
        journey = rooms ? &game::GameComposition::install(*shell).journey()
                        : &game::installJourneyScreens(*shell);
        screen.resize(1024, 768);
        screen.show();
    }
    ~DistGame() {
        for (platform::Form* form : screen.openForms()) {
            if (form != nullptr) {
                form->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The clock service goes back to real time with the game.
        timing.setSpeed(1);
    }
    DistGame(const DistGame&) = delete;
    DistGame& operator=(const DistGame&) = delete;

    // The open form of that name; none when it is not open.
    platform::Form* open(const QString& name) const {
        for (platform::Form* form : screen.openForms()) {
            if (form != nullptr && form->objectName() == name) {
                return form;
            }
        }
        return nullptr;
    }
};

} // namespace testsupport
