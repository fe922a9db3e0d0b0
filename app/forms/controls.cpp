#include "app/forms/controls.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "app/forms/qt_bridge.h"

namespace forms {
namespace {

void Apply(const TextStyle& style, QWidget& widget) {
  // Chosen here, since Qt's own search for a font that is missing slows the start.
  QFont font(QFontDatabase::hasFamily(style.FontName) ? style.FontName : style.FallbackFontName);
  // In pixels like the control's size, so that a text that fits does so at any font density.
  font.setPixelSize(ToPixels(style.Points * 20));
  font.setBold(style.Bold);
  widget.setFont(font);

  QPalette palette;
  palette.setColor(QPalette::Text, ToQRgb(style.ForeColor));
  palette.setColor(QPalette::WindowText, ToQRgb(style.ForeColor));
  // The text's colour does not follow the desktop's theme, so a text box's ground must not either.
  palette.setColor(QPalette::Base, Qt::white);
  widget.setPalette(palette);
}

}  // namespace

Control::Control(std::unique_ptr<QWidget> widget, const Bounds& bounds)
    : Native(std::move(widget)) {
  Native->setGeometry(ToPixels(bounds.Left), ToPixels(bounds.Top), ToPixels(bounds.Width),
                      ToPixels(bounds.Height));
}

Control::~Control() = default;

TextBox::TextBox(Form& form, const Bounds& bounds, const TextStyle& style)
    : Control(std::make_unique<QLineEdit>(&form.Widget()), bounds) {
  auto& edit = static_cast<QLineEdit&>(Widget());
  edit.setAlignment(Qt::AlignCenter);
  Apply(style, edit);
}

std::string TextBox::Text() const {
  return static_cast<QLineEdit&>(Widget()).text().toStdString();
}

void TextBox::SetText(const std::string& text) {
  static_cast<QLineEdit&>(Widget()).setText(QString::fromStdString(text));
}

Label::Label(Control& container, const Bounds& bounds, const TextStyle& style,
             const std::string& caption)
    : Control(std::make_unique<QLabel>(QString::fromStdString(caption), &container.Widget()),
              bounds) {
  auto& label = static_cast<QLabel&>(Widget());
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setWordWrap(true);
  Apply(style, label);
}

CommandButton::CommandButton(Form& form, const Bounds& bounds, const std::string& caption)
    : Control(std::make_unique<QPushButton>(QString::fromStdString(caption), &form.Widget()),
              bounds) {
  auto& button = static_cast<QPushButton&>(Widget());
  button.setAutoDefault(true);  // or Enter would not click it
  QObject::connect(&button, &QPushButton::clicked, [this, &form] { form.Deliver(Click); });
}

}  // namespace forms
