#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace qttest {

// Leaves the event loop if the program has not ended in time, so that a broken host fails a
// test instead of hanging it.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::milliseconds limit) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired_ = true;
            QCoreApplication::exit(1);
        });
        timer_.start(limit);
    }

    bool fired() const { return fired_; }

  private:
    QTimer timer_;
    bool fired_ = false;
};

}  // namespace qttest
