#pragma once

#include <string>

class QImage;
class QSize;

namespace platform {

// A picture of the program's own stretched to a size without smoothing, pixel for pixel as
// QPainter::drawImage stretches it into a box of that size. Made once for each size it is asked
// for. Null for an unknown picture.
const QImage& stretchedPicture(const std::string& name, QSize size);

}  // namespace platform
