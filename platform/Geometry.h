#pragma once

#include <optional>

namespace platform {

// Twips: 1/1440 inch. Places and sizes of elements are held in single precision.
constexpr int TwipsPerInch = 1440;

struct Box {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

enum class ShapeKind { Rectangle, RoundedRectangle };

// The part [from, to) of one row that a shape covers.
struct Span {
    float from = 0;
    float to = 0;
};

// Corner radius of a rounded rectangle: a quarter of its shorter side.
float cornerRadius(const Box& box);

// The one outline that both the painter and the colour read-back use. A shape covers the
// half-open box [Left, Left + Width) x [Top, Top + Height), less its rounded corners.
std::optional<Span> rowSpan(const Box& box, ShapeKind kind, float y);

bool covers(const Box& box, ShapeKind kind, float x, float y);

// The box inside an outline of the given width: where a shape shows its fill colour.
Box insetBy(const Box& box, float width);

}  // namespace platform
