/*
 * Builders that fill one Element for each kind: a shared helper sets name, kind and box, then each
 * builder sets only the fields its kind reads and leaves the rest, Visible included, at the
 * Element defaults.
 */
#include "platform/Elements.h"

#include <utility>

namespace platform {

namespace {

Element element(std::string name, ElementKind kind, Box box) {
    Element e;
    e.name = std::move(name);
    e.kind = kind;
    e.Left = box.Left;
    e.Top = box.Top;
    e.Width = box.Width;
    e.Height = box.Height;
    return e;
}

}  // namespace

// The border shows only where it differs from the fill, as a band BorderWidth wide just inside the
// box.
Element makeShape(std::string name, ShapeKind kind, Box box, Colour fill, Colour border) {
    Element e = element(std::move(name), ElementKind::Shape, box);
    e.shape = kind;
    e.FillColor = fill;
    e.BorderColor = border;
    return e;
}

Element makeSolid(std::string name, ShapeKind kind, Box box, Colour colour) {
    // With fill and border equal, paintedColour skips the outline test and reports this one colour
    // over the whole shape.
    return makeShape(std::move(name), kind, box, colour, colour);
}

Element makeLabel(std::string name, Box box, std::string caption, float fontSize,
                  Colour foreColour) {
    Element e = element(std::move(name), ElementKind::Label, box);
    e.Caption = std::move(caption);
    e.FontSize = fontSize;
    e.ForeColor = foreColour;
    return e;
}

Element makePicture(std::string name, Box box, std::string picture) {
    Element e = element(std::move(name), ElementKind::Image, box);
    e.picture = std::move(picture);
    return e;
}

Element makeTextBox(std::string name, Box box, std::string text) {
    Element e = element(std::move(name), ElementKind::TextBox, box);
    e.Text = std::move(text);
    return e;
}

}  // namespace platform
