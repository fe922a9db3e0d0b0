// A box that shows a persistent image and reports what the pointer does over it. Positions are
// pixels of the box. Over a label or anything else that covers it, the box reports nothing.
#pragma once

#include <functional>
#include <string>

#include "app/forms/controls.h"
#include "graphics/device_context.h"

namespace forms {

struct PictureStyle {
  graphics::Color BackColor;
  graphics::Color ForeColor;
  graphics::Color FillColor;
  int DrawWidth;
};

class PictureBox : public Control {
 public:
  // An empty box with a sunken border.
  PictureBox(Form& form, const Bounds& bounds);

  // A box without a border. Its image starts as the built-in picture of that name, unscaled and at
  // the top left, on the back colour.
  PictureBox(Form& form, const Bounds& bounds, const PictureStyle& style,
             const std::string& picture);

  // All drawing goes into the persistent image, and shows after the next Refresh.
  void PSet(float x, float y, graphics::Color color);
  void Line(float x, float y, graphics::Color color);
  graphics::DeviceContext& hDC() { return Context; }
  const graphics::Image& Image() const { return Context.Surface; }
  void Refresh();

  // The tip goes along with the pointer as it moves over the box, unless the text is empty.
  const std::string& ToolTipText() const { return TipText; }
  void SetToolTipText(const std::string& text) { TipText = text; }

  std::function<void(float x, float y)> MouseDown;  // any button
  std::function<void(float x, float y)> MouseMove;  // with or without a button held
  std::function<void()> Click;

 private:
  class View;
  graphics::DeviceContext Context;
  std::string TipText;
};

}  // namespace forms
