#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QThread>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/qt/ScreenWindow.h"

namespace platform {

namespace {

QMessageBox::Icon qtIcon(IconStyle icon) {
    switch (icon) {
        case IconStyle::Error:
            return QMessageBox::Critical;
        case IconStyle::Exclamation:
            return QMessageBox::Warning;
        case IconStyle::Information:
            return QMessageBox::Information;
        case IconStyle::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtHost::QtHost() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.ico")));
    // Only the end of the program stops the event loop, never a window hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost() = default;

int QtHost::run(const std::function<void()>& start) {
    runHandler(start);
    if (!programEnded()) {
        QApplication::exec();
    }
    return 0;
}

QWidget* QtHost::window(const Screen& screen) const {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&](const auto& window) { return &window->screen() == &screen; });
    return it == windows_.end() ? nullptr : it->get();
}

ScreenWindow& QtHost::windowOf(const Screen& screen) const {
    if (QWidget* found = window(screen)) {
        return static_cast<ScreenWindow&>(*found);
    }
    throw std::logic_error("screen " + screen.name() + " is not loaded");
}

float QtHost::nextRandom() {
    return random_.next();
}

void QtHost::randomize(float seed) {
    random_.seed(seed);
}

float QtHost::secondsSinceMidnight() {
    return secondsSinceMidnightNow();
}

void QtHost::runHandler(const std::function<void()>& handler) {
    // No exception may unwind through Qt's event delivery; any but ProgramEnded is a bug.
    try {
        if (dispatch(handler)) {
            syncWindows();
        }
    } catch (const std::exception& error) {
        qFatal("a handler failed: %s", error.what());
    }
}

void QtHost::syncWindows() {
    for (const auto& window : windows_) {
        window->syncFromModel();
    }
}

void QtHost::openWindow(Screen& screen) {
    ScreenWindow::Services services{
        [this](const std::function<void()>& handler) { runHandler(handler); },
        [this] { return boxOpen(); },
        [this](Screen& closed) { unload(closed); },
    };
    windows_.push_back(std::make_unique<ScreenWindow>(screen, std::move(services)));
}

void QtHost::showWindow(Screen& screen) {
    windowOf(screen).present();
}

void QtHost::hideWindow(Screen& screen) {
    windowOf(screen).hide();
}

void QtHost::showMessageBox(const MessageBox& box) {
    // What the handler changed before asking for the box shows while the box is open.
    syncWindows();
    QMessageBox messageBox(qtIcon(box.icon), QString::fromStdString(box.title),
                           QString::fromStdString(box.text), QMessageBox::Ok);
    messageBox.setWindowModality(Qt::ApplicationModal);
    messageBox.exec();
}

void QtHost::closeProgram() {
    for (const auto& window : windows_) {
        window->stopTimers();
        window->hide();
    }
    // Leaves every running event loop, nested ones included. With none running (the program
    // ended in its start handler) run() does not enter one, and exit() would linger until the
    // next loop.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

}  // namespace platform
