/*
 * Starts Qt, shows the manager window maximised and runs the event loop; QApplication must exist
 * before TFManager or another widget is created.
 */
#include "manager_app.h"

#include "manager_form.h"

#include <QApplication>

namespace manager {

int runManager(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZorvathManager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvath Manager"));
    TFManager form(QCoreApplication::applicationDirPath());
    form.showMaximized();
    return QApplication::exec();
}

} // namespace manager
