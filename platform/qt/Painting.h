#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/Screen.h"

class QColor;
class QImage;
class QPaintDevice;
class QPainter;
class QRect;
class QRegion;
class QSize;

namespace platform {

// Twips per device-independent pixel at a logical DPI: 15 at 96 DPI.
double twipsPerPixelAt(double logicalDpi);

// The twip at the centre of pixel p, along either axis. Pixel p shows the screen's colour there.
float pixelCentre(int p, double twipsPerPixel);

// The first pixel whose centre lies at or past twip t.
int firstPixelFrom(float t, double twipsPerPixel);

// The pixels whose centres lie in the box; clicks there reach the element of that box.
QRect pixelRect(const Box& box, double twipsPerPixel);

// The pixels whose centres lie in the screen's client area.
QSize clientPixelSize(const Screen& screen, double twipsPerPixel);

QColor toQColor(Colour colour);
// The colour of one pixel of a painted screen, as the game's colours are written.
Colour pixelColour(const QImage& image, int x, int y);

// The pixels that a visible element may paint on a device, generously for a label's letters;
// empty for a hidden element or a text box.
QRect paintedBounds(const Element& element, double twipsPerPixel, const QPaintDevice& device);

// Paints the back colour, then the visible elements back to front. Wherever shapes or the back
// colour decide it, pixel (px, py) shows exactly
// screen.colourAt(pixelCentre(px), pixelCentre(py)). Text boxes are left to their own widgets.
void paintScreen(QPainter& painter, const Screen& screen, double twipsPerPixel);

// The same within area only, the painter clipped to it: given each element's paintedBounds, in
// the screen's order, elements that paint nothing there are skipped.
void paintScreen(QPainter& painter, const Screen& screen, double twipsPerPixel, const QRegion& area,
                 const std::vector<QRect>& bounds);

// The screen painted into an image of its client area, fonts sized for the matching DPI.
QImage renderScreen(const Screen& screen, double twipsPerPixel);

}  // namespace platform
