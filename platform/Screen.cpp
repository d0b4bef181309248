/*
 * Models what a screen paints and where clicks land, without drawing anything: elements sit in add
 * order, front-most first, and both colourAt and clickTarget walk them from the front and stop at
 * the first hit. Elements and timers are found by index or by name.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Stand-ins for what the model does not know pixel by pixel: the logo's ground is black,
// a text box is white. Neither lies where the game samples colours.
constexpr Colour PictureGround = 0x000000;
constexpr Colour TextBoxGround = 0xFFFFFF;

// Half-open, like the shapes' outline: a point on the right or bottom edge lies outside.
bool inBox(const Element& e, float x, float y) {
    return x >= e.Left && x < e.Left + e.Width && y >= e.Top && y < e.Top + e.Height;
}

}  // namespace

std::optional<Colour> paintedColour(const Element& e, float x, float y) {
    if (!e.Visible || !inBox(e, x, y)) {
        return std::nullopt;
    }
    switch (e.kind) {
        case ElementKind::Shape:
            if (!covers(e.box(), e.shape, x, y)) {
                return std::nullopt;
            }
            // The border is a band BorderWidth twips wide just inside the shape; when the two
            // colours match, the inner test is skipped because either answer gives the same
            // colour.
            if (e.FillColor != e.BorderColor &&
                !covers(insetBy(e.box(), BorderWidth), e.shape, x, y)) {
                return e.BorderColor;
            }
            return e.FillColor;
        case ElementKind::Label:
            return std::nullopt;
        case ElementKind::Image:
            return PictureGround;
        case ElementKind::TextBox:
            return TextBoxGround;
    }
    return std::nullopt;
}

Screen::Screen(std::string name, std::string caption, int clientWidth, int clientHeight,
               Colour backColour, Placement placement)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      backColour_(backColour),
      placement_(placement) {}

ElementId Screen::add(Element element) {
    elements_.push_back(std::move(element));
    // The id is the element's index; a later add may reallocate the vector, so keep ids rather
    // than references across adds.
    return elements_.size() - 1;
}

Element& Screen::element(std::string_view name) {
    // With two elements of one name, the front-most is returned.
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [&](const Element& e) { return e.name == name; });
    if (it == elements_.end()) {
        throw std::out_of_range("no element " + std::string(name) + " on " + name_);
    }
    return *it;
}

const Element& Screen::element(std::string_view name) const {
    return const_cast<Screen*>(this)->element(name);
}

Timer& Screen::addTimer(std::string name, int interval, std::function<void()> onTick) {
    timers_.push_back({std::move(name), interval, std::move(onTick)});
    // This reference can be invalidated by a later addTimer.
    return timers_.back();
}

Timer& Screen::timer(std::string_view name) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.name == name; });
    if (it == timers_.end()) {
        throw std::out_of_range("no timer " + std::string(name) + " on " + name_);
    }
    return *it;
}

Colour Screen::colourAt(float x, float y) const {
    for (const Element& e : elements_) {
        if (auto colour = paintedColour(e, x, y)) {
            return *colour;
        }
    }
    return backColour_;
}

Element* Screen::clickTarget(float x, float y) {
    for (Element& e : elements_) {
        // Shapes and pictures never take a click and do not block one, so a label behind a shape
        // still gets it.
        if ((e.kind == ElementKind::Label || e.kind == ElementKind::TextBox) && e.Visible &&
            inBox(e, x, y)) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace platform
