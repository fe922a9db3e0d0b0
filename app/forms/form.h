// The program's one window: sizable, with a close box but no minimize or maximize button. It runs
// the event loop and stands between it and every handler. Its controls belong to the derived class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace forms {

class Control;

class Form {
 public:
  // The client area is given in twips. `picture` names a built-in picture for its top left corner.
  Form(const std::string& caption, int width, int height, const std::string& picture);
  virtual ~Form();

  // Runs Load, shows the window in the middle of the screen, and delivers events until the program
  // ends. Gives the exit status.
  int Run();

  // Runs an event's handler, unless the program has ended. If the handler throws, shows the error
  // box and ends the program, so that no exception passes through Qt's event loop.
  void Deliver(const std::function<void()>& handler);

  // Only these controls take the focus, and the first has it at the start.
  static void SetTabOrder(const std::vector<Control*>& controls);

  // Prints a line in the highlight colour, under the last one. The window keeps no image of its
  // own, so the line is lost at the next repaint.
  void Print(const std::string& text);

  void Hide();
  void Unload();

  // Ends the program at once: no further handler runs.
  void End(int status);

  QWidget& Widget() const;

 protected:
  virtual void Load() = 0;

 private:
  struct Window;
  std::unique_ptr<Window> Native;
  std::optional<int> ExitStatus;
};

}  // namespace forms
