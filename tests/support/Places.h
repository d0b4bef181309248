#pragma once

#include <ostream>
#include <string>

#include "game/LevelDefinition.h"
#include "platform/Screen.h"
#include "tests/support/ScriptedHost.h"

namespace scripted {

// A place in twips, as the game stores an element's top-left corner.
struct Place {
    float Left = 0;
    float Top = 0;
    bool operator==(const Place&) const = default;
    Place operator+(const Place& other) const { return {Left + other.Left, Top + other.Top}; }
};

inline Place operator*(int times, const Place& step) {
    return {static_cast<float>(times) * step.Left, static_cast<float>(times) * step.Top};
}

inline std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "{" << p.Left << ", " << p.Top << "}";
}

inline Place placeOf(const platform::Element& e) {
    return {e.Left, e.Top};
}

// A place and a size in twips, as the game stores an element's box.
struct Rect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const Rect&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "{" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << "}";
}

inline Rect rectOf(const platform::Element& e) {
    return {e.Left, e.Top, e.Width, e.Height};
}

// Random numbers that make the next placed bonus land here: it goes to
// floor(r1 * 4520) + 220, floor(r2 * 2960) + 320.
inline void queueBonusPlace(ScriptedHost& host, Place place) {
    host.queueRandom({(place.Left - 220 + 0.5f) / 4520.0f, (place.Top - 320 + 0.5f) / 2960.0f});
}

inline std::string levelName(game::LevelId id) {
    return std::string(game::definitionOf(id).name);
}

}  // namespace scripted
