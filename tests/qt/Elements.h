/*
 * Helpers that build test-screen elements through the platform factories: unnamed shapes, solid
 * rectangles and rounded rectangles, a hidden copy of any element, and the logo picture named
 * "Logo" that tests look up by that name.
 */
#pragma once

#include "platform/Elements.h"

// Elements of test screens, in the shapes the game uses.
namespace qttest {

// fill and border are passed separately, so a test can give a shape a border that differs from its
// fill.
inline platform::Element shape(platform::ShapeKind kind, platform::Box box, platform::Colour fill,
                               platform::Colour border) {
    return platform::makeShape("", kind, box, fill, border);
}

inline platform::Element rectangle(platform::Box box, platform::Colour colour) {
    return platform::makeSolid("", platform::ShapeKind::Rectangle, box, colour);
}

inline platform::Element rounded(platform::Box box, platform::Colour colour) {
    return platform::makeSolid("", platform::ShapeKind::RoundedRectangle, box, colour);
}

// Takes the element by value and returns the altered copy, so it wraps a factory call directly.
inline platform::Element hidden(platform::Element e) {
    e.Visible = false;
    return e;
}

inline platform::Element logo(platform::Box box) {
    return platform::makePicture("Logo", box, "logo");
}

}  // namespace qttest
