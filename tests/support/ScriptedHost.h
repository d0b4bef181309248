#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"
#include "platform/StandardRandom.h"

namespace scripted {

// A box as the player saw it, with the screens that were on display while it was open.
struct ShownBox {
    platform::MessageBox box;
    std::vector<std::string> shownScreens;
};

// A host with a virtual clock for tests and benchmarks. Boxes are recorded and answered at
// once; keys, clicks and closes reach a screen only where a real desktop would let them.
class ScriptedHost : public platform::Host {
  public:
    // Runs a handler as the event loop would, e.g. the program's start.
    void run(const std::function<void()>& handler) { dispatch(handler); }

    // Moves the virtual clock on, firing every timer tick that falls due, in time order.
    void advance(std::int64_t milliseconds);
    std::int64_t now() const { return now_; }

    // Each returns whether the platform delivered the input.
    bool key(std::int16_t keyCode, std::int16_t shift = 0);
    bool click(platform::Screen& screen, std::string_view element);
    bool clickAt(platform::Screen& screen, float x, float y);
    bool close(platform::Screen& screen);
    // Types into the text box of the active screen.
    bool type(std::string_view text);

    // The screen that has the keyboard: the one shown last that still shows.
    platform::Screen* activeScreen() const;
    std::vector<platform::Screen*> shownScreens() const;
    const std::vector<platform::Screen*>& windows() const { return windows_; }

    const std::vector<ShownBox>& boxes() const { return boxes_; }
    // Runs while a box is open, before it is answered.
    std::function<void(const ShownBox&)> whileBoxOpen;

    // Numbers that nextRandom gives before it falls back to a seeded generator.
    void queueRandom(std::initializer_list<float> numbers);
    const std::vector<float>& seeds() const { return seeds_; }
    float timeOfDay = 0;  // seconds since midnight when the virtual clock reads 0

    float nextRandom() override;
    void randomize(float seed) override;
    float secondsSinceMidnight() override;

  protected:
    void openWindow(platform::Screen& screen) override;
    void showWindow(platform::Screen& screen) override;
    void hideWindow(platform::Screen& screen) override;
    void showMessageBox(const platform::MessageBox& box) override;
    void closeProgram() override;

  private:
    struct Schedule {
        platform::Screen* screen;
        std::size_t timer;
        std::int64_t due;
    };

    bool acceptsInput(const platform::Screen& screen) const;
    std::optional<std::size_t> nextDue(std::int64_t until) const;

    std::int64_t now_ = 0;
    std::vector<platform::Screen*> windows_;
    std::vector<platform::Screen*> shownOrder_;
    std::vector<Schedule> schedules_;
    std::vector<ShownBox> boxes_;
    std::deque<float> randoms_;
    std::vector<float> seeds_;
    platform::StandardRandom fallback_;
};

}  // namespace scripted
