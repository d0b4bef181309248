/*
 * Computes the outline of a rectangle or rounded rectangle row by row, which covers and
 * paintedColour test points against.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

float cornerRadius(const Box& box) {
    return std::min(box.Width, box.Height) / 4.0f;
}

std::optional<Span> rowSpan(const Box& box, ShapeKind kind, float y) {
    if (y < box.Top || y >= box.Top + box.Height || box.Width <= 0) {
        return std::nullopt;
    }
    float inset = 0;
    if (kind == ShapeKind::RoundedRectangle) {
        const float r = cornerRadius(box);
        float depth = 0;  // how far the row lies inside a corner band
        if (y < box.Top + r) {
            depth = box.Top + r - y;
        } else if (y > box.Top + box.Height - r) {
            depth = y - (box.Top + box.Height - r);
        }
        if (depth > 0) {
            // Each corner is a quarter circle of radius r, so a row lying d into the band loses r
            // minus sqrt(r² − d²) at each end; for r = 50 and d = 40 that is 50 − 30 = 20.
            inset = r - std::sqrt(std::max(0.0f, r * r - depth * depth));
        }
    }
    const Span span{box.Left + inset, box.Left + box.Width - inset};
    if (span.from >= span.to) {
        return std::nullopt;
    }
    return span;
}

bool covers(const Box& box, ShapeKind kind, float x, float y) {
    if (x < box.Left || x >= box.Left + box.Width) {
        return false;
    }
    const auto span = rowSpan(box, kind, y);
    return span && x >= span->from && x < span->to;
}

// An outline wider than half the box gives a negative width and height, so covers is false at
// every point of the result.
Box insetBy(const Box& b, float width) {
    return {b.Left + width, b.Top + width, b.Width - 2 * width, b.Height - 2 * width};
}

}  // namespace platform
