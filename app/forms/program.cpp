#include "app/forms/program.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <array>
#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>

#include "app/forms/qt_bridge.h"

namespace forms {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
  QMessageBox box(icon, title, QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

// Qt cannot return from a start without a display: it gives the cause, advises to reinstall the
// program, which would not help, and aborts.
void ReportStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.contains("Reinstalling")) {
    std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
  }
  if (type == QtFatalMsg) {
    std::cerr << "This program needs a graphical display and could open none.\n";
    std::_Exit(EXIT_FAILURE);  // no clean-up, as Qt is only half started
  }
}

}  // namespace

int RunProgram(std::string programPath, const std::string& icon, const std::function<int()>& body) {
  // The program has no command line, so Qt is not given one to read its own options from.
  int count = 1;
  std::array<char*, 2> arguments = {programPath.data(), nullptr};
  const QtMessageHandler usualHandler = qInstallMessageHandler(ReportStartMessage);
  const QApplication application(count, arguments.data());
  qInstallMessageHandler(usualHandler);
  QApplication::setWindowIcon(QIcon(BuiltInPath(icon)));

  int status = EXIT_SUCCESS;
  return Attempt([&] { status = body(); }) ? status : EXIT_FAILURE;
}

bool Attempt(const std::function<void()>& step) {
  // The standard library's own words for the first two would mean nothing to a user.
  try {
    step();
    return true;
  } catch (const std::out_of_range&) {
    ShowErrorBox("An index is out of bounds.");
  } catch (const std::bad_alloc&) {
    ShowErrorBox("There is not enough memory.");
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  }
  return false;
}

void ShowMessageBox(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, "Message", text);
}

void ShowErrorBox(const std::string& text) {
  ShowBox(QMessageBox::Critical, "Error", text);
}

void SetDefaultMousePointer() {
  while (QApplication::overrideCursor() != nullptr) {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace forms
