#pragma once

#include <QRect>
#include <QRegion>

#include <string>
#include <vector>

#include "platform/Screen.h"

class QPaintDevice;

namespace platform {

// What a window last asked to be painted of each element of its screen, so that a change of the
// model repaints only the pixels it can reach.
class PaintRecord {
  public:
    // Records the screen as it is now, painted on device.
    PaintRecord(const Screen& screen, double twipsPerPixel, const QPaintDevice& device);

    // The old and the new pixels of every element whose painting has changed since the last
    // record; records the screen as it is now.
    QRegion takeChanges(const Screen& screen);

    // What each element paints as last recorded, in the screen's order.
    const std::vector<QRect>& bounds() const { return bounds_; }

  private:
    // What decides an element's pixels; all hidden elements look alike.
    struct Look {
        bool visible = false;
        ElementKind kind = ElementKind::Shape;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        ShapeKind shape = ShapeKind::Rectangle;
        Colour fill = 0;
        Colour border = 0;
        std::string caption;
        float fontSize = 0;
        Colour fore = 0;
        std::string picture;

        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const Element& element);

    double twipsPerPixel_;
    const QPaintDevice& device_;
    std::vector<Look> looks_;
    std::vector<QRect> bounds_;
};

}  // namespace platform
