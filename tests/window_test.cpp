/*
 * Checks the window as a user meets it: its size, controls, captions, colours and keyboard order,
 * and the ways in which the program ends. Most tests act inside Run, which starts the program,
 * waits for the window to be active and returns the exit status, or StillRunning if nothing ended
 * the loop. What the tests compare is either the state of the controls or a grab of the screen.
 * Message boxes are noted and dismissed by the fixture, so a test can read afterwards what was
 * shown.
 */
#include <QScreen>
#include <algorithm>
#include <iterator>

#include "app/forms/qt_bridge.h"
#include "tests/window_fixture.h"

namespace {

using MainWindow = WindowFixture;

TEST_F(MainWindow, OpensCentredAndSizableWithoutMinimizeOrMaximize) {
  Run([&] {
    const QWidget& widget = Window.Widget();
    EXPECT_EQ(widget.windowTitle(), "Mean Annual Frost Penetration Depth");
    EXPECT_EQ(widget.size(), QSize(261, 456));
    // The sum of the distances across and down may be 2, which leaves room for the halves lost in
    // rounding a centre to whole pixels.
    EXPECT_LE((widget.geometry().center() - widget.screen()->geometry().center()).manhattanLength(),
              2);
    EXPECT_FALSE(widget.windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Answer(), (Texts{"", ""}));
    EXPECT_EQ(Window.picShown.ToolTipText(), "");
  });
}

TEST_F(MainWindow, KeepsEveryControlInItsPlaceAtAnySize) {
  // Each place is relative to the control's parent. The labels lie on picShown, so theirs are map
  // positions, and the others are positions in the window.
  const std::vector<std::pair<forms::Control*, QRect>> places = {
      {&Window.Picture1, {270, 346, 31, 29}},    {&Window.picShown, {-2, 0, 260, 425}},
      {&Window.txtLocation, {0, 427, 132, 26}},  {&Window.txtSoil, {135, 427, 70, 26}},
      {&Window.cmdExit, {208, 427, 53, 26}},     {&Window.picHide, {0, 0, 260, 425}},
      {&Window.Label1, {10, 326, 83, 95}},       {&Window.Label2.at(0), {102, 404, 21, 19}},
      {&Window.Label2.at(1), {40, 278, 21, 19}}, {&Window.Label2.at(2), {2, 210, 21, 19}},
      {&Window.Label2.at(3), {2, 146, 21, 19}},  {&Window.Label2.at(4), {6, 102, 21, 19}},
      {&Window.Label2.at(5), {32, 28, 21, 19}}};
  Run([&] {
    for (const QSize size : {QSize(261, 456), QSize(500, 600), QSize(100, 100)}) {
      Window.Widget().resize(size);
      QApplication::processEvents();
      for (const auto& [control, place] : places) {
        EXPECT_EQ(control->Widget().geometry(), place);
      }
    }
  });
}

TEST_F(MainWindow, WidenedItShowsTheSaveBox) {
  Run([&] {
    Window.Widget().resize(320, 456);
    const QImage screen = OnScreen();
    const QRect box = Window.Picture1.Widget().geometry();
    const QRgb ground = screen.pixel(box.topLeft() - QPoint(1, 1));
    // The corners must differ from the ground just outside, so the box can be seen and is drawn
    // out to both ends.
    EXPECT_NE(screen.pixel(box.topLeft()), ground);
    EXPECT_NE(screen.pixel(box.bottomRight()), ground);
  });
}

TEST_F(MainWindow, HasItsCaptionsAndFonts) {
  const auto caption = [](const forms::Control& control) {
    // Reads the caption through Qt's property system, so that one function serves labels and
    // buttons alike.
    return control.Widget().property("text").toString().toStdString();
  };
  Texts depths;
  std::ranges::transform(Window.Label2, std::back_inserter(depths), caption);
  EXPECT_EQ(depths, (Texts{"10", "15", "20", "25", "30", "35"}));
  EXPECT_EQ(caption(Window.cmdExit), "Exit");
  EXPECT_EQ(caption(Window.Label1),
            "Click on a location to get the mean annual depth of frost penetration");

  for (const auto& [widget, pixels] :
       {std::pair{&Window.txtSoil.Widget(), 13}, {&Window.Label1.Widget(), 11}}) {
    // fontInfo describes the font really in use, which can differ from the one asked for.
    EXPECT_EQ(widget->fontInfo().pixelSize(), pixels);
    EXPECT_TRUE(widget->fontInfo().bold());
  }
}

TEST_F(MainWindow, ShowsTheMapPixelForPixelAndTwoColumnsOfTheHiddenOne) {
  Run([&] {
    Move(OnMap(165, 155));
    QApplication::processEvents();
    Move(OnMap(5, 177));  // off the counties, so that the tip has come and gone
    const QImage screen = OnScreen();
    for (int y = 0; y < 425; ++y) {
      for (int x = 0; x < 260; ++x) {
        // The shown map starts at column -2, so window column 0 shows its column 2 and column 257
        // its last, 259. Columns 258 and 259 are left to the hidden map, which starts at 0.
        const auto expected =
            x < 258 ? Window.picShown.Image()(x + 2, y) : Window.picHide.Image()(x, y);
        // Pixels under a visible label are passed over, as they may show lettering.
        if (Window.picShown.Widget().childAt(x + 2, y) == nullptr) {
          ASSERT_EQ(forms::ToColor(screen.pixel(x, y)), expected) << x << ", " << y;
        }
      }
    }
    // The bottom right pixel of the instruction, which the loop skipped. The map must show through
    // it.
    EXPECT_EQ(forms::ToColor(screen.pixel(OnMap(92, 420))), Window.picShown.Image()(92, 420))
        << "the instruction's ground is not transparent";
  });
}

// The shown map comes with the lines on it, so they are wiped off first.
TEST_F(MainWindow, DrawsTheContourLinesOnThoseOfThePicture) {
  const graphics::Image picture = Window.picShown.Image();
  for (int y = 0; y < picture.Height(); ++y) {
    std::ranges::replace(Window.picShown.hDC().Surface.Row(y), graphics::Red, graphics::White);
  }
  // Makes sure that the wipe reached the picture. Otherwise the last comparison would pass even if
  // Load drew nothing.
  ASSERT_NE(Window.picShown.Image(), picture);
  Window.Load();
  EXPECT_EQ(Window.picShown.Image(), picture);
}

TEST_F(MainWindow, TextsFitAndStayBlueOnWhiteUnderADarkTheme) {
  const QPalette light = QApplication::palette();
  // The palette belongs to the whole application, so it is set before the window runs and put back
  // at the end for the tests that follow.
  QApplication::setPalette(QPalette(Qt::black));
  Run([&] {
    const QWidget& label = Window.Label1.Widget();
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
    // At a width of 1000 the text needs fewer lines, so a greater height at the label's own width
    // shows that it wraps.
    EXPECT_GT(label.heightForWidth(label.width()), label.heightForWidth(1000)) << "not wrapped";
    EXPECT_LE(label.fontMetrics().horizontalAdvance("penetration"), label.width());
    EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(Qt::blue));

    QWidget& box = Window.txtLocation.Widget();
    EXPECT_LE(box.fontMetrics().horizontalAdvance("Rock Island"), box.width() - 10);
    EXPECT_EQ(box.palette().color(box.foregroundRole()), QColor(Qt::blue));
    EXPECT_EQ(box.grab().toImage().pixelColor(box.rect().center()), QColor(Qt::white));
  });
  QApplication::setPalette(light);
}

TEST_F(MainWindow, TabsThroughTheControlsFromExit) {
  // Exit stands at both ends, which checks that it has the focus at the start and that the tabs
  // come round to it again.
  const std::vector<forms::Control*> order = {&Window.cmdExit, &Window.txtSoil, &Window.txtLocation,
                                              &Window.Picture1, &Window.cmdExit};
  Run([&] {
    for (const forms::Control* control : order) {
      EXPECT_EQ(QApplication::focusWidget(), &control->Widget());
      Type(Qt::Key_Tab);
    }
  });
}

TEST_F(MainWindow, TypedTextStaysUntilTheNextPressAndEnterThereDoesNotExit) {
  const int status = Run([&] {
    // One tab from Exit leads to txtSoil, so the 7 and the Enter go there.
    Type(Qt::Key_Tab);
    Type(Qt::Key_7);
    Type(Qt::Key_Return);
    Move(OnMap(130, 200));
    // The move over a county must leave the typed text alone.
    EXPECT_EQ(Answer(), (Texts{"", "7"}));
    Click(OnMap(130, 200));
    EXPECT_EQ(Answer(), (Texts{"Sangamon", " 19.4"}));
  });
  EXPECT_EQ(status, StillRunning);
}

struct ExitKey : WindowFixture, testing::WithParamInterface<Qt::Key> {};

TEST_P(ExitKey, EndsTheProgramAndNoHandlerRunsAfterIt) {
  const int status = Run([&] {
    Type(GetParam());
    // Comes after the program has been told to end but before Run returns. The empty answer at the
    // end shows that the press was not handled.
    Click(OnMap(130, 200));
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Answer(), (Texts{"", ""}));
}
INSTANTIATE_TEST_SUITE_P(MainWindow, ExitKey, testing::Values(Qt::Key_Return, Qt::Key_Space));

TEST_F(MainWindow, CloseMapEndsTheProgram) {
  EXPECT_EQ(Run([&] { Window.CloseMap(); }), 0);
}

TEST_F(MainWindow, PassSelectionNeedsBothTextsThenHandsOverAndHides) {
  Texts received;
  const auto pass = [&] {
    Window.PassSelection([&](const std::string& county) { received.push_back(county); });
  };
  Run([&] {
    // Nothing is chosen yet, so this asks for a county. The second call has a county but no soil
    // text and asks for that, and the third hands over the county and hides the window.
    pass();
    Window.txtLocation.SetText("Lee");
    pass();
    EXPECT_TRUE(Window.Widget().isVisible());
    Window.txtSoil.SetText(" 28");
    pass();
    EXPECT_FALSE(Window.Widget().isVisible());
  });
  EXPECT_EQ(Boxes.Shown, (Texts{"Please select a County", "Please select a Soil Series"}));
  EXPECT_EQ(received, Texts{"Lee"});
}

TEST_F(MainWindow, UncoveredItShowsItsBackgroundAndForgetsAPrintedLine) {
  Run([&] {
    // The two pictures cover the window's own background, so they have to go before it can be
    // compared.
    Window.picShown.Widget().hide();
    Window.picHide.Widget().hide();
    Window.Widget().repaint();
    const QImage blank = OnScreen();
    EXPECT_EQ(blank.copy(0, 0, 260, 425), QImage(":/background.bmp"));
    Window.Print("A LINE");
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen() != blank; }));
    // The printed line is not kept by the window, so a repaint brings back the bare background.
    Window.Widget().repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen() == blank; }));
  });
}

TEST_F(MainWindow, AnErrorInAHandlerShowsTheErrorBoxAndEndsTheProgram) {
  const int status = Run([&] {
    // Values this large make the depth calculation overflow 16 bits at the next press.
    Window.Points.PointValue.fill(4000);
    Click(OnMap(130, 200));
    // The first press has already failed. This one must not bring up a second box, and the list
    // below has just one text.
    Click(OnMap(130, 200));
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Boxes.Shown, Texts{"Overflow: a number does not fit in 16 bits."});
  EXPECT_EQ(Answer(), (Texts{"", ""}));
}

TEST(StartUp, AnErrorInLoadShowsTheErrorBoxAndNeverTheWindow) {
  struct Faulty : app::frmILmap {
    // Row 36 is outside the matrix, so the assignment throws while Run is still loading and the
    // window has not been shown.
    void Load() override { System.SystemMatrix(36, 1) = 0; }
  } window;
  BoxReader boxes;
  EXPECT_EQ(window.Run(), 1);
  EXPECT_EQ(boxes.Shown, Texts{"An index is out of bounds."});
  EXPECT_FALSE(window.Widget().isVisible());
}

}  // namespace
