#pragma once

#include <string>

class QImage;
class QSize;

namespace platform {

// Starts stretching a picture to a size on another thread, so that the first paint that needs
// it finds it ready or under way.
void prepareStretchedPicture(const std::string& name, QSize size);

// A picture of the program's own stretched to a size without smoothing, pixel for pixel as
// QPainter::drawImage stretches it into a box of that size. Made once for each size it is asked
// for, waiting for one under way. Null for an unknown picture.
const QImage& stretchedPicture(const std::string& name, QSize size);

}  // namespace platform
