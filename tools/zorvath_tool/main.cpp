#include "tool_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace {

// "texts compare" measures lines in the game's own face, which takes a GUI application; every
// other command runs without one (installers run it on machines without a display).
bool measuresLines(int argc, char** argv) {
    return argc >= 4 && std::strcmp(argv[1], "texts") == 0 && std::strcmp(argv[2], "compare") == 0;
}

// The width of a line in the face of most labels: the game's Comic Sans MS at 19 px, bold.
tool::LineWidth gameLineWidth(const QString& root) {
    const QString file = tool::toolFolder(root) + QStringLiteral("system/comicbd.ttf");
    const int id = QFileInfo(file).isFile() ? QFontDatabase::addApplicationFont(file) : -1;
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        return {};
    }
    QFont font(families.first());
    font.setPixelSize(19);
    font.setBold(true);
    auto metrics = std::make_shared<QFontMetricsF>(font);
    return [metrics](const QString& line) { return metrics->horizontalAdvance(line); };
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    const bool measure = measuresLines(argc, argv);
    if (measure) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // The off-screen platform wants a private runtime folder; give it one, not a warning.
        static QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    return tool::runTool(args, out, err, measure ? gameLineWidth(args.value(2)) : tool::LineWidth());
}
