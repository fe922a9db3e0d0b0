#include "app/forms/save_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <csignal>

#include "app/forms/qt_bridge.h"

namespace forms {
namespace {

// A write that stops short sets no error; only trying the rest tells why. The flush is needed
// because QSaveFile::commit does not notice when its own last write fails.
bool WriteAll(QSaveFile& file, QByteArrayView bytes) {
  while (!bytes.empty()) {
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written <= 0) {
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return file.flush();
}

}  // namespace

void SavePicture(const graphics::Image& image, const std::string& fileName) {
#ifdef SIGXFSZ
  // Where there are file size limits, passing one would kill the program, not just fail the write.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const auto failure = [&](const QString& reason) {
    return SaveError("\"" + fileName + "\" could not be saved: " + reason.toStdString());
  };

  QBuffer bitmap;
  if (!ToQImage(image).save(&bitmap, "BMP")) {
    throw failure("The picture could not be encoded");
  }

  QSaveFile file(QString::fromStdString(fileName));
  // QSaveFile asks only whether this user may write, and an administrator always may.
  const QFileInfo former(file.fileName());
  if (former.isFile() && !former.permissions().testAnyFlags(QFile::WriteOwner | QFile::WriteGroup |
                                                            QFile::WriteOther)) {
    throw failure("The file is read-only");
  }
  if (!file.open(QIODevice::WriteOnly) || !WriteAll(file, bitmap.data()) || !file.commit()) {
    throw failure(file.errorString());
  }
}

}  // namespace forms
