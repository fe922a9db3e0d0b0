#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "tests/window_fixture.h"

namespace {

struct Pointer : WindowFixture {
  QLabel& TipWindow() const {
    const auto labels = Window.picShown.Widget().findChildren<QLabel*>();
    return **std::ranges::find_if(labels, &QLabel::isWindow);
  }
  std::string TipOnScreen() const {
    return TipWindow().isVisible() ? TipWindow().text().toStdString() : "no tip";
  }
};

TEST_F(Pointer, AnyButtonGivesTheCountyAndTheDepth) {
  Run([&] {
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      Click(OnMap(130, 200), button);
      EXPECT_EQ(Answer(), (Texts{"Sangamon", " 19.4"}));
      EXPECT_EQ(Window.EstimatedDepth, 19.4);
      Click(OnMap(259, 424), button);
      EXPECT_EQ(Answer(), (Texts{"", " 9.8"}));
    }
  });
}

TEST_F(Pointer, ADoubleClickIsTwoPresses) {
  int presses = 0;
  Window.picShown.MouseDown = [&](float, float) { ++presses; };
  Run([&] { QTest::mouseDClick(Handle(), Qt::LeftButton, {}, OnMap(130, 200)); });
  EXPECT_EQ(presses, 2);
}

TEST_F(Pointer, OnlyTheMapItselfReportsAnythingEvenDuringADrag) {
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

    QTest::mousePress(Handle(), Qt::LeftButton, {}, OnMap(130, 200));
    reported.clear();
    for (const QPoint at : elsewhere) {
      Move(at);
    }
    Move(OnMap(9, 326));
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, OnMap(9, 326));
    EXPECT_EQ(reported, std::vector{QPointF(9, 326)});
  });
}

TEST_F(Pointer, TheTipKeepsUpWithThePointer) {
  const std::vector<std::pair<QPoint, std::string>> sweep = {
      {OnMap(118, 207), "Sangamon"},  {OnMap(70, 87), "Rock Island"},
      {OnMap(25, 176), "no tip"},                                 // the border of Hancock and Adams
      {OnMap(25, 177), "Adams"},      {OnMap(5, 177), "no tip"},  // Missouri
      {OnMap(137, 390), "Alexander"}, {OnMap(50, 350), "no tip"},  // the instruction
      {OnMap(137, 390), "Alexander"}, {{258, 200}, "no tip"}};
  Run([&] {
    for (const auto& [at, tip] : sweep) {
      Move(at);
      EXPECT_EQ(TipOnScreen(), tip) << at.x() << ", " << at.y();
    }
  });
}

TEST_F(Pointer, TheTipStaysOnTheScreenAndGoesWhenTheWindowMoves) {
  Run([&] {
    const QRect screen = Window.Widget().screen()->geometry();
    Move(OnMap(118, 207));
    Window.Widget().move(screen.bottomRight() - QPoint(140, 220));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !TipWindow().isVisible(); }));

    Move(OnMap(119, 207));
    EXPECT_EQ(TipOnScreen(), "Sangamon");
    EXPECT_TRUE(screen.contains(TipWindow().geometry()));
  });
}

TEST_F(Pointer, AMoveRefreshesTheHiddenMapWithoutRepaintingTheShownOne) {
  struct PaintLog : QObject {
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        Painted.push_back(object);
      }
      return false;
    }
    std::vector<QObject*> Painted;
  } log;
  Run([&] {
    QApplication::processEvents();
    Window.picShown.Widget().installEventFilter(&log);
    Window.picHide.Widget().installEventFilter(&log);
    Move(OnMap(165, 155));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.Painted.empty(); }));
    EXPECT_EQ(log.Painted, std::vector<QObject*>{&Window.picHide.Widget()});
  });
}

}  // namespace
