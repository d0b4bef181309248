#pragma once

#include <string>

#include "platform/Screen.h"

// Builders for the elements that screens are made of.
namespace platform {

Element makeShape(std::string name, ShapeKind kind, Box box, Colour fill, Colour border);
// A shape that shows one colour: fill and outline alike.
Element makeSolid(std::string name, ShapeKind kind, Box box, Colour colour);
Element makeLabel(std::string name, Box box, std::string caption, float fontSize,
                  Colour foreColour);
Element makePicture(std::string name, Box box, std::string picture);
Element makeTextBox(std::string name, Box box, std::string text);

}  // namespace platform
