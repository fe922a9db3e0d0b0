// Conversions between our types and Qt's, for use inside the forms layer only.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "graphics/image.h"

namespace forms {

// A twip is a twentieth of a point. On a denser screen Qt scales these pixels as a whole.
inline int ToPixels(double twips) {
  return qRound(twips / 15);
}

inline QRgb ToQRgb(graphics::Color color) {
  return qRgb(qBlue(color), qGreen(color), qRed(color));  // Qt has red in the high byte
}

inline graphics::Color ToColor(QRgb rgb) {
  return graphics::Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline QString BuiltInPath(const std::string& name) {
  return ":/" + QString::fromStdString(name);
}

// Out of memory, it gives a null image.
QImage ToQImage(const graphics::Image& image);

// Both throw if no such bitmap is built in.
QSize BuiltInPictureSize(const std::string& name);
QImage BuiltInPicture(const std::string& name);

}  // namespace forms
