/*
 * Hands the command line, without the program name, to runTool and returns its code.
 */
#include "tool_commands.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tool::runTool(QCoreApplication::arguments().mid(1), out, err);
}
