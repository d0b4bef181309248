#include "platform/qt/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <map>
#include <tuple>

namespace platform {

namespace {

const QImage& original(const std::string& name) {
    static const QImage logo(QStringLiteral(":/assets/logo.bmp"));
    static const QImage none;
    return name == "logo" ? logo : none;
}

// Painted with the painter's own stretching, so that its pixels are those of a paint into the box.
QImage stretched(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return image;
}

}  // namespace

const QImage& stretchedPicture(const std::string& name, QSize size) {
    static std::map<std::tuple<std::string, int, int>, QImage> made;
    const auto [it, isNew] = made.try_emplace({name, size.width(), size.height()});
    if (isNew) {
        it->second = stretched(original(name), size);
    }
    return it->second;
}

}  // namespace platform
