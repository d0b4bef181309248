/*
 * Polls every 5 ms for the application's active modal widget and, once the same widget has stayed
 * up for openFor, records a QMessageBox's title, text, icon, buttons, modality, width and font
 * before pressing OK or closing it; any other modal widget is just closed.
 */
#include "tests/qt/ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>

namespace qttest {

BoxCloser::BoxCloser(std::chrono::milliseconds openFor) : openFor_(openFor) {
    QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
    poller_.start(5);
}

void BoxCloser::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        return;
    }
    // A different modal widget restarts the clock. open_ is a QPointer, so it reads as null once
    // its widget is destroyed.
    if (modal != open_) {
        open_ = modal;
        openSince_.start();
    }
    if (openSince_.elapsed() < openFor_.count()) {
        return;
    }
    open_ = nullptr;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        modal->close();
        return;
    }
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->windowModality(), box->width(), box->font()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->close();
    }
}

}  // namespace qttest
