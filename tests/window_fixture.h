// The real window on an off-screen display, and a user to work it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/frmILmap.h"

using Texts = std::vector<std::string>;

// Notes the text of each message or error box, and dismisses it.
struct BoxReader : QObject {
  BoxReader() { QApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box != nullptr && event->type() == QEvent::Show) {
      Shown.push_back(box->text().toStdString());
      QTimer::singleShot(0, box, &QDialog::accept);
    }
    return false;
  }

  Texts Shown;
};

inline int Count(const QImage& image, const std::function<bool(QRgb)>& matches) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += matches(image.pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

struct WindowFixture : testing::Test {
  static constexpr int StillRunning = -1;

  // Runs the program and lets `user` work it. Gives its exit status, or StillRunning.
  int Run(const std::function<void()>& user) {
    bool stillRunning = false;
    QTimer start;
    QTimer stop;
    start.callOnTimeout([&] {
      start.stop();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&Window.Widget()));
      user();
      QApplication::sendPostedEvents();
      stop.start();
    });
    // Only a loop that has not been told to end gets as far as this.
    stop.callOnTimeout([&] {
      stillRunning = true;
      QApplication::exit();
    });
    start.start();
    const int status = Window.Run();
    return stillRunning ? StillRunning : status;
  }

  // Input goes to the window as a whole, as a real mouse's and keyboard's does.
  QWindow* Handle() const { return Window.Widget().windowHandle(); }
  static QPoint OnMap(int x, int y) { return {x - 2, y}; }
  void Move(QPoint at) const { QTest::mouseMove(Handle(), at); }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(Handle(), button, {}, at);
  }
  void Type(Qt::Key key) const { QTest::keyClick(Handle(), key); }
  Texts Answer() const { return {Window.txtLocation.Text(), Window.txtSoil.Text()}; }

  // What the user sees of the window, once pending paints are done.
  QImage OnScreen() const {
    QApplication::processEvents();
    return Window.Widget().screen()->grabWindow(Window.Widget().winId()).toImage();
  }

  BoxReader Boxes;
  app::frmILmap Window;
};
