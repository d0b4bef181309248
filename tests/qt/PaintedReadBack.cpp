/*
 * Checks a painted client image against the screen's colourAt read-back, sampling each pixel at
 * its centre in twips. Pixels where a visible label, picture or text box lies in front of every
 * shape covering them are skipped. Mismatches are counted, and up to ten are reported with the
 * pixel, the twip point and both colours in hex.
 */
#include "tests/qt/PaintedReadBack.h"

#include <QImage>

#include <iomanip>
#include <sstream>

#include "platform/qt/Painting.h"

namespace qttest {

namespace {

// Half-open: a point exactly on the left or top edge is inside, one on the right or bottom edge is
// not. With Left 360 and Width 3015, x = 3375 is outside.
bool inBox(const platform::Element& e, float x, float y) {
    return x >= e.Left && x < e.Left + e.Width && y >= e.Top && y < e.Top + e.Height;
}

// Whether shapes and the back colour alone decide the colour shown at this point.
bool decidedByShapes(const platform::Screen& screen, float x, float y) {
    // Elements are walked front to back. The first visible shape that paints the point, or the
    // first visible non-shape whose box holds it, decides the answer.
    for (const platform::Element& e : screen.elements()) {
        if (!e.Visible) {
            continue;
        }
        if (e.kind == platform::ElementKind::Shape) {
            // A shape counts only where paintedColour gives a colour for the point, not merely
            // where its box holds it.
            if (platform::paintedColour(e, x, y)) {
                return true;
            }
        } else if (inBox(e, x, y)) {
            return false;
        }
    }
    // Nothing covers the point, so the back colour shows and can be compared.
    return true;
}

// Stated here rather than borrowed from the painter, so that a painter off by a fraction of a
// pixel fails.
float centre(int pixel, double twipsPerPixel) {
    // At 15 twips per pixel, pixel 0 is sampled at 7.5 twips and pixel 2 at 37.5.
    return static_cast<float>((pixel + 0.5) * twipsPerPixel);
}

std::string hex(platform::Colour colour) {
    std::ostringstream out;
    // Pads to six hex digits, so 0xFF00 prints as "0x00FF00".
    out << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << colour;
    return out.str();
}

}  // namespace

::testing::AssertionResult paintsAsReadBack(const QImage& painted, const platform::Screen& screen,
                                            double twipsPerPixel) {
    const QSize client = platform::clientPixelSize(screen, twipsPerPixel);
    // The size is checked first, so the per-pixel reads below stay inside the image.
    if (painted.size() != client) {
        return ::testing::AssertionFailure()
               << "painted " << painted.width() << "x" << painted.height()
               << " pixels, client area " << client.width() << "x" << client.height();
    }
    constexpr int ShownMismatches = 10;
    int compared = 0;
    int mismatches = 0;
    std::ostringstream report;
    for (int py = 0; py < client.height(); ++py) {
        const float y = centre(py, twipsPerPixel);
        for (int px = 0; px < client.width(); ++px) {
            const float x = centre(px, twipsPerPixel);
            if (!decidedByShapes(screen, x, y)) {
                continue;
            }
            ++compared;
            const platform::Colour shown = platform::pixelColour(painted, px, py);
            const platform::Colour readBack = screen.colourAt(x, y);
            // ++mismatches runs only on a mismatch, so every mismatch is counted while only the
            // first ten are written to the report.
            if (shown != readBack && ++mismatches <= ShownMismatches) {
                report << "\n  pixel (" << px << ", " << py << ") at twips (" << x << ", " << y
                       << ") painted " << hex(shown) << ", read back " << hex(readBack);
            }
        }
    }
    // A screen covered entirely by labels and pictures would otherwise pass without a single
    // comparison.
    if (compared == 0) {
        return ::testing::AssertionFailure() << "no pixel of " << screen.name() << " compared";
    }
    if (mismatches > 0) {
        return ::testing::AssertionFailure()
               << mismatches << " of " << compared << " pixels of " << screen.name()
               << " differ from the read-back:" << report.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qttest
