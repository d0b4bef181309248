// Labels show their captions in Arial, bold, italic and underlined, at their point size: a painted
// label matches the same text drawn in that font, pixel for pixel, and no other look of it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "platform/Elements.h"
#include "platform/qt/Painting.h"

namespace {

using platform::Colour;

constexpr double TwipsPerPixel = 15;  // 96 DPI
constexpr platform::Box LabelBox{600, 600, 2295, 375};
// The label's box in pixels at 96 DPI; its caption runs from the top left, unclipped.
const QRect LabelPixels(40, 40, 153, 25);

struct LabelCase {
    const char* name;
    const char* caption;
    float pointSize;
    Colour colour;
};

// The game's label sizes and colours.
const LabelCase Labels[]{
    {"Exit", "Exit", 15.75f, 0x0000FF},
    {"Info", "*Press E To Exit", 14.25f, 0x00FF00},
    {"ScoreCount", "Score = 120", 15.75f, 0xFF0000},
};

struct FontLook {
    const char* name;
    bool bold;
    bool italic;
    bool underline;
    float pointsMore;
};

constexpr FontLook LabelLook{"BoldItalicUnderlined", true, true, true, 0};
constexpr FontLook OtherLooks[]{
    {"Upright", true, false, true, 0},
    {"NotBold", false, true, true, 0},
    {"NotUnderlined", true, true, false, 0},
    {"OnePointSmaller", true, true, true, -1},
};

platform::Screen blankScreen() {
    return {"Labels", "Labels", 3000, 1000, 0x000000, platform::Placement::Centred};
}

QImage paintedLabel(const LabelCase& label) {
    platform::Screen screen = blankScreen();
    screen.add(
        platform::makeLabel(label.name, LabelBox, label.caption, label.pointSize, label.colour));
    return platform::renderScreen(screen, TwipsPerPixel);
}

// The caption drawn by hand in Arial of the given look, on the same blank client area.
QImage drawnIn(const LabelCase& label, const FontLook& look) {
    QImage image = platform::renderScreen(blankScreen(), TwipsPerPixel);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(label.pointSize + look.pointsMore);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(platform::toQColor(label.colour));
    painter.drawText(LabelPixels,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromLatin1(label.caption));
    painter.end();
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

class LabelFont : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelFont, IsArialBoldItalicUnderlinedAtItsPointSize) {
    const QImage painted = paintedLabel(GetParam());
    const QImage expected = drawnIn(GetParam(), LabelLook);
    ASSERT_EQ(painted.size(), expected.size());
    EXPECT_EQ(differingPixels(painted, expected), 0);
    for (const FontLook& other : OtherLooks) {
        EXPECT_GT(differingPixels(painted, drawnIn(GetParam(), other)), 0) << other.name;
    }
}

INSTANTIATE_TEST_SUITE_P(GameLabels, LabelFont, ::testing::ValuesIn(Labels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
