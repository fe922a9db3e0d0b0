/*
 * Paints a window's background picture and printed lines, and runs the event loop around its
 * handlers. Run calls Load before it shows the window, and events then reach their handlers
 * through Deliver. Load and the handlers run inside Attempt, so that an exception becomes a
 * failure status. ExitStatus is empty until End sets it; from then on Deliver drops handlers.
 */
#include "app/forms/form.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cstdlib>

#include "app/forms/controls.h"
#include "app/forms/program.h"
#include "app/forms/qt_bridge.h"

namespace forms {

struct Form::Window : QWidget {
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // Decoded only if some of it is uncovered, which spares the start the time and the memory.
    if (event->region().intersects(PictureArea)) {
      painter.drawImage(0, 0, QImage(PicturePath));
    }
    if (!Printing.isEmpty()) {
      painter.setPen(palette().color(QPalette::Highlight));
      // drawText wants the baseline, so the ascent is added to make CurrentY the line's top edge.
      painter.drawText(0, CurrentY + fontMetrics().ascent(), Printing);
    }
  }

  QString PicturePath;
  QRect PictureArea;
  QString Printing;
  int CurrentY = 0;
};

Form::Form(const std::string& caption, int width, int height, const std::string& picture)
    : Native(std::make_unique<Window>()) {
  Native->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Native->setWindowTitle(QString::fromStdString(caption));
  Native->resize(ToPixels(width), ToPixels(height));
  Native->PicturePath = BuiltInPath(picture);
  Native->PictureArea.setSize(BuiltInPictureSize(picture));
}

Form::~Form() = default;

int Form::Run() {
  if (!Attempt([this] { Load(); })) {
    return EXIT_FAILURE;
  }
  Native->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Native->size(),
                                          Native->screen()->availableGeometry()));
  Native->show();
  QApplication::exec();
  return ExitStatus.value_or(EXIT_SUCCESS);
}

void Form::Deliver(const std::function<void()>& handler) {
  // An empty handler is passed over, since calling one throws, and that would end the program with
  // an error box.
  if (!ExitStatus && handler && !Attempt(handler)) {
    End(EXIT_FAILURE);
  }
}

void Form::SetTabOrder(const std::vector<Control*>& controls) {
  QWidget* previous = nullptr;
  for (const Control* control : controls) {
    QWidget& widget = control->Widget();
    widget.setFocusPolicy(Qt::StrongFocus);
    if (previous == nullptr) {
      widget.setFocus();
    } else {
      // For controls A, B and C the calls are (A, B) and (B, C).
      QWidget::setTabOrder(previous, &widget);
    }
    previous = &widget;
  }
}

void Form::Print(const std::string& text) {
  const int lineHeight = Native->fontMetrics().height();
  Native->Printing = QString::fromStdString(text);
  // On a visible window this paints before it returns, which update would not, so the text can be
  // cleared at once. CurrentY moves on afterwards, as paintEvent still reads it.
  Native->repaint(0, Native->CurrentY, Native->width(), lineHeight);
  Native->Printing.clear();
  Native->CurrentY += lineHeight;
}

void Form::Hide() {
  Native->hide();
}

void Form::Unload() {
  Native->close();
}

void Form::End(int status) {
  // Kept here, as Run ignores what exec returns.
  ExitStatus = status;
  QApplication::exit();
}

QWidget& Form::Widget() const {
  return *Native;
}

}  // namespace forms
