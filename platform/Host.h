#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Screen.h"

namespace platform {

// Thrown by the end of the program; hosts catch it where they run a handler.
struct ProgramEnded {};

enum class IconStyle : std::int16_t { None = 0, Error = 16, Exclamation = 48, Information = 64 };

// The title of a message box given none of its own.
inline constexpr std::string_view ApplicationTitle = "BrellmoorQuorvane";

struct MessageBox {
    std::string text;
    IconStyle icon = IconStyle::None;
    std::string title;
};

// What only a real windowing platform can give: windows, modal boxes, the time of day, the end
// of the program. The screen operations themselves are shared by every host.
class Host {
  public:
    virtual ~Host() = default;

    // Builds the screen's window hidden with its timers running, then runs its load handler.
    void load(Screen& screen);
    // Makes the window appear and take the keyboard.
    void show(Screen& screen);
    void hide(Screen& screen);
    // Runs the screen's unload handler, which in this game ends the program.
    void unload(Screen& screen);

    // A modal box with one OK button; returns when it is closed. No title gives the
    // application's.
    void messageBox(std::string_view text, IconStyle icon, std::string_view title = {});
    bool boxOpen() const { return openBoxes_ > 0; }

    // Ends the program at once: never returns, and no further handler runs.
    [[noreturn]] void endProgram();
    bool programEnded() const { return ended_; }

    // The next number in [0, 1).
    virtual float nextRandom() = 0;
    virtual void randomize(float seed) = 0;
    virtual float secondsSinceMidnight() = 0;

  protected:
    // Runs a handler as the event loop does; returns false once the program has ended.
    bool dispatch(const std::function<void()>& handler);

    virtual void openWindow(Screen& screen) = 0;
    virtual void showWindow(Screen& screen) = 0;
    virtual void hideWindow(Screen& screen) = 0;
    // Blocks until the player closes the box.
    virtual void showMessageBox(const MessageBox& box) = 0;
    // Called once when the program ends: close every window, leave the event loop.
    virtual void closeProgram() = 0;

  private:
    int openBoxes_ = 0;
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace platform
