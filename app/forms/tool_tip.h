// A tool tip that keeps up with the pointer, for use inside the forms layer only. QToolTip will not
// do: it lingers after it is hidden, stays put while its text is the same, and takes the press
// when the pointer runs onto it. Under Wayland any window of its own stays put and takes presses,
// so this tip is drawn inside the box that it belongs to.
#pragma once

#include <QLabel>

namespace forms {

class ToolTip : public QLabel {
 public:
  explicit ToolTip(QWidget* box);

  // Shows the text beside the pointer and within `room`, both in the box's pixels, or hides the
  // tip if there is no text.
  void Follow(QPoint pointer, const QRect& room, const QString& text);

  // To be called when the box paints, which wipes the tip's former places.
  void ForgetTrail() { Trail = isVisible() ? Patch() : QRect(); }

 protected:
  bool event(QEvent* event) override;

 private:
  QRect Patch() const { return geometry() + QMargins(1, 1, 1, 1); }

  QRect Trail;  // all patches of the tip since the box was last painted
};

}  // namespace forms
