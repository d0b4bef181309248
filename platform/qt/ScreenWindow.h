#pragma once

#include <QMargins>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Screen.h"
#include "platform/qt/PaintRecord.h"

class QLineEdit;
class QTimer;

namespace platform {

// The top-level window of one screen: paints the model, turns input and timer events into the
// screen's handlers, and follows the model after each handler.
class ScreenWindow : public QWidget {
    Q_OBJECT

  public:
    // What the window needs of its host.
    struct Services {
        // Runs a handler the way the host runs every handler, then brings all windows up to date.
        std::function<void(const std::function<void()>&)> run;
        // Whether ticks are held (a modal box is open).
        std::function<bool()> ticksHeld;
        std::function<void(Screen&)> unload;
        // The frame the window manager gives the program's windows, as far as one is known.
        std::function<QMargins()> framesSoFar;
    };

    // Builds the window hidden, sized from twips at this display's logical DPI, timers running.
    ScreenWindow(Screen& screen, Services services);

    Screen& screen() const { return screen_; }
    double twipsPerPixel() const { return twipsPerPixel_; }

    // Shows the window, brings it to the front and gives the keyboard to its text box if any.
    void present();
    // Whether the window manager has put its frame around the window, and that frame.
    bool framed() const;
    QMargins frame() const;
    // Timers, text boxes and the picture as the model now says. While a box is open every timer
    // stands still, so that nothing wakes the program.
    void syncFromModel();
    void stopTimers();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addTextBox(ElementId id);
    // Places the whole window, this frame around it included, in the middle of the screen's
    // available area.
    void centreOnScreen(QMargins assumedFrame);
    void tick(std::size_t timer);
    std::optional<ElementId> clickTargetAt(QPointF position) const;

    Screen& screen_;
    Services services_;
    double twipsPerPixel_;
    PaintRecord painted_;
    std::vector<QTimer*> timers_;  // in the order of the screen's timers
    std::vector<std::pair<ElementId, QLineEdit*>> textBoxes_;
    std::optional<ElementId> pressed_;
    // Centred windows are placed again once the window manager's frame is known.
    bool awaitingFrame_;
};

}  // namespace platform
