/*
 * Works the running window with simulated mouse input and checks what the map reports, what the
 * answer boxes say and where the tip stands. Input goes to the window's handle, so Qt decides
 * which widget lies under the pointer, as it does for a user. Positions are in the window's
 * coordinates, and OnMap converts from the map's, which start two columns further left. Some tests
 * replace the map's MouseMove and MouseDown with recorders, while the others leave the real
 * handlers in place and read their effects. The input is sent inside Run, while the program's
 * event loop is turning.
 */
#include <QLabel>
#include <QPaintEvent>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <numeric>

#include "app/forms/qt_bridge.h"
#include "app/forms/tool_tip.h"
#include "tests/window_fixture.h"

namespace {

struct Pointer : WindowFixture {
  // The captions on the map are labels too, so the cast picks out the tip among them. It relies on
  // the tip existing below the map's widget.
  QLabel& Tip() const {
    const auto labels = Window.picShown.Widget().findChildren<QLabel*>();
    return **std::ranges::find_if(
        labels, [](QLabel* label) { return dynamic_cast<forms::ToolTip*>(label) != nullptr; });
  }
  std::string TipOnScreen() const {
    return Tip().isVisible() ? Tip().text().toStdString() : "no tip";
  }
  QRect TipPlace() const { return {Tip().mapTo(&Window.Widget(), QPoint()), Tip().size()}; }
};

TEST_F(Pointer, AnyButtonGivesTheCountyAndTheDepth) {
  Run([&] {
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      Click(OnMap(130, 200), button);
      EXPECT_EQ(Answer(), (Texts{"Sangamon", " 19.4"}));
      EXPECT_EQ(Window.EstimatedDepth, 19.4);
      Click(OnMap(259, 424), button);
      // This press also empties the county, so the next button has to fetch Sangamon afresh and
      // cannot pass on an old answer.
      EXPECT_EQ(Answer(), (Texts{"", " 9.8"}));
    }
  });
}

TEST_F(Pointer, ADoubleClickIsTwoPresses) {
  int presses = 0;
  Window.picShown.MouseDown = [&](float, float) { ++presses; };
  // Qt delivers the second press as a double-click event, which must reach MouseDown as well.
  Run([&] { QTest::mouseDClick(Handle(), Qt::LeftButton, {}, OnMap(130, 200)); });
  EXPECT_EQ(presses, 2);
}

TEST_F(Pointer, OnlyTheMapItselfReportsAnythingEvenDuringADrag) {
  // The first two lie on labels: the instruction's top left pixel and the bottom right one of the
  // label at (102, 404). The last two are in window coordinates, one column right of the map and
  // one row below it.
  const std::vector<QPoint> elsewhere = {OnMap(10, 326), OnMap(122, 422), {258, 200}, {100, 425}};
  std::vector<QPointF> reported;
  Window.picShown.MouseMove = [&](float x, float y) { reported.emplace_back(x, y); };
  Window.picShown.MouseDown = Window.picShown.MouseMove;
  Run([&] {
    for (const QPoint at : elsewhere) {
      Move(at);
      Click(at);
    }
    EXPECT_TRUE(reported.empty());

    // While a button is down, Qt sends the moves to the widget that was pressed, wherever the
    // pointer goes. The map therefore has to leave out positions over its labels or beyond its
    // edge by itself.
    QTest::mousePress(Handle(), Qt::LeftButton, {}, OnMap(130, 200));
    reported.clear();
    for (const QPoint at : elsewhere) {
      Move(at);
    }
    // One column left of the instruction, so this is the map again and the one move to be
    // reported.
    Move(OnMap(9, 326));
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, OnMap(9, 326));
    EXPECT_EQ(reported, std::vector{QPointF(9, 326)});
  });
}

// Each pixel of the map gets a colour of its own, so that the screen tells which one it shows.
TEST_F(Pointer, ReportsThePixelThatIsDrawnUnderItAtAnyScale) {
  constexpr graphics::Color First = graphics::Rgb(0, 0, 64);
  constexpr graphics::Color Last = First + 260 * 425 - 1;
  Run([&] {
    for (int y = 0; y < 425; ++y) {
      const auto row = Window.picShown.hDC().Surface.Row(y);
      std::iota(row.begin(), row.end(), First + 260 * y);
    }
    // The labels would cover the coloured pixels. The tip is a label as well and goes with them.
    for (QWidget* label : Window.picShown.Widget().findChildren<QLabel*>()) {
      label->hide();
    }
    // Not OnScreen: when scaled, the off-screen display gives only the window's top left part.
    const QImage screen = Window.Widget().grab().toImage();

    graphics::Color reported = 0;
    // Rebuilds the colour from the position: pixel (3, 2) was given First + 523, and 3 + 260 * 2
    // is 523.
    Window.picShown.MouseMove = [&](float x, float y) { reported = First + qRound(x + 260 * y); };
    const qreal scale = Handle()->devicePixelRatio();
    for (int y = 0; y < qFloor(427 * scale); ++y) {  // down to the answer boxes
      for (int x = 0; x < screen.width(); ++x) {
        const graphics::Color drawn = forms::ToColor(screen.pixel(x, y));
        // A real mouse also gives positions within a screen pixel.
        for (const qreal within : {0.0, 0.9}) {
          // Turns a screen pixel into the window's units. At scale 2, screen column 5 gives 2.5
          // and 2.95, both within map column 2 counted from the window's edge.
          const QPointF at = QPointF(x + within, y + within) * (1 / scale);
          QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, {}, {});
          reported = 0;
          QApplication::sendEvent(Handle(), &move);
          // A colour outside the range was not drawn by the map, so nothing may be reported there
          // and the 0 set just before must remain.
          ASSERT_EQ(reported, First <= drawn && drawn <= Last ? drawn : 0) << x << ", " << y;
        }
      }
    }
  });
}

TEST_F(Pointer, TheTipKeepsUpWithThePointer) {
  // Alexander comes twice at the same spot, so the tip must return after the instruction has
  // hidden it.
  const std::vector<std::pair<QPoint, std::string>> sweep = {
      {OnMap(118, 207), "Sangamon"},  {OnMap(70, 87), "Rock Island"},
      {OnMap(25, 176), "no tip"},                                 // the border of Hancock and Adams
      {OnMap(25, 177), "Adams"},      {OnMap(5, 177), "no tip"},  // Missouri
      {OnMap(137, 390), "Alexander"}, {OnMap(50, 350), "no tip"},  // the instruction
      {OnMap(137, 390), "Alexander"}, {{258, 200}, "no tip"}};
  Run([&] {
    EXPECT_EQ(TipOnScreen(), "no tip");
    for (const auto& [at, tip] : sweep) {
      Move(at);
      EXPECT_EQ(TipOnScreen(), tip) << at.x() << ", " << at.y();
    }
  });
}

TEST_F(Pointer, TheTipStandsLegiblyBesideThePointerAndLetsAPressThrough) {
  Run([&] {
    for (const QPoint at : {OnMap(118, 207), OnMap(119, 208), OnMap(108, 187)}) {
      Move(at);
      ASSERT_EQ(TipPlace().topLeft(), at + QPoint(12, 18));
    }
    const QImage inside = OnScreen().copy(TipPlace().adjusted(1, 1, -1, -1));
    EXPECT_EQ(inside.pixelColor(0, 0), QToolTip::palette().color(QPalette::ToolTipBase));
    EXPECT_GT(Count(inside, [](QRgb pixel) { return qGray(pixel) < 128; }), 50) << "no lettering";

    // The pointer is at window position (106, 187), which puts the tip's corner at (118, 205). The
    // press at (126, 212) therefore falls on the tip and must go through to the map.
    ASSERT_TRUE(TipPlace().contains(OnMap(128, 212)));
    Click(OnMap(128, 212));
    EXPECT_EQ(Answer(), (Texts{"Sangamon", " 18.6"}));
    EXPECT_EQ(TipOnScreen(), "Sangamon") << "the tip took the move";
  });
}

TEST_F(Pointer, TheTipShowsWholeOverTheMapAndClearOfThePointer) {
  const std::vector<std::pair<QSize, QPoint>> cases = {
      {{261, 456}, OnMap(226, 210)},  // the eastern border
      {{261, 456}, OnMap(137, 390)},  // Alexander, just above the answer
      {{100, 100}, OnMap(70, 87)},    // Rock Island, too long for either side
      {{200, 30}, OnMap(118, 21)}};   // no room above or below
  Run([&] {
    for (const auto& [size, at] : cases) {
      Window.Widget().resize(size);
      QApplication::processEvents();
      Move(at);
      ASSERT_TRUE(Tip().isVisible());
      SCOPED_TRACE(TipOnScreen());
      EXPECT_EQ(Tip().size(), Tip().sizeHint());
      // The tip has to stay within both the window and the map's 425 rows, so as not to cover the
      // answer boxes.
      EXPECT_TRUE(QRect({0, 0}, size.boundedTo({261, 425})).contains(TipPlace()));
      EXPECT_FALSE(TipPlace().contains(at));
      EXPECT_TRUE(TipPlace().adjusted(-20, -20, 20, 20).contains(at));
    }
  });
}

TEST_F(Pointer, TheTipGoesWhenTheWindowMovesOrShrinks) {
  Run([&] {
    // The first change only moves the window, as the size is the one it opens with. The second
    // keeps the place and only narrows it.
    for (const QRect change : {QRect(30, 40, 261, 456), QRect(30, 40, 140, 456)}) {
      // In the second round the pointer already rests at (118, 207), so it goes by way of Adams to
      // make the next move a real one.
      Move(OnMap(25, 177));
      Move(OnMap(118, 207));
      EXPECT_EQ(TipOnScreen(), "Sangamon");
      Window.Widget().setGeometry(change);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !Tip().isVisible(); }));
    }
  });
}

TEST_F(Pointer, AMoveRefreshesTheHiddenMapAndOfTheShownOneOnlyTheTipsPatch) {
  struct PaintLog : QObject {
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        auto* widget = static_cast<QWidget*>(object);
        // Paint rectangles are relative to the widget painted. Adding its position puts them in
        // the window's coordinates, where TipPlace gives the tip.
        Painted[widget] |= static_cast<QPaintEvent*>(event)->rect().translated(widget->pos());
      }
      return false;
    }
    std::map<QWidget*, QRect> Painted;
  } log;
  Run([&] {
    Move(OnMap(25, 177));
    QApplication::processEvents();
    Move(OnMap(160, 150));
    const QRect left = TipPlace();
    QApplication::processEvents();
    // Installed after the pending events are done, so that paints from the earlier moves stay out
    // of the log.
    Window.picShown.Widget().installEventFilter(&log);
    Window.picHide.Widget().installEventFilter(&log);
    Move(OnMap(165, 155));
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.Painted.contains(&Window.picHide.Widget()); }));
    // A moving tip uncovers its old place and covers its new one, so the patch may span both, with
    // a margin of one pixel.
    const QRect patch = (left | TipPlace()) + QMargins(1, 1, 1, 1);
    EXPECT_TRUE(patch.contains(log.Painted[&Window.picShown.Widget()]));

    Move(OnMap(5, 177));  // the tip goes, and comes back far away
    QApplication::processEvents();
    // Drops the paint caused by hiding the tip, so that what follows shows the new place alone.
    log.Painted.clear();
    Move(OnMap(137, 390));
    QApplication::processEvents();
    EXPECT_EQ(log.Painted[&Window.picShown.Widget()], TipPlace() + QMargins(1, 1, 1, 1));
  });
}

}  // namespace
