/*
 * Gives RunProgram small bodies and checks the status it returns: the body's own, or 1 with an
 * error box if the body throws.
 */
#include "app/forms/program.h"

#include <optional>
#include <stdexcept>

#include "tests/window_fixture.h"

namespace {

int StatusOf(const std::function<int()>& body) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication::setDesktopSettingsAware(false);
  return forms::RunProgram("program", "icon.ico", body);
}

TEST(Program, EndsWithTheStatusOfItsBody) {
  EXPECT_EQ(StatusOf([] { return 3; }), 3);
}

TEST(Program, AnErrorInItsBodyShowsTheErrorBoxAndGivesStatus1) {
  std::optional<BoxReader> boxes;
  const int status = StatusOf([&]() -> int {
    // Made inside the body because its constructor needs the application to exist.
    boxes.emplace();
    throw std::runtime_error("It went wrong.");
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(boxes ? boxes->Shown : Texts{}, Texts{"It went wrong."});
}

}  // namespace
