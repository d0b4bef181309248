#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <vector>

namespace qttest {

// A message box as the player saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    int width;
    QFont font;
};

// While it lives, answers every application-modal box with OK once the box has been open for
// openFor, the way a player would, and records what each box showed.
class BoxCloser {
  public:
    explicit BoxCloser(std::chrono::milliseconds openFor = std::chrono::milliseconds(0));

    const std::vector<SeenBox>& seen() const { return seen_; }

  private:
    void poll();

    std::chrono::milliseconds openFor_;
    QTimer poller_;
    QPointer<QWidget> open_;
    QElapsedTimer openSince_;
    std::vector<SeenBox> seen_;
};

}  // namespace qttest
