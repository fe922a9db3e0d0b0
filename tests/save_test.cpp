/*
 * Clicks the save box of the running window and checks the output.bmp that results, in a temporary
 * folder made the current one for each test. A good save must equal the stored picture. A refused
 * one must show its reason, leave no other file behind and let the window go on answering presses.
 */
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/window_fixture.h"

namespace {

struct Save : WindowFixture {
  Save() { QDir::setCurrent(Folder.path()); }
  // Leaves the folder before the member Folder is destroyed, which deletes it.
  ~Save() override { QDir::setCurrent(FormerFolder); }

  void ClickPicture1() {
    // The box takes up columns 270 to 300, beyond the opening width of 261, so the window must be
    // widened before it can be clicked.
    Window.Widget().resize(301, 456);
    Click({285, 360});
  }

  static void WriteFormerFile() {
    QFile file("output.bmp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("former");
  }

  // Gives an empty array for a missing file as well as for an empty one.
  static QByteArray Contents() {
    QFile file("output.bmp");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Expects the save to be refused for that reason, to leave nothing, and the window to work on.
  void ExpectRefusal(const std::string& reason) {
    const int status = Run([&] {
      ClickPicture1();
      Click(OnMap(130, 200));
    });
    EXPECT_EQ(status, StillRunning);
    EXPECT_EQ(Boxes.Shown, Texts{"\"output.bmp\" could not be saved: " + reason});
    EXPECT_EQ(Answer(), (Texts{"Sangamon", " 19.4"}));
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"output.bmp"});
  }

  const QString FormerFolder = QDir::currentPath();
  const QTemporaryDir Folder;
};

TEST_F(Save, ReplacesTheFileWithTheMapAlone) {
  WriteFormerFile();
  Run([&] {
    // Brings up the tip over the map, which must not get into the saved picture.
    Move(OnMap(130, 200));
    ClickPicture1();
  });
  EXPECT_EQ(QImage::fromData(Contents(), "BMP"), QImage(":/shown_map.bmp"));
  EXPECT_EQ(Boxes.Shown, Texts{});
}

TEST_F(Save, TakesALeftPressAndAReleaseBothOnTheBox) {
  Run([&] {
    Window.Widget().resize(301, 456);
    Click({285, 360}, Qt::RightButton);
    // The box spans rows 346 to 374, so row 300 is above it. One pair leaves the box before the
    // release and the other enters it after the press.
    for (const auto& [from, to] :
         {std::pair{QPoint(285, 360), QPoint(285, 300)}, {{285, 300}, {285, 360}}}) {
      QTest::mousePress(Handle(), Qt::LeftButton, {}, from);
      QTest::mouseRelease(Handle(), Qt::LeftButton, {}, to);
    }
  });
  EXPECT_TRUE(QDir().isEmpty());
}

TEST_F(Save, ReportsADirectoryInTheWay) {
  QDir().mkdir("output.bmp");
  ExpectRefusal("Filename refers to a directory");
}

TEST_F(Save, RefusesAReadOnlyFile) {
  WriteFormerFile();
  QFile::setPermissions("output.bmp", QFile::ReadOwner);
  ExpectRefusal("The file is read-only");
  EXPECT_EQ(Contents(), "former");
}

struct SaveUnderALimit : Save, testing::WithParamInterface<rlim_t> {};

TEST_P(SaveUnderALimit, KeepsTheFormerFileWhole) {
  WriteFormerFile();
  rlimit former{};
  getrlimit(RLIMIT_FSIZE, &former);
  // Lowers just the soft limit. The hard one stays as it was, so the process can raise the soft
  // limit again afterwards.
  const rlimit limit = {GetParam(), former.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  ExpectRefusal("File too large");
  setrlimit(RLIMIT_FSIZE, &former);
  EXPECT_EQ(Contents(), "former");
}
// Half way, and at the very last byte.
INSTANTIATE_TEST_SUITE_P(Save, SaveUnderALimit, testing::Values(165'000, 331'553));

}  // namespace
