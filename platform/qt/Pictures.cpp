#include "platform/qt/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <map>
#include <tuple>

namespace platform {

namespace {

QImage original(const std::string& name) {
    return name == "logo" ? QImage(QStringLiteral(":/assets/logo.bmp")) : QImage();
}

}  // namespace

// Painted with the painter's own stretching, so that its pixels are those of a paint into the box.
QImage stretchPicture(const std::string& name, QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const QImage source = original(name);
    if (source.isNull()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return image;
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
