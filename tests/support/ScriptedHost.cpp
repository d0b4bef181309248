/*
 * A test host that runs screens on a virtual millisecond clock. openWindow adds one schedule per
 * timer of a screen, and advance fires the due schedules in order of due time. Keys, clicks,
 * closes and typing pass acceptsInput first, and handlers then run through dispatch. showWindow
 * keeps the order in which screens were shown, which activeScreen reads from the end. Boxes are
 * recorded with the screens shown at the time. Random numbers come from a queue first, then from a
 * seeded fallback.
 */
#include "tests/support/ScriptedHost.h"

#include <algorithm>

namespace scripted {

void ScriptedHost::advance(std::int64_t milliseconds) {
    // Each pass takes the earliest running schedule due by until and moves the clock to it. From 0
    // with interval 40, advance(100) ticks at 40 and 80, then leaves the clock at 100 with 120
    // next.
    const std::int64_t until = now_ + milliseconds;
    while (const auto due = nextDue(until)) {
        now_ = schedules_[*due].due;
        platform::Screen& screen = *schedules_[*due].screen;
        const std::size_t timer = schedules_[*due].timer;
        // A box holds every tick; the held ones are dropped.
        if (!boxOpen() && !dispatch(screen.timers()[timer].onTick)) {
            return;
        }
        // The Interval is read after the tick, so a tick that changes its own timer affects the
        // next due time. An Interval of 0 leaves the schedule in place, but nextDue skips it.
        schedules_[*due].due += screen.timers()[timer].Interval;
    }
    now_ = until;
}

std::optional<std::size_t> ScriptedHost::nextDue(std::int64_t until) const {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < schedules_.size(); ++i) {
        const Schedule& s = schedules_[i];
        const bool running = s.screen->timers()[s.timer].Interval > 0;
        // The strict < keeps the first-opened schedule among equal due times, so on a tie, timers
        // opened earlier fire first.
        if (running && s.due <= until && (!first || s.due < schedules_[*first].due)) {
            first = i;
        }
    }
    return first;
}

bool ScriptedHost::acceptsInput(const platform::Screen& screen) const {
    // A screen gets input only while it shows, no box is open and the program has not ended.
    return !programEnded() && !boxOpen() && screen.shown;
}

bool ScriptedHost::key(std::int16_t keyCode, std::int16_t shift) {
    platform::Screen* screen = activeScreen();
    if (!screen || !acceptsInput(*screen)) {
        return false;
    }
    if (screen->onKeyDown) {
        // A screen with no key handler still counts as delivered and returns true.
        dispatch([&] { screen->onKeyDown(keyCode, shift); });
    }
    return true;
}

bool ScriptedHost::click(platform::Screen& screen, std::string_view element) {
    const platform::Element& e = screen.element(element);
    // The click lands at the element's centre, and clickTarget decides what is hit there.
    return clickAt(screen, e.Left + e.Width / 2, e.Top + e.Height / 2);
}

bool ScriptedHost::clickAt(platform::Screen& screen, float x, float y) {
    if (!acceptsInput(screen)) {
        return false;
    }
    platform::Element* target = screen.clickTarget(x, y);
    if (target && target->onClick) {
        dispatch(target->onClick);
    }
    return true;
}

bool ScriptedHost::close(platform::Screen& screen) {
    if (!acceptsInput(screen)) {
        return false;
    }
    dispatch([&] { unload(screen); });
    return true;
}

bool ScriptedHost::type(std::string_view text) {
    platform::Screen* screen = activeScreen();
    if (!screen || !acceptsInput(*screen)) {
        return false;
    }
    // Only the first text box receives the text. Without one, type returns false.
    for (platform::Element& e : screen->elements()) {
        if (e.kind == platform::ElementKind::TextBox) {
            e.Text += text;
            return true;
        }
    }
    return false;
}

platform::Screen* ScriptedHost::activeScreen() const {
    // The scan runs from the most recently shown screen, so hiding it hands the keyboard to the
    // one shown before it.
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
        if ((*it)->shown) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<platform::Screen*> ScriptedHost::shownScreens() const {
    std::vector<platform::Screen*> shown;
    std::copy_if(windows_.begin(), windows_.end(), std::back_inserter(shown),
                 [](const platform::Screen* s) { return s->shown; });
    return shown;
}

void ScriptedHost::queueRandom(std::initializer_list<float> numbers) {
    randoms_.insert(randoms_.end(), numbers.begin(), numbers.end());
}

float ScriptedHost::nextRandom() {
    if (randoms_.empty()) {
        return fallback_.next();
    }
    const float number = randoms_.front();
    randoms_.pop_front();
    return number;
}

void ScriptedHost::randomize(float seed) {
    seeds_.push_back(seed);
    fallback_.seed(seed);
}

float ScriptedHost::secondsSinceMidnight() {
    // The clock does not wrap at midnight: timeOfDay 86000 plus 1000 s reads 87000.
    return timeOfDay + static_cast<float>(now_) / 1000.0f;
}

void ScriptedHost::openWindow(platform::Screen& screen) {
    windows_.push_back(&screen);
    for (std::size_t i = 0; i < screen.timers().size(); ++i) {
        // Each timer is first due one Interval after its screen opens.
        schedules_.push_back({&screen, i, now_ + screen.timers()[i].Interval});
    }
}

void ScriptedHost::showWindow(platform::Screen& screen) {
    // Erasing before pushing moves a re-shown screen to the end without duplicating it.
    std::erase(shownOrder_, &screen);
    shownOrder_.push_back(&screen);
}

// Hiding needs no bookkeeping, because activeScreen and shownScreens read each screen's shown
// flag.
void ScriptedHost::hideWindow(platform::Screen&) {}

void ScriptedHost::showMessageBox(const platform::MessageBox& box) {
    // The box is stored before whileBoxOpen runs, so the hook sees boxOpen() true and input is
    // refused.
    ShownBox shown{box, {}};
    for (const platform::Screen* s : shownScreens()) {
        shown.shownScreens.push_back(s->name());
    }
    boxes_.push_back(shown);
    if (whileBoxOpen) {
        whileBoxOpen(shown);
    }
}

void ScriptedHost::closeProgram() {
    for (platform::Screen* s : windows_) {
        s->shown = false;
    }
}

}  // namespace scripted
