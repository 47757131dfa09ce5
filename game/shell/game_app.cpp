#include "game_app.h"

#include "game_state.h"
#include "main_form.h"
#include "platform/single_instance.h"
#include "startup.h"
#include "text_store.h"

#include <QApplication>
#include <QScreen>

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
    QObject::connect(&guard, &platform::SingleInstanceGuard::activationRequested, [] {
        QWidget* front = QApplication::activeModalWidget();
        if (front == nullptr) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("FMain")) {
                    front = w;
                }
            }
        }
        platform::SingleInstanceGuard::bringToFront(front);
    });

    GameState state;
    if (!runStartupChecks(state, QCoreApplication::applicationDirPath(), realStartupServices())) {
        return 0;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    finishStartupBasics(state, screen != nullptr ? screen->depth() : 24);

    TFUsual texts(state);
    TFMain main(state, texts);
    texts.LoadTextStore();
    main.showFullScreen();
    return QApplication::exec();
}

} // namespace game
