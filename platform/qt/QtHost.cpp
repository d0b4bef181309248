#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>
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

// Beside its title a window manager's title bar holds the window's icon and its buttons (three
// at most), each about as wide as the bar is high; room for those and for the bar's edges.
constexpr int TitleBarCells = 5;

// A window manager cuts a box's title short where the box is narrower than the title bar needs,
// so the box takes at least that width, whatever the length of its text.
void makeRoomForTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int cell = metrics.height() + 8;
    const int width = metrics.horizontalAdvance(box.windowTitle()) + TitleBarCells * cell;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
        [this] { return framesSoFar(); },
    };
    windows_.push_back(std::make_unique<ScreenWindow>(screen, std::move(services)));
}

QMargins QtHost::framesSoFar() const {
    for (const auto& window : windows_) {
        if (window->isVisible() && window->framed()) {
            return window->frame();
        }
    }
    return {};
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
    makeRoomForTitle(messageBox);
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
