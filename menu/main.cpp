#include <QApplication>

#include "menu/Program.h"
#include "platform/qt/QtHost.h"

// The game reads no arguments; Qt takes its own from the command line.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::QtHost host;
    menu::Program program(host);
    return host.run([&] { program.start(); });
}
