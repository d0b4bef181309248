#include "platform/qt/Pictures.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <future>
#include <map>
#include <mutex>
#include <tuple>

namespace platform {

namespace {

const QImage& original(const std::string& name) {
    static const QImage logo(QStringLiteral(":/assets/logo.bmp"));
    static const QImage none;
    return name == "logo" ? logo : none;
}

// Painted with the painter's own stretching, so that its pixels are those of a paint into the box.
QImage stretched(const std::string& name, QSize size) {
    const QImage& source = original(name);
    if (source.isNull() || size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    return image;
}

// Every stretched picture asked for, made or under way; shared between the painting thread and
// the threads that prepare pictures.
class Stretched {
  public:
    static Stretched& all() {
        static Stretched pictures;
        return pictures;
    }

    const std::shared_future<QImage>& get(const std::string& name, QSize size, std::launch policy) {
        const std::lock_guard lock(mutex_);
        auto [it, isNew] = made_.try_emplace({name, size.width(), size.height()});
        if (isNew) {
            it->second = std::async(policy, stretched, name, size).share();
        }
        return it->second;
    }

  private:
    std::mutex mutex_;
    std::map<std::tuple<std::string, int, int>, std::shared_future<QImage>> made_;
};

}  // namespace

void prepareStretchedPicture(const std::string& name, QSize size) {
    Stretched::all().get(name, size, std::launch::async);
}

const QImage& stretchedPicture(const std::string& name, QSize size) {
    return Stretched::all().get(name, size, std::launch::deferred).get();
}

}  // namespace platform
