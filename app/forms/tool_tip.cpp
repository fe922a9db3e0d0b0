#include "app/forms/tool_tip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

namespace forms {

// Every tip stays on top, but unless that is said outright Qt 6.4 on X11 makes the window a second
// time, and the second one is no longer transparent for input.
ToolTip::ToolTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput) {
  setFont(QToolTip::font());
  setPalette(QToolTip::palette());
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
}

void ToolTip::Follow(QPoint pointer, const QString& text) {
  if (text.isEmpty()) {
    hide();
    return;
  }
  setText(text);

  // Below and to the right, clear of the arrow; on the other side where the screen ends.
  QRect place(pointer + QPoint(12, 18), sizeHint());
  if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
    if (place.right() > screen->geometry().right()) {
      place.moveRight(pointer.x() - 4);
    }
    if (place.bottom() > screen->geometry().bottom()) {
      place.moveBottom(pointer.y() - 4);
    }
  }
  setGeometry(place);
  show();
}

}  // namespace forms
