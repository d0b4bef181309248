#include "platform/qt/Pictures.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QResource>
#include <QSize>
#include <QString>
#include <QtEndian>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

namespace {

QString embeddedPath(const std::string& name) {
    return name == "logo" ? QStringLiteral(":/assets/logo.bmp") : QString();
}

// The pixels of an uncompressed bottom-up Windows bitmap of 24 bits a pixel, the form the
// program's pictures are embedded in, left where they lie.
struct PlainBitmap {
    const uchar* bottomRow;
    int width;
    int height;
    qsizetype bytesPerRow;

    QRgb pixel(int x, int y) const {
        const uchar* blueGreenRed = bottomRow + (height - 1 - y) * bytesPerRow + 3 * x;
        return qRgb(blueGreenRed[2], blueGreenRed[1], blueGreenRed[0]);
    }
};

// Any other form of bitmap, or a damaged one, is left to Qt's decoder.
std::optional<PlainBitmap> plainBitmap(const QByteArray& file) {
    constexpr qsizetype FileHeaderSize = 14;
    constexpr quint32 InfoHeaderSize = 40;
    constexpr qint32 LargestSide = 0xFFFFFF;  // what a strip of indices can number
    if (file.size() < FileHeaderSize + InfoHeaderSize || !file.startsWith("BM")) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const auto pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const auto width = qFromLittleEndian<qint32>(bytes + 18);
    const auto height = qFromLittleEndian<qint32>(bytes + 22);
    const bool plain = qFromLittleEndian<quint32>(bytes + 14) == InfoHeaderSize &&
                       qFromLittleEndian<quint16>(bytes + 26) == 1 &&   // planes
                       qFromLittleEndian<quint16>(bytes + 28) == 24 &&  // bits a pixel
                       qFromLittleEndian<quint32>(bytes + 30) == 0;     // no compression
    if (!plain || width <= 0 || height <= 0 || width > LargestSide || height > LargestSide ||
        pixelsAt < FileHeaderSize + InfoHeaderSize) {
        return std::nullopt;
    }
    const qsizetype bytesPerRow = (qsizetype{width} * 3 + 3) / 4 * 4;
    if (pixelsAt + bytesPerRow * height > file.size()) {
        return std::nullopt;
    }
    return PlainBitmap{bytes + pixelsAt, width, height, bytesPerRow};
}

// For each pixel along one side of a stretch from `from` pixels to `to`, the source pixel that
// QPainter::drawImage shows there, found by letting it stretch a strip whose pixels hold their
// own index: its choice along one side does not depend on the other.
std::vector<int> nearestSources(int from, int to, Qt::Orientation along) {
    const auto strip = [along](int length) {
        return QImage(along == Qt::Horizontal ? QSize(length, 1) : QSize(1, length),
                      QImage::Format_RGB32);
    };
    // One pixel wide or high, a strip holds its pixels one after another.
    QImage indices = strip(from);
    auto* index = reinterpret_cast<QRgb*>(indices.bits());
    for (int i = 0; i < from; ++i) {
        index[i] = qRgb(0, 0, 0) | QRgb(i);
    }
    QImage shown = strip(to);
    QPainter(&shown).drawImage(shown.rect(), indices);
    const auto* shownIndex = reinterpret_cast<const QRgb*>(shown.constBits());
    std::vector<int> sources(to);
    for (int i = 0; i < to; ++i) {
        sources[i] = int(shownIndex[i] & RGB_MASK);
    }
    return sources;
}

// Only the source pixels the stretched picture shows are read.
QImage sampled(const PlainBitmap& bitmap, QSize size) {
    const std::vector<int> columns = nearestSources(bitmap.width, size.width(), Qt::Horizontal);
    const std::vector<int> rows = nearestSources(bitmap.height, size.height(), Qt::Vertical);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = bitmap.pixel(columns[x], rows[y]);
        }
    }
    return image;
}

// Painted with the painter's own stretching, so that its pixels are those of a paint into the box.
QImage painted(const QImage& source, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return image;
}

}  // namespace

QImage stretchPicture(const std::string& name, QSize size) {
    const QString path = embeddedPath(name);
    if (path.isEmpty() || size.isEmpty()) {
        return {};
    }
    const QByteArray file = QResource(path).uncompressedData();
    if (const auto bitmap = plainBitmap(file)) {
        return sampled(*bitmap, size);
    }
    const QImage source = QImage::fromData(file);
    return source.isNull() ? QImage() : painted(source, size);
}

const QImage& stretchedPicture(const std::string& name, QSize size) {
    static std::map<std::tuple<std::string, int, int>, QImage> made;
    const auto [it, isNew] = made.try_emplace({name, size.width(), size.height()});
    if (isNew) {
        it->second = stretchPicture(name, size);
    }
    return it->second;
}

}  // namespace platform
