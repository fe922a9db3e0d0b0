// What the program relies on in its built-in pictures, checked on them as it loads them.

#include <QFile>
#include <QImageReader>
#include <QLineF>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <set>

#include "app/forms/qt_bridge.h"
#include "tests/regions.h"
#include "tests/window_fixture.h"

namespace {

using graphics::Black;
using graphics::Color;
using graphics::Red;
using graphics::White;

constexpr Color County = 7863492;
constexpr Color Outside = 8956023;
constexpr Color Grey = 12632256;

struct Pictures : WindowFixture {
  // Taken before Load, so the red lines are the picture's own.
  const graphics::Image Shown = Window.picShown.Image();
  const graphics::Image Hidden = Window.picHide.Image();
  void SetUp() override { Window.Load(); }
};

// Goes row by row from the top and left to right within a row. Tests that compare the result with
// a written list rely on that order.
std::vector<QPoint> PixelsOf(const graphics::Image& image, const std::set<Color>& colors) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (colors.contains(image(x, y))) {
        pixels.emplace_back(x, y);
      }
    }
  }
  return pixels;
}

// A QRect made from one point twice covers that one pixel, as both corners are inclusive. With no
// matching pixel the result stays null, and contains() is false for a null rectangle.
QRect BoundsOf(const graphics::Image& image, const std::set<Color>& colors) {
  QRect bounds;
  for (const QPoint pixel : PixelsOf(image, colors)) {
    bounds |= QRect(pixel, pixel);
  }
  return bounds;
}

TEST(StoredPictures, HaveTheirHeadersToTheByte) {
  // The 32-bit fields after "BM". Planes and bits per pixel share one.
  using Header = std::array<quint32, 13>;
  // The sizes follow from the format: a row is 260 * 3 = 780 bytes, 425 rows make 331500, and the
  // 54 bytes of header bring the file to 331554. In 0x180001 the upper half is 24 bits per pixel
  // and the lower half one plane.
  const Header colour = {331554, 0, 54, 40, 260, 425, 0x180001, 0, 331500, 0, 0, 0, 0};
  // Here 256 palette entries of 4 bytes follow the header, so the pixels start at 54 + 1024 =
  // 1078. Rows of 262 bytes are padded to 264, and 264 * 424 = 111936.
  const Header indexed = {113014, 0, 1078, 40, 262, 424, 0x80001, 0, 111936, 4724, 4724, 0, 0};
  for (const auto& [name, expected] : {std::pair{":/background.bmp", colour},
                                       {":/shown_map.bmp", colour},
                                       {":/county_map.bmp", indexed}}) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    ASSERT_EQ(file.size(), expected.front()) << name;
    EXPECT_EQ(file.read(2), "BM");
    Header header{};
    qFromLittleEndian<quint32>(file.read(sizeof header).constData(), header.size(), header.data());
    EXPECT_EQ(header, expected) << name;
  }
}

TEST(StoredPictures, TheCountyMapUsesItsPaletteIndices) {
  const QImage map = forms::BuiltInPicture("county_map.bmp");
  std::map<int, Color> used;
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      used[map.pixelIndex(x, y)] = forms::ToColor(map.pixel(x, y));
    }
  }
  EXPECT_EQ(used, (std::map<int, Color>{{1, White}, {2, Black}, {41, Outside}, {75, County}}));
  // No pixel uses entry 28, as the check above shows, but its colour in the palette is pinned too.
  EXPECT_EQ(forms::ToColor(map.color(28)), 12233677);
}

TEST(StoredPictures, TheIconHasItsThreeImages) {
  QImageReader reader(":/icon.ico");
  EXPECT_EQ(reader.imageCount(), 3);
  for (const auto& [side, bits] : {std::pair{32, "1"}, {32, "4"}, {16, "4"}}) {
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(side, side));
    EXPECT_EQ(image.text("_q_icoOrigDepth"), bits);
    // Reading an icon does not move on to the next image, so the reader has to be told.
    reader.jumpToNextImage();
  }
}

TEST_F(Pictures, AllThreeAreOneMapOnOneGrid) {
  // Gives the shown map's colour for a colour of the hidden one. A hidden colour that is not
  // listed makes at() throw, which fails the test.
  const std::map<Color, Color> blues = {
      {County, 16705986}, {Outside, 16775146}, {Black, Black}, {White, White}, {Grey, Grey}};
  const QImage background = forms::BuiltInPicture("background.bmp");
  for (int y = 0; y < 425; ++y) {
    for (int x = 0; x < 260; ++x) {
      const Color hidden = Hidden(x, y);
      const bool red = Shown(x, y) == Red;
      ASSERT_EQ(Shown(x, y), red ? Red : blues.at(hidden)) << x << ", " << y;
      const Color green = forms::ToColor(background.pixel(x, y));
      if (hidden == Outside && !red) {
        ASSERT_TRUE(green == 8695413 || green == Black) << x << ", " << y;  // ground or lettering
      } else {
        ASSERT_EQ(green, red ? Red : hidden) << x << ", " << y;
      }
      // Works both ways: row 424 is grey from edge to edge, and no pixel above it is. The county
      // map's file has just 424 rows, so this row of the hidden map does not come from it.
      ASSERT_EQ(Shown(x, y) == Grey, y == 424) << x << ", " << y;
    }
  }
}

TEST_F(Pictures, KeepTheirBoundsAndTheWhitePixels) {
  EXPECT_TRUE(QRect(QPoint(19, 10), QPoint(240, 408)).contains(BoundsOf(Shown, {16705986})));
  EXPECT_TRUE(
      QRect(QPoint(17, 8), QPoint(242, 411)).contains(BoundsOf(Hidden, {County, Black, White})));
  EXPECT_EQ(BoundsOf(Shown, {Red}), QRect(QPoint(10, 0), QPoint(249, 417)));
  EXPECT_EQ(PixelsOf(Shown, {White}), std::vector{QPoint(140, 404)});
  // The shown map lacks the second white pixel. By the grid test it can differ there only by being
  // red, so a contour line covers (147, 410).
  EXPECT_EQ(PixelsOf(Hidden, {White}), (std::vector{QPoint(140, 404), QPoint(147, 410)}));
}

TEST_F(Pictures, EachCountyIsAClosedRegionWithItsOwnSeed) {
  const Regions regions(Hidden);
  std::map<int, int> sizes;
  for (const QPoint pixel : PixelsOf(Hidden, {County, Outside, Grey, White})) {
    ++sizes[regions.At(pixel.x(), pixel.y())];
  }
  // These are the 102 counties, the outside and two single white pixels. Black pixels are left out
  // of the count because each is a region of its own.
  EXPECT_EQ(sizes.size(), 105);
  EXPECT_EQ(sizes.at(regions.At(140, 404)), 1);
  EXPECT_EQ(sizes.at(regions.At(147, 410)), 1);
  EXPECT_EQ(sizes.at(regions.At(0, 0)), PixelsOf(Hidden, {Outside, Grey}).size());

  const counties::CountyTable& table = Window.Counties;
  const auto regionOf = [&](int i) {
    EXPECT_EQ(Hidden(table.CountySeedX.at(i), table.CountySeedY.at(i)), County) << i;
    return regions.At(table.CountySeedX.at(i), table.CountySeedY.at(i));
  };
  std::set<int> seeded;
  std::multimap<int, std::string> bySize;
  for (int i = 0; i < 102; ++i) {
    // The insertion fails if two counties have their seeds in one region, which would mean a gap
    // in the border between them.
    EXPECT_TRUE(seeded.insert(regionOf(i)).second) << table.CountyName.at(i);
    bySize.emplace(sizes.at(regionOf(i)), table.CountyName.at(i));
  }
  // Entry 102 has its seed in the same region as entry 1, which is why the loop above stops before
  // it.
  EXPECT_EQ(regionOf(102), regionOf(1));
  EXPECT_EQ(bySize.begin()->second, "Putnam");
  EXPECT_EQ(bySize.rbegin()->second, "McLean");
  EXPECT_LE(bySize.rbegin()->first, 1245);
}

TEST_F(Pictures, TheRedPixelsFollowTheSixPolylines) {
  const model::ContourPoints& points = Window.Points;
  const auto point = [&](int i) { return QPointF(points.PointX.at(i), points.PointY.at(i)); };
  // The points that begin a polyline. No segment leads to them from the point before, so the lines
  // run 1 to 4, 5 to 11, 12 to 15, 16 to 21, 22 to 27 and 28 to 34.
  const std::set<int> firstPoints = {1, 5, 12, 16, 22, 28};
  std::vector<QPointF> samples;
  for (int i = 1; i <= 34; ++i) {
    EXPECT_EQ(Shown(points.PointX.at(i), points.PointY.at(i)), Red) << i;
    for (int step = 0; step <= 200 && !firstPoints.contains(i); ++step) {
      samples.push_back(QLineF(point(i - 1), point(i)).pointAt(step / 200.0));
    }
  }

  const std::vector<QPoint> reds = PixelsOf(Shown, {Red});
  for (const QPoint red : reds) {
    const auto isNear = [&](QPointF at) {
      // Compares squares, which saves the root. A diagonal neighbour has 1 + 1 = 2 and passes the
      // limit of 2.25, while a pixel two columns away has 4 and does not.
      return QPointF::dotProduct(at - red, at - red) <= 1.5 * 1.5;
    };
    ASSERT_TRUE(std::ranges::any_of(samples, isNear)) << red.x() << ", " << red.y();
  }
  // The loop above finds red pixels that stray from the lines. This one goes the other way and
  // finds gaps, since a sample with no red pixel beside it fails.
  for (const QPointF at : samples) {
    const auto isNear = [&](QPoint red) {
      return qAbs(red.x() - at.x()) <= 1 && qAbs(red.y() - at.y()) <= 1;
    };
    ASSERT_TRUE(std::ranges::any_of(reds, isNear)) << at.x() << ", " << at.y();
  }
}

}  // namespace
