/*
 * Converts the screen model's twips to device pixels and paints screens with QPainter. Every
 * conversion goes through firstPixelFrom, which takes a pixel by whether its centre twip lies past
 * an edge, so painting, text-box geometry and click positions agree on which pixels belong to a
 * box. paintElements fills the back colour, then walks the elements from last to first and paints
 * each by its kind. Shapes are built as runs of rows limited to the area being painted, while
 * labels and images paint whole. paintedBounds gives the rectangles PaintRecord stores, and the
 * partial paintScreen uses them to skip elements outside the area.
 */
#include "platform/qt/Painting.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/qt/Pictures.h"

namespace platform {

namespace {

// One inch in metres, for turning pixels per inch into QImage's dots per metre.
constexpr double MetresPerInch = 0.0254;

// Spans of pixel columns row by row, equal spans on consecutive rows merged into one rectangle.
class Runs {
  public:
    // Covers columns from to to-1. An empty span adds nothing. A span extends the last rectangle
    // only on the very next row with the same edges: add(4,10,20) then add(5,10,20) give one
    // rectangle 10 wide and 2 high, since right() is 19 and right()+1 equals 20.
    void add(int row, int from, int to) {
        if (from >= to) {
            return;
        }
        if (!rects_.empty()) {
            QRect& last = rects_.back();
            if (last.bottom() + 1 == row && last.left() == from && last.right() + 1 == to) {
                last.setBottom(row);
                return;
            }
        }
        rects_.emplace_back(from, row, to - from, 1);
    }

    // Each merged rectangle is filled flat; antialiasing has already been turned off by
    // paintElements.
    void paint(QPainter& painter, Colour colour) const {
        for (const QRect& rect : rects_) {
            painter.fillRect(rect, toQColor(colour));
        }
    }

  private:
    std::vector<QRect> rects_;
};

// Row by row from the outline the read-back uses, each pixel taking the colour at its centre:
// the border colour on the outline's span, the fill colour where the inset outline's span
// overlaps it. Only the rows of within are painted.
void paintShape(QPainter& painter, const Element& e, double tpp, QSize client, QRect within) {
    const Box outer = e.box();
    const Box inner = insetBy(outer, BorderWidth);
    // With equal fill and border colours, the outline runs alone paint the whole shape and no
    // inner runs are built.
    const bool bordered = e.FillColor != e.BorderColor;
    // Takes the columns whose centres lie in [from, to), clamped to the client width. A span too
    // narrow to hold a pixel centre gives from >= to, and Runs::add drops it.
    const auto add = [&](Runs& runs, int row, float from, float to) {
        runs.add(row, std::max(0, firstPixelFrom(from, tpp)),
                 std::min(client.width(), firstPixelFrom(to, tpp)));
    };
    Runs outline;
    Runs fill;
    // Only rows whose centres lie in the shape's box, in within and in the client area are
    // visited. At 15 twips per pixel, a box from twip 100 to 400 gives rows 7 through 26.
    const int top = std::max({0, within.top(), firstPixelFrom(outer.Top, tpp)});
    const int bottom = std::min(
        {client.height(), within.bottom() + 1, firstPixelFrom(outer.Top + outer.Height, tpp)});
    for (int row = top; row < bottom; ++row) {
        const float y = pixelCentre(row, tpp);
        const auto span = rowSpan(outer, e.shape, y);
        // Rows where the shape does not reach this height add nothing.
        if (!span) {
            continue;
        }
        add(outline, row, span->from, span->to);
        if (bordered) {
            if (const auto in = rowSpan(inner, e.shape, y)) {
                // The inset span is clipped to the outer span. Because the fill is painted after
                // the outline, it covers the middle and leaves the border colour only between the
                // two outlines.
                add(fill, row, std::max(span->from, in->from), std::min(span->to, in->to));
            }
        }
    }
    outline.paint(painter, bordered ? e.BorderColor : e.FillColor);
    fill.paint(painter, e.FillColor);
}

// A size of zero or less keeps the font's default point size.
QFont labelFont(float pointSize) {
    QFont font(QStringLiteral("Arial"));
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    return font;
}

// On one line from the box's top left, not clipped.
constexpr int LabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

// Transparent: only the letters are drawn.
void paintLabel(QPainter& painter, const Element& e, double tpp) {
    painter.setPen(toQColor(e.ForeColor));
    painter.setFont(labelFont(e.FontSize));
    painter.drawText(pixelRect(e.box(), tpp), LabelTextFlags, QString::fromStdString(e.Caption));
}

// Lays the caption out as paintLabel draws it, using this device's font metrics.
QRect labelBounds(const Element& e, double tpp, const QPaintDevice& device) {
    const QFontMetricsF metrics(labelFont(e.FontSize), &device);
    const QRectF text = metrics.boundingRect(QRectF(pixelRect(e.box(), tpp)), LabelTextFlags,
                                             QString::fromStdString(e.Caption));
    // Slanted bold letters and the underline reach past the text's advance and line height.
    const qreal slack = metrics.height() / 2;
    // toAlignedRect rounds outward to whole pixels.
    return text.adjusted(-slack, -slack, slack, slack).toAlignedRect();
}

// Stretched into its box without smoothing, so the picture keeps its own colours.
void paintImage(QPainter& painter, const Element& e, double tpp) {
    const QRect box = pixelRect(e.box(), tpp);
    // The cached image is already the box's size, so it is drawn at the top left without scaling.
    // An unknown picture or an empty box gives a null image, and nothing is drawn.
    const QImage& image = stretchedPicture(e.picture, box.size());
    if (!image.isNull()) {
        painter.drawImage(box.topLeft(), image);
    }
}

// Within a rectangle of the client area: the back colour, then back to front the elements for
// which paints(index) holds.
void paintElements(QPainter& painter, const Screen& screen, double tpp, QRect within,
                   const std::function<bool(std::size_t)>& paints) {
    const QSize client = clientPixelSize(screen, tpp);
    // With antialiasing off, each pixel takes one colour from the model, as the header's promise
    // about colourAt needs.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The back colour fills only where within meets the client area.
    painter.fillRect(within & QRect(QPoint(0, 0), client), toQColor(screen.backColour()));
    const auto& elements = screen.elements();
    // Counts down, so element 0 is painted last and ends up on top.
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (!paints(i)) {
            continue;
        }
        const Element& e = elements[i];
        switch (e.kind) {
            case ElementKind::Shape:
                paintShape(painter, e, tpp, client, within);
                break;
            case ElementKind::Label:
                paintLabel(painter, e, tpp);
                break;
            case ElementKind::Image:
                paintImage(painter, e, tpp);
                break;
            // Text boxes are QLineEdit child widgets, which Qt draws.
            case ElementKind::TextBox:
                break;
        }
    }
}

}  // namespace

double twipsPerPixelAt(double logicalDpi) {
    return TwipsPerInch / logicalDpi;
}

float pixelCentre(int p, double twipsPerPixel) {
    // Pixel p spans twips p*tpp to (p+1)*tpp. At 15 twips per pixel, the centre of pixel 7 is twip
    // 112.5.
    return static_cast<float>((p + 0.5) * twipsPerPixel);
}

int firstPixelFrom(float t, double twipsPerPixel) {
    // The estimate may be a pixel off where the centre's rounding to float meets t.
    int p = static_cast<int>(std::ceil(t / twipsPerPixel - 0.5));
    // Both loops check the estimate against pixelCentre itself, so the result matches the float
    // values that painting compares with. The first steps back while the previous centre still
    // reaches t, and the second steps forward while this centre falls short.
    while (pixelCentre(p - 1, twipsPerPixel) >= t) {
        --p;
    }
    while (pixelCentre(p, twipsPerPixel) < t) {
        ++p;
    }
    return p;
}

QRect pixelRect(const Box& box, double twipsPerPixel) {
    const int left = firstPixelFrom(box.Left, twipsPerPixel);
    const int top = firstPixelFrom(box.Top, twipsPerPixel);
    // Width and height are differences of first pixels, so two boxes sharing an edge neither share
    // a pixel nor leave a gap.
    return {left, top, firstPixelFrom(box.Left + box.Width, twipsPerPixel) - left,
            firstPixelFrom(box.Top + box.Height, twipsPerPixel) - top};
}

QSize clientPixelSize(const Screen& screen, double twipsPerPixel) {
    return {firstPixelFrom(static_cast<float>(screen.clientWidth()), twipsPerPixel),
            firstPixelFrom(static_cast<float>(screen.clientHeight()), twipsPerPixel)};
}

QColor toQColor(Colour colour) {
    // The alpha channel is left fully opaque.
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

Colour pixelColour(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QRect paintedBounds(const Element& element, double twipsPerPixel, const QPaintDevice& device) {
    if (!element.Visible) {
        return {};
    }
    switch (element.kind) {
        case ElementKind::Shape:
        case ElementKind::Image:
            return pixelRect(element.box(), twipsPerPixel);
        case ElementKind::Label:
            return labelBounds(element, twipsPerPixel, device);
        case ElementKind::TextBox:
            break;
    }
    return {};
}

void paintScreen(QPainter& painter, const Screen& screen, double twipsPerPixel) {
    const QRect client(QPoint(0, 0), clientPixelSize(screen, twipsPerPixel));
    // Paints the whole client area and every visible element.
    paintElements(painter, screen, twipsPerPixel, client,
                  [&](std::size_t i) { return screen.elements()[i].Visible; });
}

void paintScreen(QPainter& painter, const Screen& screen, double twipsPerPixel, const QRegion& area,
                 const std::vector<QRect>& bounds) {
    // Painting is limited to the area's bounding rectangle. An element is painted only when its
    // recorded bounds meet the area. bounds needs an entry for every element, and hidden elements
    // have empty bounds.
    paintElements(painter, screen, twipsPerPixel, area.boundingRect(),
                  [&](std::size_t i) { return area.intersects(bounds[i]); });
}

QImage renderScreen(const Screen& screen, double twipsPerPixel) {
    QImage image(clientPixelSize(screen, twipsPerPixel), QImage::Format_RGB32);
    // Pixels per inch divided by metres per inch, then rounded: 96 pixels per inch gives about
    // 3780 dots per metre, so text measured on the image uses the matching DPI.
    const int dotsPerMetre =
        static_cast<int>(std::lround(TwipsPerInch / twipsPerPixel / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    paintScreen(painter, screen, twipsPerPixel);
    return image;
}

}  // namespace platform
