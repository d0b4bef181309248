/*
 * Builds sample screens front to back, with the background element added last. Each sample is
 * checked two ways: renderScreen's output and a host window's own paint must both show every pixel
 * in the colour the read-back gives at the pixel's centre. renderScreen is checked at several
 * logical DPIs. Each Sample holds a function that builds a fresh screen for every test. Further
 * tests compare the logo's colours and stretching with a QPainter drawing of the same resource,
 * and check that a label's caption starts at its box's top left and runs past a narrow box with
 * nothing filled behind it.
 */
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/qt/Painting.h"
#include "platform/qt/QtHost.h"
#include "tests/qt/Elements.h"
#include "tests/qt/PaintedReadBack.h"

namespace {

using platform::Colour;
using platform::Placement;
using platform::Screen;
using platform::ShapeKind;
using namespace qttest;

constexpr Colour Black = 0x000000;
constexpr Colour Grey = 0x404040;
constexpr Colour Green = 0x00FF00;
constexpr Colour Pink = 0xFF80FF;
constexpr Colour Head = 0x0000FF;
constexpr Colour Neck = 0x1CEFF4;
constexpr Colour Body = 0x00FFFF;
constexpr Colour Bonus = 0xFF0000;
constexpr Colour Wall = 0x800080;

// Client area 12690 by 4455 twips, the same as the level in PictureBoxes.
std::unique_ptr<Screen> levelSized(const char* name) {
    return std::make_unique<Screen>(name, name, 12690, 4455, Black, Placement::Centred);
}

// Client area 3000 by 2000 twips.
std::unique_ptr<Screen> small(const char* name, Colour back) {
    return std::make_unique<Screen>(name, name, 3000, 2000, back, Placement::Centred);
}

// Segments and bonuses on and off the 15-twip grid, obstacles of the levels' sizes, one reaching
// below the client area.
std::unique_ptr<Screen> roundedSquaresOfTheGamesSizes() {
    auto s = levelSized("RoundedSquaresOfTheGamesSizes");
    s->add(rounded({240, 600, 255, 255}, Body));
    s->add(rounded({5520, 1800, 255, 255}, Head));
    // Fractional coordinates put this segment off the 15-twip grid.
    s->add(rounded({247.5f, 1003.25f, 255, 255}, Neck));
    s->add(rounded({3240, 1800, 135, 135}, Bonus));
    s->add(rounded({2887.3f, 727.9f, 135, 135}, Bonus));
    // 15, 30 and 45 twips are one, two and three pixels at 96 DPI; the 20 by 7 one below is
    // narrower than a pixel in height.
    s->add(rounded({4560, 150, 15, 15}, Green));
    s->add(rounded({4620, 150, 30, 30}, Green));
    s->add(rounded({4700, 150, 45, 45}, Green));
    s->add(rounded({4800, 150, 20, 7}, Green));
    // Its bottom, 2640 + 1935 = 4575, lies past the client height of 4455.
    s->add(rounded({1920, 2640, 2535, 1935}, Wall));
    s->add(rounded({0, 0, 3735, 2535}, Wall));
    // Added last, the grey field lies behind every shape above it.
    s->add(rectangle({0, 0, 5895, 4335}, Grey));
    return s;
}

// A snake whose segments overlap, over the bonus, the walls, an obstacle and a background
// whose border colour differs from its fill.
std::unique_ptr<Screen> overlappingShapesFrontToBack() {
    auto s = levelSized("OverlappingShapesFrontToBack");
    s->add(rounded({1200, 1200, 255, 255}, Head));
    // Segment i sits at 1200 + 150i, 1200 + 60i, so each 255-twip segment overlaps the one before
    // by 105 twips across and 195 down. Segments 1 to 3 are Neck and 4 to 5 are Body.
    for (int i = 1; i < 6; ++i) {
        s->add(rounded({1200.0f + 150 * i, 1200 + 60.0f * i, 255, 255}, i < 4 ? Neck : Body));
    }
    s->add(rounded({1900, 1250, 135, 135}, Bonus));
    s->add(rectangle({0, 0, 5895, 135}, Wall));
    s->add(rectangle({0, 4320, 5895, 135}, Wall));
    s->add(rectangle({0, 0, 135, 4335}, Wall));
    // 120 + 4335 = 4455, so this wall ends exactly at the client's bottom edge.
    s->add(rectangle({5760, 120, 135, 4335}, Wall));
    s->add(rounded({2160, 1560, 1575, 1335}, Wall));
    // Added after the wall obstacle, so this Neck block lies behind it where the two overlap.
    s->add(rounded({1500, 1300, 1575, 1335}, Neck));
    // The background's black border differs from its pink fill.
    s->add(shape(ShapeKind::Rectangle, {0, 0, 5895, 4335}, Pink, Black));
    return s;
}

std::unique_ptr<Screen> bordersThatDifferFromTheFill() {
    auto s = small("BordersThatDifferFromTheFill", Grey);
    s->add(shape(ShapeKind::Rectangle, {150, 150, 1000, 600}, Head, Bonus));
    s->add(shape(ShapeKind::RoundedRectangle, {1300.5f, 150.25f, 1000, 600}, Green, Black));
    s->add(shape(ShapeKind::RoundedRectangle, {150, 900, 255, 255}, Head, Body));
    s->add(shape(ShapeKind::RoundedRectangle, {600, 900, 135, 135}, Bonus, Wall));
    // Shapes down to 20 twips, under two pixels at 96 DPI.
    s->add(shape(ShapeKind::Rectangle, {900, 900, 20, 20}, Head, Bonus));
    s->add(shape(ShapeKind::Rectangle, {1000, 900, 45, 45}, Head, Bonus));
    s->add(shape(ShapeKind::RoundedRectangle, {1200, 900, 31, 31}, Neck, Wall));
    s->add(shape(ShapeKind::RoundedRectangle, {1100, 1100, 1500, 800}, Wall, Neck));
    return s;
}

std::unique_ptr<Screen> hiddenElementsShowNothing() {
    auto s = small("HiddenElementsShowNothing", Black);
    s->add(hidden(rounded({300, 300, 255, 255}, Head)));
    s->add(hidden(platform::makeLabel("Note", {200, 200, 2000, 500}, "Hidden", 15.75f, Bonus)));
    s->add(hidden(logo({0, 0, 3000, 2000})));
    s->add(rectangle({200, 200, 1000, 1000}, Green));
    // Covers the whole client but is hidden, so the black back colour must show around the green
    // rectangle.
    s->add(hidden(rectangle({0, 0, 3000, 2000}, Wall)));
    return s;
}

std::unique_ptr<Screen> shapesPastTheClientEdges() {
    auto s = small("ShapesPastTheClientEdges", Grey);
    // Starts above and left of the client area.
    s->add(rounded({-100, -100, 600, 600}, Head));
    // Runs past the bottom right: 2800 + 500 = 3300 against a width of 3000.
    s->add(rectangle({2800, 1900, 500, 500}, Body));
    s->add(rounded({-50, 1500, 3100, 255}, Neck));
    // Lies wholly outside the client area.
    s->add(rectangle({4000, 4000, 100, 100}, Wall));
    // Zero width.
    s->add(rectangle({500, 500, 0, 300}, Bonus));
    return s;
}

// Labels and the picture lie beside the field; around them shapes must still agree.
std::unique_ptr<Screen> labelsAndPictureBesideTheField() {
    auto s = levelSized("LabelsAndPictureBesideTheField");
    s->add(platform::makeLabel("Exit", {11640, 3840, 975, 495}, "Exit", 15.75f, Head));
    s->add(platform::makeLabel("ScoreCount", {6120, 1320, 1935, 495}, "Score=0", 15.75f, Bonus));
    s->add(rounded({5520, 1800, 255, 255}, Head));
    s->add(rectangle({0, 0, 5895, 135}, Wall));
    // The logo starts 1080 twips above the client area; its pixels are skipped by
    // paintsAsReadBack, as are the labels'.
    s->add(logo({6000, -1080, 6600, 5265}));
    s->add(rectangle({0, 0, 5895, 4335}, Grey));
    return s;
}

// An edge exactly on a pixel centre belongs to that pixel: the read-back's boxes are half-open.
// Where twips per pixel have no exact binary form (110 DPI), a centre rounded to float is where
// that is easy to get wrong.
std::unique_ptr<Screen> edgesOnPixelCentresAt110Dpi() {
    // Computed in double, then rounded to float. Pixel 3's centre is 3.5 × 1440 / 110 ≈ 45.82
    // twips.
    const auto centre = [](int pixel) { return static_cast<float>((pixel + 0.5) * 1440 / 110); };
    auto s = small("EdgesOnPixelCentresAt110Dpi", Grey);
    // Twelve shapes, each spanning ten pixel centres across and down, from pixel 3 + 11i to 13 +
    // 11i and from 5 + 7i to 15 + 7i. Odd i gives a rectangle; i % 3 picks the fill and i % 4 the
    // border.
    for (int i = 0; i < 12; ++i) {
        const float left = centre(3 + 11 * i);
        const float top = centre(5 + 7 * i);
        const float width = centre(13 + 11 * i) - left;
        const float height = centre(15 + 7 * i) - top;
        s->add(shape(i % 2 ? ShapeKind::Rectangle : ShapeKind::RoundedRectangle,
                     {left, top, width, height}, i % 3 ? Head : Neck, i % 4 ? Body : Wall));
    }
    return s;
}

// make builds a new screen on each call, so tests never share one.
struct Sample {
    const char* name;
    std::unique_ptr<Screen> (*make)();
};

const Sample Samples[] = {
    {"RoundedSquaresOfTheGamesSizes", roundedSquaresOfTheGamesSizes},
    {"OverlappingShapesFrontToBack", overlappingShapesFrontToBack},
    {"BordersThatDifferFromTheFill", bordersThatDifferFromTheFill},
    {"HiddenElementsShowNothing", hiddenElementsShowNothing},
    {"ShapesPastTheClientEdges", shapesPastTheClientEdges},
    {"LabelsAndPictureBesideTheField", labelsAndPictureBesideTheField},
    {"EdgesOnPixelCentresAt110Dpi", edgesOnPixelCentresAt110Dpi},
};

// 96 DPI is the usual desktop; the others put pixel edges off the 15-twip grid, and at 110 DPI
// the twips per pixel (13.09...) have no exact binary form.
const double LogicalDpis[] = {96, 120, 192, 72, 110};

// A test name such as "Logo_96dpi", for a case of a table at one logical DPI.
template <class Case>
std::string nameAndDpi(const ::testing::TestParamInfo<std::tuple<Case, double>>& info) {
    // Sample "EdgesOnPixelCentresAt110Dpi" at 110 DPI becomes
    // "EdgesOnPixelCentresAt110Dpi_110dpi". The cast truncates, which is harmless because every
    // listed DPI is whole.
    return std::string(std::get<0>(info.param).name) + "_" +
           std::to_string(static_cast<int>(std::get<1>(info.param))) + "dpi";
}

class RenderedScreen : public ::testing::TestWithParam<std::tuple<Sample, double>> {};

TEST_P(RenderedScreen, PaintsEveryPixelAsTheReadBackAtItsCentre) {
    const auto& [sample, dpi] = GetParam();
    const auto screen = sample.make();
    const double tpp = platform::twipsPerPixelAt(dpi);
    // paintsAsReadBack returns an AssertionResult, so on failure EXPECT_TRUE prints its mismatch
    // report.
    EXPECT_TRUE(paintsAsReadBack(platform::renderScreen(*screen, tpp), *screen, tpp));
}

INSTANTIATE_TEST_SUITE_P(Samples, RenderedScreen,
                         ::testing::Combine(::testing::ValuesIn(Samples),
                                            ::testing::ValuesIn(LogicalDpis)),
                         nameAndDpi<Sample>);

class ScreenWindowPainting : public ::testing::TestWithParam<Sample> {};

// The window's own paint event, not just the helper, agrees with the read-back.
TEST_P(ScreenWindowPainting, PaintsEveryPixelAsTheReadBackAtItsCentre) {
    // The screen is loaded but never shown; grab() renders the window's paint into a pixmap.
    const auto screen = GetParam().make();
    platform::QtHost host;
    host.load(*screen);
    QWidget* window = host.window(*screen);
    ASSERT_NE(window, nullptr);
    // Samples at the window's own logical DPI, so the pixel centres match whatever DPI the window
    // was given.
    EXPECT_TRUE(paintsAsReadBack(window->grab().toImage(), *screen,
                                 platform::twipsPerPixelAt(window->logicalDpiX())));
}

INSTANTIATE_TEST_SUITE_P(Samples, ScreenWindowPainting, ::testing::ValuesIn(Samples),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr double Tpp96 = 15;

// Stretched without smoothing, the logo shows only its red letters and black ground.
TEST(PicturePainting, TheLogoKeepsItsTwoColoursWhereItIsCutOff) {
    // At 15 twips per pixel the logo box spans columns 400 to 839 and rows -72 to 278, since (6000
    // + 6600) / 15 is 840 and (-1080 + 5265) / 15 is 279. Cut at the image's top, this leaves the
    // rectangle asserted below.
    auto screen = levelSized("Logo");
    screen->add(logo({6000, -1080, 6600, 5265}));
    const QImage image = platform::renderScreen(*screen, Tpp96);
    const QRect shown =
        platform::pixelRect(screen->element("Logo").box(), Tpp96).intersected(image.rect());
    ASSERT_EQ(shown, QRect(QPoint(400, 0), QPoint(839, 278)));
    int red = 0;
    int black = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const Colour colour = platform::pixelColour(image, x, y);
            // ASSERT stops at the first pixel of any other colour and reports its coordinates.
            ASSERT_TRUE(colour == Head || colour == Black) << x << ", " << y;
            (colour == Head ? red : black) += 1;
        }
    }
    EXPECT_GT(red, 0);
    // Some red letters must show, with more black ground than red.
    EXPECT_GT(black, red);
}

struct PictureBox {
    const char* name;
    platform::Box box;
    int clientWidth;
    int clientHeight;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const PictureBox& picture) {
    return os << picture.name;
}

// The logo boxes and client sizes of the menu and of a level.
const PictureBox PictureBoxes[] = {
    {"OnTheMenu", {360, -480, 8640, 6600}, 7815, 4350},
    {"OnALevel", {6000, -1080, 6600, 5265}, 12690, 4455},
};

class PicturePixels : public ::testing::TestWithParam<std::tuple<PictureBox, double>> {};

// The picture is stretched once for its box, yet shows as if stretched into it on every paint.
TEST_P(PicturePixels, AreThoseOfThePictureStretchedIntoItsBox) {
    const auto& [picture, dpi] = GetParam();
    const double tpp = platform::twipsPerPixelAt(dpi);
    Screen screen("Logo", "Logo", picture.clientWidth, picture.clientHeight, Black,
                  Placement::Centred);
    screen.add(logo(picture.box));

    // The expected image: the client area in black, the same as the screen's back colour, with the
    // logo drawn into its pixel box. A QPainter uses no smoothing unless a render hint asks for
    // it.
    QImage stretched(platform::clientPixelSize(screen, tpp), QImage::Format_RGB32);
    stretched.fill(Qt::black);
    QPainter painter(&stretched);
    painter.drawImage(platform::pixelRect(picture.box, tpp),
                      QImage(QStringLiteral(":/assets/logo.bmp")));
    painter.end();

    // The whole rendered image must equal the hand-drawn one.
    EXPECT_EQ(platform::renderScreen(screen, tpp), stretched);
}

INSTANTIATE_TEST_SUITE_P(Boxes, PicturePixels,
                         ::testing::Combine(::testing::ValuesIn(PictureBoxes),
                                            ::testing::ValuesIn(LogicalDpis)),
                         nameAndDpi<PictureBox>);

// A transparent label: letters in its fore colour from the top left of its box, running past
// a box too narrow for them, with whatever lies behind showing around them.
TEST(LabelPainting, DrawsItsCaptionFromItsTopLeftOverWhatLiesBehindUnclipped) {
    // At 96 DPI the 450-twip box spans pixel columns 40 to 69 and rows 40 to 72.
    auto screen = small("Label", Black);
    const platform::Box box{600, 600, 450, 495};
    screen->add(platform::makeLabel("TimeCount", box, "Time Played = 0", 15.75f, Bonus));
    // A green rectangle behind the label covers the client area, so every pixel that is not green
    // belongs to the caption.
    screen->add(rectangle({0, 0, 3000, 2000}, Green));
    const QImage image = platform::renderScreen(*screen, Tpp96);
    const QRect boxPixels = platform::pixelRect(box, Tpp96);

    QRect letters;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (platform::pixelColour(image, x, y) != Green) {
                // A default QRect is null, and uniting it with a pixel gives that pixel, so
                // letters ends as the bounding box of the non-green pixels.
                letters |= QRect(x, y, 1, 1);
            }
        }
    }
    int foreColoured = 0;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x) {
            // Counts exact fore-colour pixels; only one is needed to show the caption is drawn in
            // the label's colour.
            foreColoured += platform::pixelColour(image, x, y) == Bonus ? 1 : 0;
        }
    }
    EXPECT_GT(foreColoured, 0);
    // The tolerances leave room for the space a font puts before and above its glyphs.
    EXPECT_NEAR(letters.left(), boxPixels.left(), 3);
    EXPECT_NEAR(letters.top(), boxPixels.top(), 8);
    EXPECT_LE(letters.bottom(), boxPixels.bottom());
    // The caption must run more than 50 pixels past the box's right edge, so it is not clipped to
    // the box.
    EXPECT_GT(letters.right(), boxPixels.right() + 50);
    // The box's bottom-left pixel stays green, so the label fills nothing behind its caption.
    EXPECT_EQ(platform::pixelColour(image, boxPixels.left(), boxPixels.bottom()), Green);
}

}  // namespace
