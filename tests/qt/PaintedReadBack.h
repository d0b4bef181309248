#pragma once

#include <gtest/gtest.h>

#include "platform/Screen.h"

class QImage;

namespace qttest {

// Whether every pixel of a painted client area shows the colour that the read-back gives at the
// pixel's centre. Pixels where a label, picture or text box lies in front of every shape that
// covers them are left out: the read-back does not know them pixel by pixel.
::testing::AssertionResult paintsAsReadBack(const QImage& painted, const platform::Screen& screen,
                                            double twipsPerPixel);

}  // namespace qttest
