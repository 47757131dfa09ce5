#include "manager_app.h"

#include "manager_form.h"

#include <QApplication>
#include <QScreen>

namespace manager {

int runManager(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZorvathManager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvath Manager"));
    TFManager form(QCoreApplication::applicationDirPath());
    // Fill the screen even where no window manager maximises the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form.setGeometry(screen->availableGeometry());
    }
    form.showMaximized();
    return QApplication::exec();
}

} // namespace manager
