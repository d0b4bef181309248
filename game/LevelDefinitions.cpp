/*
 * Holds the five levels' constant values in one table indexed by LevelId. It derives from that
 * table the level before a given one and the text of a level's win box. Levels chain through next:
 * Level1 to Level2 to Level3 to Level4, while LevelBasic and Level4 lead nowhere. Places are in
 * twips from the client area's top-left, and each chain end carries the snake on from where
 * startPlace leaves Snake(35) at 5280, 3960.
 */
#include <stdexcept>
#include <string>

#include "game/LevelDefinition.h"

namespace game {

namespace {

// The head straight above its neck, at the top of the right column.
constexpr ChainEnd BasicChainEnd{{{5520, 3960},
                                  {5520, 3720},
                                  {5520, 3480},
                                  {5520, 3240},
                                  {5520, 3000},
                                  {5520, 2760},
                                  {5520, 2520},
                                  {5520, 2280},
                                  {5520, 2040},
                                  {5520, 1800}}};

// Up the column left of the right wall, then left, the neck right of the head.
constexpr ChainEnd Level1ChainEnd{{{5280, 3720},
                                   {5280, 3480},
                                   {5280, 3240},
                                   {5040, 3240},
                                   {4800, 3240},
                                   {4560, 3240},
                                   {4320, 3240},
                                   {4080, 3240},
                                   {3840, 3240},
                                   {3600, 3240}}};

// Up the right column, then left along the row at 2760, the neck right of the head.
constexpr ChainEnd LaterChainEnd{{{5520, 3960},
                                  {5520, 3720},
                                  {5520, 3480},
                                  {5520, 3240},
                                  {5520, 3000},
                                  {5520, 2760},
                                  {5280, 2760},
                                  {5040, 2760},
                                  {4800, 2760},
                                  {4560, 2760}}};

// Boxes are left, top, width, height. Those at left 4320 and width 1575 end at 5895, the field's
// right edge, and those at top 3000 and height 1335 end at 4335, its bottom. The index only names
// the element OP4(index); buildField adds them in list order.
constexpr Obstacle Level1Obstacles[]{{1, {0, 0, 1935, 1575}},
                                     {3, {0, 3000, 1575, 1335}},
                                     {2, {4320, 3000, 1575, 1335}},
                                     {0, {4320, 0, 1575, 1335}}};
// One block near the middle, 2160 to 3735 across and 1560 to 2895 down, and one in the top-left
// corner.
constexpr Obstacle Level2Obstacles[]{{0, {2160, 1560, 1575, 1335}}, {1, {0, 0, 1575, 1335}}};
// A single block over the field's top-left, out to 3735 across and 2535 down.
constexpr Obstacle Level3Obstacles[]{{0, {0, 0, 3735, 2535}}};
// One block hangs from the top edge, one runs from 2640 down to 4575, below the field, and a flat
// one 855 high sits in the top-left corner.
constexpr Obstacle Level4Obstacles[]{
    {0, {1920, 0, 2295, 1575}}, {1, {1920, 2640, 2535, 1935}}, {2, {0, 0, 2055, 855}}};

// The platform's default outline colour of a shape.
constexpr platform::Colour DefaultBorder = 0x000000;

// Entries must stay in LevelId order, since definitionOf picks one by the enum's value. Level1
// alone is 4335 high, its bottom wall at 4200 ending at 4335; the others are 4455 high with the
// wall at 4320. From Level2 on, the right wall starts 120 down, so its 4335 height reaches 4455.
// LevelBasic alone skips the wall-colour tests in AddBounus.
const LevelDefinition Definitions[]{
    {.id = LevelId::LevelBasic,
     .name = "LevelBasic",
     .caption = "Brellmoor Basic Snake",
     .clientHeight = 4455,
     .backgroundFill = 0x404040,
     .backgroundBorder = DefaultBorder,
     .bottomWallTop = 4320,
     .rightWallTop = 0,
     .chainEnd = &BasicChainEnd,
     .bonus = {3240, 1800},
     .obstacles = {},
     .info = std::nullopt,
     .nextLevelPlace = std::nullopt,
     .nextLevelWidth = 0,
     .greeting = "Get Ready To Play. Get 42 To Win",
     .resetsMoveXAndTimePlayed = false,
     .target = 42,
     .link = LinkShown::Never,
     .next = std::nullopt,
     .finalWinText = "You Win",
     .password = "",
     .lowSegmentsInFront = false,
     .testsWallColor = false},
    {.id = LevelId::Level1,
     .name = "Level1",
     .caption = "Brellmoor Quorvane Level1",
     .clientHeight = 4335,
     .backgroundFill = 0x00FF00,
     .backgroundBorder = DefaultBorder,
     .bottomWallTop = 4200,
     .rightWallTop = 0,
     .chainEnd = &Level1ChainEnd,
     .bonus = {3240, 1800},
     .obstacles = Level1Obstacles,
     .info = Point{6120, 3480},
     .nextLevelPlace = Point{6120, 2760},
     .nextLevelWidth = 2775,
     .greeting = "Level1. Get Ready To Play. Get 30 To Win",
     .resetsMoveXAndTimePlayed = false,
     .target = 30,
     .link = LinkShown::BeforeWinBox,
     .next = NextLevel{LevelId::Level2, 2},
     .finalWinText = "",
     .password = "",
     .lowSegmentsInFront = true,
     .testsWallColor = true},
    {.id = LevelId::Level2,
     .name = "Level2",
     .caption = "Brellmoor Quorvane Level2",
     .clientHeight = 4455,
     .backgroundFill = 0xFF80FF,
     .backgroundBorder = 0x000000,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .chainEnd = &LaterChainEnd,
     .bonus = {2880, 720},
     .obstacles = Level2Obstacles,
     .info = Point{6120, 3480},
     .nextLevelPlace = Point{6120, 2760},
     .nextLevelWidth = 2655,
     .greeting = "Level2. Get Ready To Play. Get 60 To Win",
     .resetsMoveXAndTimePlayed = true,
     .target = 60,
     .link = LinkShown::AfterWinBox,
     .next = NextLevel{LevelId::Level3, 3},
     .finalWinText = "",
     .password = "CLOUD",
     .lowSegmentsInFront = false,
     .testsWallColor = true},
    {.id = LevelId::Level3,
     .name = "Level3",
     .caption = "Brellmoor Quorvane Level3",
     .clientHeight = 4455,
     .backgroundFill = 0x000040,
     .backgroundBorder = DefaultBorder,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .chainEnd = &LaterChainEnd,
     .bonus = {4560, 480},
     .obstacles = Level3Obstacles,
     .info = Point{6120, 3480},
     .nextLevelPlace = Point{6120, 2880},
     .nextLevelWidth = 2655,
     .greeting = "Level3. Get Ready To Play. Get 90 To Win",
     .resetsMoveXAndTimePlayed = true,
     .target = 90,
     .link = LinkShown::AfterWinBox,
     .next = NextLevel{LevelId::Level4, 4},
     .finalWinText = "",
     .password = "OWL",
     .lowSegmentsInFront = false,
     .testsWallColor = true},
    {.id = LevelId::Level4,
     .name = "Level4",
     .caption = "Brellmoor Quorvane Level4",
     .clientHeight = 4455,
     .backgroundFill = 0x400000,
     .backgroundBorder = DefaultBorder,
     .bottomWallTop = 4320,
     .rightWallTop = 120,
     .chainEnd = &LaterChainEnd,
     .bonus = {4440, 360},
     .obstacles = Level4Obstacles,
     .info = Point{6120, 2760},
     .nextLevelPlace = std::nullopt,
     .nextLevelWidth = 0,
     .greeting = "Level4. Get Ready To Play. Get 120 To Win",
     .resetsMoveXAndTimePlayed = true,
     .target = 120,
     .link = LinkShown::Never,
     .next = std::nullopt,
     .finalWinText = "You Beat The Game!!!",
     .password = "HUSK",
     .lowSegmentsInFront = false,
     .testsWallColor = true},
};

}  // namespace

// Indexes the table directly by the enum's value, 0 for LevelBasic to 4 for Level4.
const LevelDefinition& definitionOf(LevelId id) {
    return Definitions[static_cast<int>(id)];
}

// Scans for the level whose next names this one; Level3 gives Level2. No next names LevelBasic or
// Level1, so both end in the throw below.
LevelId previousLevel(LevelId id) {
    for (const LevelDefinition& level : Definitions) {
        if (level.next && level.next->id == id) {
            return level.id;
        }
    }
    throw std::invalid_argument("no level leads to " + std::string(definitionOf(id).name));
}

// A level with no next shows its own final text: "You Win" for LevelBasic, "You Beat The Game!!!"
// for Level4.
std::string winText(const LevelDefinition& level) {
    if (!level.next) {
        return std::string(level.finalWinText);
    }
    // Otherwise names the next level's number and that level's password; Level1 gives "Next Level
    // Unlocked!!! Level-2 Password is CLOUD".
    return "Next Level Unlocked!!! Level-" + std::to_string(level.next->number) + " Password is " +
           std::string(definitionOf(level.next->id).password);
}

}  // namespace game
