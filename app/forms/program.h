// What belongs to the program rather than to a window: its start, its message boxes, and the one
// place where run-time errors are caught.
#pragma once

#include <functional>
#include <string>

namespace forms {

// Starts the toolkit, with the built-in icon of that name, and gives the exit status of `body`.
// Without a display, says so on standard error and ends the process with status 1.
int RunProgram(std::string programPath, const std::string& icon, const std::function<int()>& body);

// Runs `step`. If it throws, shows the error box and gives false.
[[nodiscard]] bool Attempt(const std::function<void()>& step);

// Both return once the user has dismissed the box.
void ShowMessageBox(const std::string& text);
void ShowErrorBox(const std::string& text);

void SetDefaultMousePointer();

}  // namespace forms
