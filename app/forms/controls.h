// The plain controls. Each keeps the place it is given, and lies above those made before it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/forms/form.h"
#include "graphics/image.h"

namespace forms {

// In twips, 15 to the pixel, from the top left corner of the container.
struct Bounds {
  int Left;
  int Top;
  int Width;
  int Height;
};

struct TextStyle {
  const char* FontName;
  const char* FallbackFontName;
  double Points;
  bool Bold;
  graphics::Color ForeColor;
};

class Control {
 public:
  QWidget& Widget() const { return *Native; }

 protected:
  Control(std::unique_ptr<QWidget> widget, const Bounds& bounds);
  ~Control();

 private:
  std::unique_ptr<QWidget> Native;
};

// One line of centred text, which the user may edit.
class TextBox : public Control {
 public:
  TextBox(Form& form, const Bounds& bounds, const TextStyle& style);
  std::string Text() const;
  void SetText(const std::string& text);
};

// Wrapped text on a transparent ground.
class Label : public Control {
 public:
  Label(Control& container, const Bounds& bounds, const TextStyle& style,
        const std::string& caption);
};

// Clicked by the mouse, or by Enter or the space bar when it has the focus.
class CommandButton : public Control {
 public:
  CommandButton(Form& form, const Bounds& bounds, const std::string& caption);
  std::function<void()> Click;
};

}  // namespace forms
