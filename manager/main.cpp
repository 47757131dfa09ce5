/*
 * Hands the command line to runManager and returns its exit code.
 */
#include "manager_app.h"

int main(int argc, char** argv) {
    return manager::runManager(argc, argv);
}
