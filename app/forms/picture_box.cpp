#include "app/forms/picture_box.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <optional>
#include <utility>

#include "app/forms/qt_bridge.h"
#include "app/forms/tool_tip.h"

namespace forms {
namespace {

// The window's pixel that a screen pixel shows, along either axis; both count from the window's
// corner. Painting and pointing share this rule, so they agree at any scale. The screen pixel's
// centre decides, and a tie goes to the lower pixel, as that is how Qt places the controls' edges.
int WindowPixel(int screenPixel, qreal scale) {
  return qCeil((screenPixel + 0.5) / scale) - 1;
}

}  // namespace

// Takes the pointer's events from the window, before Qt hands them to widgets. Qt would round the
// position on a dense screen, pass on what labels ignore, send a drag to the widget it began on,
// and withhold the second press of a double click.
class PictureBox::View : public QFrame {
 public:
  View(Form& form, PictureBox& box) : QFrame(&form.Widget()), Owner(form), Box(box), Tip(this) {}

 protected:
  void showEvent(QShowEvent* /*event*/) override {
    window()->windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* /*window*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        Moved(*static_cast<QSinglePointEvent*>(event));
        break;
      case QEvent::MouseButtonPress:
        Pressed(*static_cast<QSinglePointEvent*>(event));
        break;
      case QEvent::MouseButtonRelease:
        Released(*static_cast<QSinglePointEvent*>(event));
        break;
      // The pointer is no longer over the place that the tip speaks of, or the tip may not fit.
      case QEvent::Leave:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Hide:
        Tip.hide();
        break;
      default:
        break;
    }
    return false;
  }

  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    Tip.ForgetTrail();
    if (Box.Image().Height() == 0) {
      return;
    }
    // Scaled here, since Qt's choice of pixels is its own and varies with the area that is painted.
    const qreal scale = devicePixelRatio();
    const QPoint origin = pos();
    const QRectF dirty = event->rect().translated(origin);
    const QRect area = QRectF(dirty.topLeft() * scale, dirty.size() * scale).toAlignedRect();
    QImage patch(area.size(), QImage::Format_RGB32);
    for (int row = 0; row < patch.height(); ++row) {
      const int y = WindowPixel(area.top() + row, scale) - origin.y();
      auto* pixels = reinterpret_cast<QRgb*>(patch.scanLine(row));
      for (int column = 0; column < area.width(); ++column) {
        const int x = WindowPixel(area.left() + column, scale) - origin.x();
        pixels[column] = ToQRgb(GetPixel(Box.hDC(), x, y));
      }
    }
    patch.setDevicePixelRatio(scale);
    QPainter(this).drawImage(QPointF(area.topLeft()) / scale - origin, patch);
  }

 private:
  // The box's pixel under the pointer, if the box is the topmost control there.
  std::optional<QPoint> PixelAt(const QSinglePointEvent& event) const {
    // Undoes Qt's division, which was by the window's exact scale, not a widget's rounded one. The
    // product can still fall just short of the whole number that it was.
    const QPointF onScreen =
        event.scenePosition() * window()->windowHandle()->devicePixelRatio() + QPointF(1e-6, 1e-6);
    const QPoint pixel(WindowPixel(qFloor(onScreen.x()), devicePixelRatio()),
                       WindowPixel(qFloor(onScreen.y()), devicePixelRatio()));
    if (window()->childAt(pixel) != this) {
      return std::nullopt;
    }
    return mapFrom(window(), pixel);
  }

  void Report(const std::function<void(float, float)>& handler, QPoint pixel) {
    if (handler) {
      Owner.Deliver([&] { handler(static_cast<float>(pixel.x()), static_cast<float>(pixel.y())); });
    }
  }

  void Moved(const QSinglePointEvent& event) {
    if (const auto pixel = PixelAt(event)) {
      Report(Box.MouseMove, *pixel);
      // Kept to what shows of the box, the tip is whole and covers no control beside it.
      Tip.Follow(*pixel, rect() & window()->rect().translated(-pos()),
                 QString::fromStdString(Box.ToolTipText()));
    } else {
      Tip.hide();
    }
  }

  void Pressed(const QSinglePointEvent& event) {
    const auto pixel = PixelAt(event);
    ClickBegun = pixel && event.button() == Qt::LeftButton;
    if (pixel) {
      Report(Box.MouseDown, *pixel);
    }
  }

  void Released(const QSinglePointEvent& event) {
    if (std::exchange(ClickBegun, false) && PixelAt(event)) {
      Owner.Deliver(Box.Click);
    }
  }

  Form& Owner;
  PictureBox& Box;
  ToolTip Tip;
  bool ClickBegun = false;
};

PictureBox::PictureBox(Form& form, const Bounds& bounds)
    : Control(std::make_unique<View>(form, *this), bounds) {
  static_cast<View&>(Widget()).setFrameStyle(int{QFrame::WinPanel} | QFrame::Sunken);
}

PictureBox::PictureBox(Form& form, const Bounds& bounds, const PictureStyle& style,
                       const std::string& picture)
    : Control(std::make_unique<View>(form, *this), bounds),
      Context{.Surface = {Widget().width(), Widget().height(), style.BackColor},
              .DrawWidth = style.DrawWidth,
              .FillColor = style.FillColor} {
  QPalette palette;
  palette.setColor(QPalette::WindowText, ToQRgb(style.ForeColor));
  Widget().setPalette(palette);
  // Lets Qt leave this box alone when a box under it is refreshed.
  Widget().setAttribute(Qt::WA_OpaquePaintEvent);

  const QImage source = BuiltInPicture(picture);
  const QSize size = source.size().boundedTo(Widget().size());
  for (int y = 0; y < size.height(); ++y) {
    // A row at a time, so that the start needs no second copy of the whole picture.
    const QImage row = source.copy(0, y, size.width(), 1).convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(row.constBits());
    std::transform(pixels, pixels + row.width(), Context.Surface.Row(y).begin(), ToColor);
  }
}

void PictureBox::PSet(float x, float y, graphics::Color color) {
  graphics::PSet(Context, qRound(x), qRound(y), color);
}

void PictureBox::Line(float x, float y, graphics::Color color) {
  graphics::Line(Context, qRound(x), qRound(y), color);
}

void PictureBox::Refresh() {
  Widget().update();
}

}  // namespace forms
