// A bare Qt window, the yardstick of play.sh: a client area of the given size that fills all of
// itself on every paint and, given an interval, asks for a paint of all of itself that often.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow(QSize size, int intervalMs) {
        setWindowTitle(QStringLiteral("Bare Window"));
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (intervalMs > 0) {
            connect(&repaint_, &QTimer::timeout, this, [this] { update(); });
            repaint_.setTimerType(Qt::PreciseTimer);
            repaint_.start(intervalMs);
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x40, 0x40, 0x40));
    }

  private:
    QTimer repaint_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    int intervalMs = 0;
    if (argc != 4 || std::sscanf(argv[1], "%d", &width) != 1 ||
        std::sscanf(argv[2], "%d", &height) != 1 || std::sscanf(argv[3], "%d", &intervalMs) != 1) {
        std::fprintf(stderr, "usage: bare_window WIDTH HEIGHT REPAINT_INTERVAL_MS (0: never)\n");
        return 2;
    }
    BareWindow window(QSize(width, height), intervalMs);
    window.show();
    return QApplication::exec();
}
