#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace platform {

enum class ElementKind { Shape, Label, Image, TextBox };

// Width of a shape's outline: one pixel at 96 DPI.
constexpr float BorderWidth = 15;

// One drawn element of a screen. Which fields matter depends on the kind.
struct Element {
    std::string name;
    ElementKind kind = ElementKind::Shape;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;

    // Shape
    ShapeKind shape = ShapeKind::Rectangle;
    Colour FillColor = 0;
    Colour BorderColor = 0;

    // Label: transparent, Arial bold italic underlined
    std::string Caption;
    float FontSize = 0;
    Colour ForeColor = 0;

    // Image: a picture of the program's own, stretched into the box
    std::string picture;

    // Text box: the only kind that takes the keyboard focus
    std::string Text;

    std::function<void()> onClick;

    Box box() const { return {Left, Top, Width, Height}; }
};

struct Timer {
    std::string name;
    int Interval = 0;  // milliseconds; 0 stops the timer
    std::function<void()> onTick;
};

enum class Placement { Centred, ChosenByWindowManager };

using ElementId = std::size_t;

// A top-level window and its elements, held front to back: the first element is drawn in front.
class Screen {
  public:
    Screen(std::string name, std::string caption, int clientWidth, int clientHeight,
           Colour backColour, Placement placement);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    Colour backColour() const { return backColour_; }
    Placement placement() const { return placement_; }

    // Adds an element behind all elements added before it.
    ElementId add(Element element);
    Element& operator[](ElementId id) { return elements_[id]; }
    const Element& operator[](ElementId id) const { return elements_[id]; }
    const std::vector<Element>& elements() const { return elements_; }
    std::vector<Element>& elements() { return elements_; }
    // Throws std::out_of_range for an unknown name.
    Element& element(std::string_view name);
    const Element& element(std::string_view name) const;

    Timer& addTimer(std::string name, int interval, std::function<void()> onTick);
    std::vector<Timer>& timers() { return timers_; }
    const std::vector<Timer>& timers() const { return timers_; }
    Timer& timer(std::string_view name);

    // The colour shown at a twip point of the client area: the front-most visible element that
    // paints there, else the back colour. Labels are transparent but for their letters, which
    // no game test reads, so the read-back sees through them.
    Colour colourAt(float x, float y) const;

    // The label or text box that a click at this point goes to, front-most first; null if none.
    Element* clickTarget(float x, float y);

    bool loaded = false;
    bool shown = false;

    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void(std::int16_t keyCode, std::int16_t shift)> onKeyDown;

  private:
    std::string name_;
    std::string caption_;
    int clientWidth_;
    int clientHeight_;
    Colour backColour_;
    Placement placement_;
    std::vector<Element> elements_;
    std::vector<Timer> timers_;
};

// The colour an element paints at a point, if it paints there.
std::optional<Colour> paintedColour(const Element& element, float x, float y);

}  // namespace platform
