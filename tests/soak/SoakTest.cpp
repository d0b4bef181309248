// Many seeded sessions of random player input, each from the start menu, checking after every
// event what must always hold. SOAK_SESSIONS sets how many; SOAK_SEED replays one session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/ColourKeys.h"
#include "tests/support/Session.h"

namespace {

// This caps each session. run stops sooner when the program ends or an assertion fails.
constexpr int EventsPerSession = 400;
// This is the largest float below 1. Queued random numbers are clamped to it so that none reaches
// 1.
constexpr float JustUnderOne = 0.99999994f;

int sessionCount() {
    const char* text = std::getenv("SOAK_SESSIONS");
    // Without the variable, 2000 sessions run. atoi turns non-numeric text into 0, and then no
    // sessions run.
    return text ? std::atoi(text) : 2000;
}

class SoakRun {
  public:
    explicit SoakRun(unsigned seed) : random_(seed) {
        // The seed fixes both the event stream and the clock: seed 90000 starts the time of day at
        // 3600 s.
        session_.host.timeOfDay = static_cast<float>(seed % 86400);
        session_.host.whileBoxOpen = [this](const scripted::ShownBox&) { pokeBehindBox(); };
    }

    // Plays until the program ends or the events run out; returns the number of events.
    int run() {
        session_.start();
        // The state right after the start menu opens is checked before any event.
        checkInvariants();
        int events = 0;
        while (!session_.host.programEnded() && events < EventsPerSession) {
            randomEvent();
            ++events;
            checkInvariants();
            // A failed ASSERT only returns from the helper it is in. This check stops the session
            // from piling events onto a broken state.
            if (::testing::Test::HasFatalFailure()) {
                break;
            }
        }
        return events;
    }

  private:
    // Gives a uniform number from 0 to n - 1. n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    platform::Screen& anyScreen() {
        const auto& windows = session_.host.windows();
        // Any opened window can be picked, shown or not, so input also goes to hidden screens,
        // which the host must refuse.
        return *windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))];
    }

    std::string oddText() {
        switch (below(6)) {
            case 0:
                return "";
            case 1:
                // One time in twenty the long text is 1 << 20 = 1,048,576 characters instead of
                // 300.
                return below(20) == 0 ? std::string(1 << 20, 'X') : std::string(300, 'X');
            case 2:
                return std::string("\t\n\r\x01\x7f", 5);
            case 3:
                return "\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x8d";  // é € and a snake
            case 4: {
                static const char* const words[] = {"CLOUD", "OWL", "HUSK", "cloud", " OWL"};
                return words[below(5)];
            }
            default:
                return std::string(1, static_cast<char>('A' + below(26)));
        }
    }

    void queueRandomNumbers() {
        static const float edges[] = {0.0f, JustUnderOne, 0.5f};
        for (int i = 0; i < 4; ++i) {
            // One number in three is an edge value: 0, just under 1, or a half.
            const float r = below(3) == 0 ? edges[below(3)]
                                          : std::uniform_real_distribution<float>(0, 1)(random_);
            session_.host.queueRandom({std::min(r, JustUnderOne)});
        }
    }

    // Puts the bonus two steps ahead of the head, at a place the random numbers could have
    // chosen, so that sessions grow, win and move on as well as lose.
    void feedAhead() {
        if (game::LevelScreen* level = levelInPlay()) {
            const platform::Element& head = level->snake(game::LevelScreen::Head);
            const auto& m = session_.state();
            // The clamps keep the bonus where floor(r * 4520) + 220 and floor(r * 2960) + 320 can
            // land, which is 220..4739 and 320..3279. A head at Left 4700 moving +150 gives 5000,
            // clamped to 4739.
            level->bonus().Left = std::clamp(head.Left + m.MoveX * 2.0f, 220.0f, 4739.0f);
            level->bonus().Top = std::clamp(head.Top + m.MoveY * 2.0f, 320.0f, 3279.0f);
        }
    }

    game::LevelScreen* levelInPlay() {
        platform::Screen* active = session_.host.activeScreen();
        for (game::LevelId id : game::AllLevels) {
            game::LevelScreen* level = session_.program.game().level(id);
            if (level && &level->screen() == active) {
                return level;
            }
        }
        return nullptr;
    }

    // Holds a key code and the head's step per tick in twips for that arrow.
    struct Heading {
        std::int16_t key, dx, dy;
    };
    static constexpr Heading Headings[] = {
        {37, -150, 0}, {38, 0, -150}, {39, 150, 0}, {40, 0, 150}};

    // Whether the next three steps in a heading stay in the field and off the body and walls.
    static bool safe(game::LevelScreen& level, const Heading& h) {
        const platform::Element& head = level.snake(game::LevelScreen::Head);
        // Steps one to three ahead; any place outside 120..5520 or 120..3960 fails.
        for (float step = 1; step <= 3; ++step) {
            const float left = head.Left + h.dx * step;
            const float top = head.Top + h.dy * step;
            if (left < 120 || left > 5520 || top < 120 || top > 3960) {
                return false;
            }
            // The colour is sampled at five points along the diagonal from each place. Any body or
            // wall colour fails the heading.
            for (float k : {0.0f, 30.0f, 128.0f, 225.0f, 255.0f}) {
                const platform::Colour c = level.screen().colourAt(left + k, top + k);
                if (c == game::BodyColor || c == game::WallColor) {
                    return false;
                }
            }
        }
        return true;
    }

    // An arrow key as a careful player would press it: towards open ground where there is any.
    void steer() {
        std::vector<std::int16_t> keys;
        if (game::LevelScreen* level = levelInPlay()) {
            for (const Heading& h : Headings) {
                if (safe(*level, h)) {
                    keys.push_back(h.key);
                }
            }
        }
        // When no heading is safe, or no level is in play, any arrow from 37 to 40 is pressed,
        // with a shift state of 0..7.
        const std::int16_t key =
            keys.empty() ? static_cast<std::int16_t>(37 + below(4))
                         : keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
        session_.host.key(key, static_cast<std::int16_t>(below(8)));
    }

    // Lets a few ticks pass, turning away when the heading leads into trouble.
    void play(int ticks) {
        for (int i = 0; i < ticks && !session_.host.programEnded(); ++i) {
            game::LevelScreen* level = levelInPlay();
            const auto& m = session_.state();
            // On seven ticks in eight the current heading is tested, with key 0, which safe
            // ignores. On the rest the snake runs on unchecked, so sessions can still lose.
            if (level && below(8) != 0 && !safe(*level, {0, m.MoveX, m.MoveY})) {
                steer();
            }
            session_.host.advance(scripted::TickMs);
        }
    }

    // Brings the score in play one short of the level's target, a score that play reaches, so
    // that sessions also win, move on and stand on won and hidden screens.
    void nearlyWin() {
        if (game::LevelScreen* level = levelInPlay()) {
            auto& score = session_.state().Score;
            // max keeps the score from falling, which checkInvariants asserts. With target 50, a
            // score of 12 becomes 49, and 60 stays 60.
            score = std::max(score, static_cast<std::int16_t>(level->definition().target - 1));
        }
    }

    // A click on one of the labels or boxes that the screen in front shows, as a player who
    // means to play on makes it: not on "Exit", which the random clicks still find.
    void clickWhatThePlayerSees() {
        platform::Screen* screen = session_.host.activeScreen();
        if (!screen) {
            return;
        }
        std::vector<const platform::Element*> shown;
        for (const platform::Element& e : screen->elements()) {
            // Only visible elements that have a click handler are candidates.
            if (e.Visible && e.onClick && e.name != "Exit") {
                shown.push_back(&e);
            }
        }
        if (!shown.empty()) {
            const auto& e = *shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
            session_.host.click(*screen, e.name);
        }
    }

    void randomEvent() {
        auto& host = session_.host;
        // Cases 0 to 10 each get 1 in 14. The default takes 11 to 13, so play gets 3 in 14.
        switch (below(14)) {
            case 0:
                steer();
                break;
            case 1:
                host.advance(below(120));
                break;
            case 2:
                nearlyWin();
                break;
            case 3:
                clickWhatThePlayerSees();
                break;
            case 4:
                // Any key code from 0 to 255 is sent, not only arrows.
                host.key(static_cast<std::int16_t>(below(256)),
                         static_cast<std::int16_t>(below(8)));
                break;
            case 5: {
                platform::Screen& screen = anyScreen();
                const auto& elements = screen.elements();
                host.click(
                    screen,
                    elements[static_cast<std::size_t>(below(static_cast<int>(elements.size())))]
                        .name);
                break;
            }
            case 6: {
                platform::Screen& screen = anyScreen();
                host.clickAt(screen, static_cast<float>(below(screen.clientWidth())),
                             static_cast<float>(below(screen.clientHeight())));
                break;
            }
            case 7:
                host.type(oddText());
                break;
            case 8:
                queueRandomNumbers();
                break;
            case 9:
                feedAhead();
                break;
            case 10:
                // Closing stays rare: 1/14 times 1/20 is 1 event in 280.
                if (below(20) == 0) {
                    host.close(anyScreen());
                }
                break;
            default:
                play(below(8));
                break;
        }
    }

    // Input sent while a box is open must never reach a screen.
    void pokeBehindBox() {
        // Acts on one box in four. Each call must return false, because acceptsInput refuses
        // everything while a box is open.
        if (below(4) != 0) {
            return;
        }
        auto& host = session_.host;
        platform::Screen& screen = anyScreen();
        EXPECT_FALSE(host.key(static_cast<std::int16_t>(below(256))));
        EXPECT_FALSE(host.clickAt(screen, static_cast<float>(below(screen.clientWidth())),
                                  static_cast<float>(below(screen.clientHeight()))));
        EXPECT_FALSE(host.close(screen));
    }

    void checkLevel(game::LevelScreen& level) {
        // SegmentCount serves as a marker for no segment shown yet.
        int firstShown = game::LevelScreen::SegmentCount;
        for (int i = 0; i < game::LevelScreen::SegmentCount; ++i) {
            const platform::Element& segment = level.snake(i);
            // Every segment, shown or not, sits on a 30-twip grid.
            ASSERT_EQ(std::fmod(segment.Left, 30.0f), 0.0f) << segment.name;
            ASSERT_EQ(std::fmod(segment.Top, 30.0f), 0.0f) << segment.name;
            if (segment.Visible && firstShown == game::LevelScreen::SegmentCount) {
                firstShown = i;
            }
            // After the first shown segment, every later one must show, so the shown run reaches
            // the end without gaps.
            if (i > firstShown) {
                ASSERT_TRUE(segment.Visible) << "gap in the shown run at " << segment.name;
            }
        }
        ASSERT_LE(firstShown, 42);

        platform::Screen& screen = level.screen();
        const bool won = session_.state().Score >= level.definition().target;
        // A hidden or won level must have all of its timers stopped at Interval 0.
        if (!screen.shown || won) {
            for (const platform::Timer& timer : screen.timers()) {
                ASSERT_EQ(timer.Interval, 0) << screen.name() << " " << timer.name;
            }
        }
    }

    void checkInvariants() {
        auto& host = session_.host;
        const auto& state = session_.state();
        // The score must never fall between two checks. lastScore_ starts at 0.
        ASSERT_GE(state.Score, lastScore_);
        lastScore_ = state.Score;
        ASSERT_GE(state.TimePlayed, 0);

        const auto& boxes = host.boxes();
        // A session may show at most one "Game Over" box.
        ASSERT_LE(
            std::count_if(boxes.begin(), boxes.end(),
                          [](const scripted::ShownBox& b) { return b.box.title == "Game Over"; }),
            1);
        // The box count is noted at the first check after the program ends, and every later check
        // must match it.
        if (endedAtBox_) {
            ASSERT_EQ(boxes.size(), *endedAtBox_) << "a box after the end of the program";
        } else if (host.programEnded()) {
            endedAtBox_ = boxes.size();
        }

        const auto shown = host.shownScreens();
        // At most one screen shows at a time, and if one does, it is the one with the keyboard.
        ASSERT_LE(shown.size(), 1u);
        if (!shown.empty()) {
            ASSERT_EQ(shown.front(), host.activeScreen());
        }
        // After the end, level screens are no longer checked.
        if (host.programEnded()) {
            return;
        }
        for (game::LevelId id : game::AllLevels) {
            if (game::LevelScreen* level = session_.program.game().level(id)) {
                checkLevel(*level);
            }
        }
    }

    scripted::Session session_;
    std::mt19937 random_;
    // Keeps the score seen at the previous check.
    std::int16_t lastScore_ = 0;
    // Stays empty until the program is first seen ended.
    std::optional<std::size_t> endedAtBox_;
};

TEST(Soak, RandomPlayKeepsTheGameConsistent) {
    const char* replay = std::getenv("SOAK_SEED");
    // With SOAK_SEED set, only that seed runs. Otherwise seeds 1, 2, ... up to the session count
    // run.
    const unsigned first = replay ? static_cast<unsigned>(std::atoll(replay)) : 1;
    const int sessions = replay ? 1 : sessionCount();
    long events = 0;
    for (int i = 0; i < sessions; ++i) {
        const unsigned seed = first + static_cast<unsigned>(i);
        // Each failure names the seed that replays its session.
        SCOPED_TRACE("replay with SOAK_SEED=" + std::to_string(seed));
        SoakRun run(seed);
        events += run.run();
        // A fatal failure in one session skips all the sessions after it.
        if (HasFatalFailure()) {
            return;
        }
    }
    RecordProperty("events", static_cast<int>(events));
    std::cout << sessions << " sessions, " << events << " events\n";
}

}  // namespace
