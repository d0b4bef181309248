/*
 * Remembers, for each element, the look that decides its pixels and the rectangle it paints.
 * takeChanges compares every element's present look with the stored one and returns the old and
 * new rectangles of those that differ.
 */
#include "platform/qt/PaintRecord.h"

#include "platform/qt/Painting.h"

namespace platform {

PaintRecord::PaintRecord(const Screen& screen, double twipsPerPixel, const QPaintDevice& device)
    : twipsPerPixel_(twipsPerPixel), device_(device) {
    takeChanges(screen);
}

PaintRecord::Look PaintRecord::lookOf(const Element& e) {
    if (!e.Visible || e.kind == ElementKind::TextBox) {
        return {};
    }
    return {true,        e.kind,        e.Left,    e.Top,      e.Width,     e.Height, e.shape,
            e.FillColor, e.BorderColor, e.Caption, e.FontSize, e.ForeColor, e.picture};
}

QRegion PaintRecord::takeChanges(const Screen& screen) {
    const auto& elements = screen.elements();
    // New slots start with a hidden look, so an element that first appears visible counts as
    // changed.
    looks_.resize(elements.size());
    bounds_.resize(elements.size());
    QRegion changed;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Look look = lookOf(elements[i]);
        if (look == looks_[i]) {
            continue;
        }
        const QRect bounds = paintedBounds(elements[i], twipsPerPixel_, device_);
        // Old bounds are added too, so pixels an element has moved off or stopped covering are
        // repainted.
        changed += bounds_[i];
        changed += bounds;
        looks_[i] = std::move(look);
        bounds_[i] = bounds;
    }
    return changed;
}

}  // namespace platform
