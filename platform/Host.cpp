#include "platform/Host.h"

namespace platform {

void Host::load(Screen& screen) {
    screen.loaded = true;
    openWindow(screen);
    if (screen.onLoad) {
        screen.onLoad();
    }
}

void Host::show(Screen& screen) {
    screen.shown = true;
    showWindow(screen);
}

void Host::hide(Screen& screen) {
    screen.shown = false;
    hideWindow(screen);
}

void Host::unload(Screen& screen) {
    if (screen.onUnload) {
        screen.onUnload();
    }
}

void Host::messageBox(std::string_view text, IconStyle icon, std::string_view title) {
    const MessageBox box{std::string(text), icon,
                         std::string(title.empty() ? ApplicationTitle : title)};
    ++openBoxes_;
    try {
        showMessageBox(box);
    } catch (...) {
        --openBoxes_;
        throw;
    }
    --openBoxes_;
    // The program may have ended while the box was open; unwind the handler that asked.
    if (ended_) {
        throw ProgramEnded{};
    }
}

void Host::endProgram() {
    ended_ = true;
    throw ProgramEnded{};
}

bool Host::dispatch(const std::function<void()>& handler) {
    if (ended_) {
        return false;
    }
    try {
        handler();
    } catch (const ProgramEnded&) {
        // An inner handler may already have closed the program before unwinding to here.
        if (!closed_) {
            closed_ = true;
            closeProgram();
        }
    }
    return !ended_;
}

}  // namespace platform
