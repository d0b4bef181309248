#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace game {

enum class LevelId { LevelBasic, Level1, Level2, Level3, Level4 };
inline constexpr std::array AllLevels{LevelId::LevelBasic, LevelId::Level1, LevelId::Level2,
                                      LevelId::Level3, LevelId::Level4};

struct Point {
    float Left = 0;
    float Top = 0;
};

struct Obstacle {
    int index;  // OP4(index)
    platform::Box box;
};

// When a won level shows its "Go To Next Level" link.
enum class LinkShown { Never, BeforeWinBox, AfterWinBox };

// The level that a won level's "Go To Next Level" opens, and the number its win box names.
struct NextLevel {
    LevelId id;
    int number;
};

// Where the snake's chain ends: Snake(36) to Snake(45), the head last.
using ChainEnd = std::array<Point, 10>;

// The constant values in which the five level screens differ.
struct LevelDefinition {
    LevelId id;
    std::string_view name;
    std::string_view caption;
    int clientHeight;
    platform::Colour backgroundFill;
    platform::Colour backgroundBorder;
    float bottomWallTop;
    float rightWallTop;
    const ChainEnd* chainEnd;
    Point bonus;
    std::span<const Obstacle> obstacles;
    std::optional<Point> info;
    std::optional<Point> nextLevelPlace;
    float nextLevelWidth;
    std::string_view greeting;
    bool resetsMoveXAndTimePlayed;
    std::int16_t target;
    LinkShown link;
    std::optional<NextLevel> next;
    // The win box's text where no next level is unlocked.
    std::string_view finalWinText;
    // The word that the start menu takes to open this level, with the score it starts from.
    std::string_view password;
    // Only the first level draws its five lowest segments in front of the labels.
    bool lowSegmentsInFront;
    bool testsWallColor;
};

const LevelDefinition& definitionOf(LevelId id);

// The level whose "Go To Next Level" leads to this one.
LevelId previousLevel(LevelId id);

// The text of the box that a win shows.
std::string winText(const LevelDefinition& level);

}  // namespace game
