// A tool tip that keeps up with the pointer, for use inside the forms layer only. QToolTip will not
// do: it lingers after it is hidden, stays put while its text is the same, and takes the press
// when the pointer runs onto it.
#pragma once

#include <QLabel>

namespace forms {

class ToolTip : public QLabel {
 public:
  explicit ToolTip(QWidget* owner);

  // Shows the text beside the pointer's place on the screen, or hides the tip if there is no text.
  void Follow(QPoint pointer, const QString& text);
};

}  // namespace forms
