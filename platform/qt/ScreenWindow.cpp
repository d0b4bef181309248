/*
 * Connects one screen of the model to a Qt window. The constructor sizes the window from twips and
 * creates a QLineEdit for each text box and a QTimer for each screen timer. Keys, clicks, ticks
 * and the close button become handlers passed to services_.run, after which the host brings every
 * window up to date through syncFromModel. syncFromModel copies intervals, text and geometry from
 * the model and repaints only what PaintRecord reports as changed. Typed text goes the other way
 * at once, written into the element by textChanged. Centred windows are placed twice: first using
 * the frame that other windows have, then again in moveEvent once this window's own frame is
 * known.
 */
#include "platform/qt/ScreenWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/qt/KeyCodes.h"
#include "platform/qt/Painting.h"

namespace platform {

ScreenWindow::ScreenWindow(Screen& screen, Services services)
    : screen_(screen),
      services_(std::move(services)),
      twipsPerPixel_(twipsPerPixelAt(logicalDpiX())),
      painted_(screen, twipsPerPixel_, *this),
      awaitingFrame_(screen.placement() == Placement::Centred) {
    // The title bar gets a system menu and minimise and close buttons, but no maximise button, as
    // the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(screen.caption()));
    setFixedSize(clientPixelSize(screen, twipsPerPixel_));
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (awaitingFrame_) {
        // Centred before the first show with no frame assumed; present centres the window again.
        centreOnScreen({});
    }

    // Text boxes are created in element order, so the first one gets the focus.
    for (ElementId id = 0; id < screen.elements().size(); ++id) {
        if (screen[id].kind == ElementKind::TextBox) {
            addTextBox(id);
        }
    }
    for (std::size_t i = 0; i < screen.timers().size(); ++i) {
        // The window is the timer's parent and so deletes it. A precise timer keeps millisecond
        // intervals close.
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, i] { tick(i); });
        timers_.push_back(timer);
        // A timer whose interval is zero or less is created stopped; syncFromModel starts it once
        // the model gives it an interval.
        if (screen.timers()[i].Interval > 0) {
            timer->start(screen.timers()[i].Interval);
        }
    }
}

void ScreenWindow::addTextBox(ElementId id) {
    const Element& element = screen_[id];
    auto* edit = new QLineEdit(QString::fromStdString(element.Text), this);
    // The box opens showing the start of its text, the caret before it.
    edit->setCursorPosition(0);
    edit->setGeometry(pixelRect(element.box(), twipsPerPixel_));
    edit->setVisible(element.Visible);
    edit->installEventFilter(this);
    // Typing writes straight into the model without running a handler. setText from syncFromModel
    // also fires this signal and writes back the same text.
    connect(edit, &QLineEdit::textChanged, this,
            [this, id](const QString& text) { screen_[id].Text = text.toStdString(); });
    if (textBoxes_.empty()) {
        edit->setFocus();
    }
    textBoxes_.emplace_back(id, edit);
}

void ScreenWindow::present() {
    // Placed with the frame that the program's other windows have, the window opens where it
    // belongs and need not jump once the window manager has framed it.
    if (awaitingFrame_) {
        centreOnScreen(services_.framesSoFar());
    }
    show();
    raise();
    activateWindow();
    if (!textBoxes_.empty()) {
        textBoxes_.front().second->setFocus();
    }
}

bool ScreenWindow::framed() const {
    // Before the window manager frames the window, its frame and client geometry are the same.
    return frameGeometry() != geometry();
}

QMargins ScreenWindow::frame() const {
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void ScreenWindow::centreOnScreen(QMargins assumedFrame) {
    const QRect available = QWidget::screen()->availableGeometry();
    const QSize outer = size().grownBy(assumedFrame);
    // Worked through: an available area of 1920x1040 and a 640x480 window with a 30-pixel top
    // frame give an outer size of 640x510 and a top left of (640, 265).
    const QPoint topLeft = available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                        (available.height() - outer.height()) / 2);
    // A top-level window's position is that of its frame.
    if (pos() != topLeft) {
        move(topLeft);
    }
}

void ScreenWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // This runs once. awaitingFrame_ is cleared first, so the move made by centreOnScreen does not
    // start it again.
    if (awaitingFrame_ && isVisible() && framed()) {
        awaitingFrame_ = false;
        centreOnScreen(frame());
    }
}

void ScreenWindow::syncFromModel() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const int interval = screen_.timers()[i].Interval;
        QTimer* timer = timers_[i];
        // Held ticks stop the timer rather than pause it, so after the box closes it restarts with
        // a full interval.
        if (interval <= 0 || services_.ticksHeld()) {
            timer->stop();
        } else if (!timer->isActive() || timer->interval() != interval) {
            timer->start(interval);
        }
    }
    for (const auto& [id, edit] : textBoxes_) {
        const Element& element = screen_[id];
        const QString text = QString::fromStdString(element.Text);
        // The text is compared first because setText would reset the cursor and selection of an
        // unchanged box.
        if (edit->text() != text) {
            edit->setText(text);
        }
        edit->setGeometry(pixelRect(element.box(), twipsPerPixel_));
        edit->setVisible(element.Visible);
    }
    // Repaints only the old and new pixels of elements whose look changed; text boxes repaint
    // themselves as widgets.
    update(painted_.takeChanges(screen_));
}

void ScreenWindow::stopTimers() {
    for (QTimer* timer : timers_) {
        timer->stop();
    }
}

void ScreenWindow::tick(std::size_t i) {
    // A modal box holds every tick of every screen; a held tick is dropped.
    if (services_.ticksHeld()) {
        return;
    }
    Timer& timer = screen_.timers()[i];
    // A timeout that arrives after a handler has set the interval to zero or less stops the timer.
    if (timer.Interval <= 0) {
        timers_[i]->stop();
        return;
    }
    if (timer.onTick) {
        services_.run(timer.onTick);
    }
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The region Qt asks for, together with the bounds recorded at the last sync, decides which
    // elements are drawn.
    paintScreen(painter, screen_, twipsPerPixel_, event->region(), painted_.bounds());
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const auto code = virtualKeyCode(event->key(), event->modifiers(), event->nativeScanCode());
    // Keys with no code, or a screen with no key handler, get QWidget's default handling.
    if (!code || !screen_.onKeyDown) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::int16_t shift = shiftState(event->modifiers());
    services_.run([this, key = *code, shift] { screen_.onKeyDown(key, shift); });
}

std::optional<ElementId> ScreenWindow::clickTargetAt(QPointF position) const {
    // The twips at the centre of the pixel under the pointer, as the painting uses them.
    const Element* target = screen_.clickTarget(
        pixelCentre(static_cast<int>(std::floor(position.x())), twipsPerPixel_),
        pixelCentre(static_cast<int>(std::floor(position.y())), twipsPerPixel_));
    if (!target) {
        return std::nullopt;
    }
    // clickTarget returns an element of screen_.elements(), so its offset from the array's start
    // is its id.
    return static_cast<ElementId>(target - screen_.elements().data());
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Records the element under the press, or nothing over the back colour.
    pressed_ = clickTargetAt(event->position());
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A click is a press and a release on the same element.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    // A press over nothing, or a release over a different element, makes no click; pressed_ is
    // cleared either way.
    if (!pressed || clickTargetAt(event->position()) != pressed) {
        return;
    }
    if (const Element& target = screen_[*pressed]; target.onClick) {
        services_.run(target.onClick);
    }
}

void ScreenWindow::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double-click makes no second click.
    pressed_.reset();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // Closing unloads the screen; if that ends the program, the host closes every window.
    event->ignore();
    // Unloading runs as a handler, so the host's usual handling and window update follow it.
    services_.run([this] { services_.unload(screen_); });
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    // A left press on a text box runs its click handler at once, not on release as for painted
    // elements. The event still reaches the edit, which takes focus and places the caret.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto box = std::find_if(textBoxes_.begin(), textBoxes_.end(),
                                      [&](const auto& entry) { return entry.second == watched; });
        if (box != textBoxes_.end() && screen_[box->first].onClick) {
            services_.run(screen_[box->first].onClick);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
