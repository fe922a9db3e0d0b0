/*
 * Checks the county that the map's handlers name for a position against answers reached by another
 * route. The fixture loads the window and calls the move and press handlers directly, with no
 * event loop. A separate labelling of the hidden map turns the seeds in the county table into
 * region numbers, so that a pixel's region tells its name. The table itself is pinned by a digest.
 */
#include <QCryptographicHash>
#include <map>
#include <stdexcept>

#include "tests/regions.h"
#include "tests/window_fixture.h"

namespace {

// These call the handlers themselves, as Qt would put a move of its own before a press.
struct HitTest : WindowFixture {
  HitTest() { Window.Load(); }
  std::string TipAt(double x, double y) {
    Window.picShown_MouseMove(static_cast<float>(x), static_cast<float>(y));
    return Window.picShown.ToolTipText();
  }

  // Initialised before the constructor's body calls Load, so it holds the hidden map as it was
  // before a handler could touch it.
  const graphics::Image AsLoaded = Window.picHide.Image();
};

TEST_F(HitTest, NamesTheRegionOfEveryPixelAndAPressLeavesNoMark) {
  const Regions regions(AsLoaded);
  const counties::CountyTable& table = Window.Counties;
  std::map<int, std::string> names;
  for (int i = 0; i < 102; ++i) {
    names[regions.At(table.CountySeedX.at(i), table.CountySeedY.at(i))] = table.CountyName.at(i);
  }

  // One pixel beyond the image on every side.
  for (int y = -1; y <= 425; ++y) {
    for (int x = -1; x <= 260; ++x) {
      // Contains must come first, as At checks no bounds: (-1, 1) would come out as 260 - 1 = 259,
      // the pixel (259, 0). Borders and the outside have no seed, so operator[] gives them an
      // empty name.
      ASSERT_EQ(TipAt(x, y), AsLoaded.Contains(x, y) ? names[regions.At(x, y)] : "")
          << x << ", " << y;
    }
    TipAt(150, y);
    Window.picShown_MouseDown(static_cast<float>(y % 260), static_cast<float>(y));
    ASSERT_EQ(Window.picHide.Image(), AsLoaded) << y;
  }
}

// The test above trusts the table, and would pass with two names swapped or one misspelt.
TEST_F(HitTest, TheTableHasEachNameWithItsOwnSeed) {
  const counties::CountyTable& table = Window.Counties;
  std::string lines;
  for (int i = 0; i <= counties::NoCountyIndex; ++i) {
    lines += table.CountyName.at(i) + "," + std::to_string(table.CountySeedX.at(i)) + "," +
             std::to_string(table.CountySeedY.at(i)) + "\n";
  }
  EXPECT_EQ(QCryptographicHash::hash(lines, QCryptographicHash::Md5).toHex().toStdString(),
            "83e98467e4a3ee27da66e9be4fa7fc81");
}

TEST_F(HitTest, FindsRealTownsInTheirRealCounties) {
  struct Town {
    const char* Name;
    double Latitude;
    double Longitude;
    const char* County;
  };
  const std::vector<Town> towns = {
      {"Chicago Midway", 41.786, -87.752, "Cook"},  {"Wheaton", 41.866, -88.107, "DuPage"},
      {"Rockford", 42.271, -89.094, "Winnebago"},   {"Galena", 42.417, -90.429, "Jo Daviess"},
      {"Macomb", 40.459, -90.672, "McDonough"},     {"Bloomington", 40.484, -88.994, "McLean"},
      {"Danville", 40.125, -87.630, "Vermilion"},   {"Springfield", 39.799, -89.644, "Sangamon"},
      {"Belleville", 38.520, -89.984, "St. Clair"}, {"Olney", 38.731, -88.085, "Richland"},
      {"Vienna", 37.415, -88.898, "Johnson"},       {"Terre Haute, Indiana", 39.467, -87.414, ""},
  };
  for (const auto& [name, latitude, longitude, county] : towns) {
    // The point 40 N, 89.5 W lies at (129.7, 190.6), and rows grow southwards. Springfield is
    // 129.7 - 55.5 * 0.144 = 121.7 across and 190.6 + 72.4 * 0.201 = 205.2 down.
    EXPECT_EQ(TipAt(129.7 + 55.5 * (longitude + 89.5), 190.6 - 72.4 * (latitude - 40)), county)
        << name;
  }
}

TEST_F(HitTest, APressNamesItsOwnCountyAndLeavesTheTipAlone) {
  Window.picShown_MouseDown(108, 62);
  EXPECT_EQ(Window.txtLocation.Text(), "Whiteside");
  EXPECT_EQ(Window.picShown.ToolTipText(), "");

  TipAt(118, 207);
  Window.picShown_MouseDown(108, 62);
  EXPECT_EQ(Window.txtLocation.Text(), "Whiteside");
  // Outside the counties a press empties the location but still gives a depth.
  Window.picShown_MouseDown(50, 300);
  EXPECT_EQ(Answer(), (Texts{"", " 14.6"}));
  EXPECT_EQ(Window.picShown.ToolTipText(), "Sangamon");
}

TEST_F(HitTest, ThePointerRoundsTiesToEvenAndAnOverflowStoresNothing) {
  Window.picShown_MouseDown(12.5, 13.5);
  // A signed 16-bit number ends at 32767. The 100 would fit, yet PointerX keeps its 12, so x must
  // not be stored before y has converted.
  EXPECT_THROW(TipAt(100, 40000), std::overflow_error);
  EXPECT_EQ(Window.PointerX, 12);
  EXPECT_EQ(Window.PointerY, 14);
}

}  // namespace
