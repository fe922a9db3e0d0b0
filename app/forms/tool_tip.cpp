#include "app/forms/tool_tip.h"

#include <QToolTip>
#include <algorithm>

namespace forms {

ToolTip::ToolTip(QWidget* window) : QLabel(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(QToolTip::font());
  setPalette(QToolTip::palette());
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
  hide();  // or it would appear with the window
}

void ToolTip::Follow(QPoint pointer, const QRect& room, const QString& text) {
  if (text.isEmpty()) {
    hide();
    return;
  }
  setText(text);

  // Below and to the right, clear of the arrow; on the other side where the room ends.
  QRect place(pointer + QPoint(12, 18), sizeHint());
  if (place.right() > room.right()) {
    place.moveLeft(std::max(room.left(), pointer.x() - 3 - place.width()));
  }
  if (place.bottom() > room.bottom()) {
    place.moveTop(std::max(room.top(), pointer.y() - 3 - place.height()));
  }
  setGeometry(place);
  raise();
  show();
}

}  // namespace forms
