#include <QApplication>

#include "menu/Program.h"
#include "platform/qt/QtHost.h"

// The game reads no arguments; Qt takes its own from the command line.
int main(int argc, char* argv[]) {
    // A tick repaints a few small rectangles. On X they cost less sent with the request than
    // through shared memory, after which Qt waits for the server before it paints again.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    platform::QtHost host;
    menu::Program program(host);
    return host.run([&] { program.start(); });
}
