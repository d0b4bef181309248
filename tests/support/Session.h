#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/LevelScreen.h"
#include "menu/Program.h"
#include "tests/support/ScriptedHost.h"

namespace scripted {

inline constexpr std::int16_t KeyLeft = 37;
inline constexpr std::int16_t KeyUp = 38;
inline constexpr std::int16_t KeyRight = 39;
inline constexpr std::int16_t KeyDown = 40;
inline constexpr std::int16_t KeyE = 69;
inline constexpr int TickMs = 40;

// One run of the game on the scripted host.
struct Session {
    ScriptedHost host;
    menu::Program program{host};

    // Starts the program on its start menu.
    void start() {
        host.run([&] { program.start(); });
    }

    // Opens a level the way the menu does, without the menu: load, then show.
    game::LevelScreen& openLevel(game::LevelId id) {
        host.run([&] {
            game::LevelScreen& level = program.game().load(id);
            host.show(level.screen());
        });
        return *program.game().level(id);
    }

    game::LevelScreen& level(game::LevelId id) { return *program.game().level(id); }
    // The level screens loaded so far, in level order.
    std::vector<game::LevelId> loadedLevels() {
        std::vector<game::LevelId> loaded;
        for (const game::LevelId id : game::AllLevels) {
            if (program.game().level(id)) {
                loaded.push_back(id);
            }
        }
        return loaded;
    }
    platform::Screen& menu() { return program.menu().screen(); }
    game::Module1& state() { return program.game().state(); }

    // Runs n game ticks (the clock ticks that fall due on the way run too).
    void ticks(int n) { host.advance(static_cast<std::int64_t>(n) * TickMs); }

    const platform::MessageBox& lastBox() const { return host.boxes().back().box; }
};

}  // namespace scripted
