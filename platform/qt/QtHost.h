#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Host.h"
#include "platform/StandardRandom.h"

class QMargins;
class QWidget;

namespace platform {

class ScreenWindow;

// The real host: one Qt top-level window per screen, Qt's event loop and QMessageBox.
class QtHost : public Host {
  public:
    // A QApplication must already exist.
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Runs start as a handler, then the event loop until the program ends. Returns 0.
    int run(const std::function<void()>& start);

    // The window of a loaded screen; null before it is loaded.
    QWidget* window(const Screen& screen) const;

    float nextRandom() override;
    void randomize(float seed) override;
    float secondsSinceMidnight() override;

  protected:
    void openWindow(Screen& screen) override;
    void showWindow(Screen& screen) override;
    void hideWindow(Screen& screen) override;
    void showMessageBox(const MessageBox& box) override;
    void closeProgram() override;

  private:
    void runHandler(const std::function<void()>& handler);
    void syncWindows();
    // The frame that the window manager put around a shown window of the program, if any yet.
    QMargins framesSoFar() const;
    ScreenWindow& windowOf(const Screen& screen) const;

    std::vector<std::unique_ptr<ScreenWindow>> windows_;
    StandardRandom random_;
};

}  // namespace platform
