#include "app/forms/tool_tip.h"

#include <QEvent>
#include <QToolTip>
#include <algorithm>

namespace forms {

ToolTip::ToolTip(QWidget* box) : QLabel(box) {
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

// At a scale such as 110% Qt may leave out an edge of each rectangle that it copies to the screen,
// and bits of the tip would stay there. So it gets a single rectangle, with a pixel to spare.
bool ToolTip::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
      Trail |= Patch();
      parentWidget()->update(Trail);
      break;
    default:
      break;
  }
  return QLabel::event(event);
}

}  // namespace forms
