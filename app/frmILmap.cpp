/*
 * Lets the user point at a map, and shows the estimated depth and the county at that place. Load
 * fills the tables and the equation system that the pointer's handlers read, so it has to run
 * before them. A handler first stores the position in PointerX and PointerY, from where
 * EstimateDepth and FindCountyAt take it. The county search marks its place in picHide's image,
 * while picShown, which lies above it, carries the contours and labels.
 */
#include "app/frmILmap.h"

#include <cstdlib>

#include "app/forms/program.h"
#include "app/forms/save_picture.h"
#include "model/estimate.h"
#include "model/int16.h"

namespace app {
namespace {

constexpr graphics::Color Blue = graphics::Rgb(0, 0, 255);
constexpr graphics::Color Grey = graphics::Rgb(128, 128, 128);

constexpr forms::TextStyle BoxText{"MS Serif", "Liberation Serif", 9.75, /*Bold=*/true, Blue};
constexpr forms::TextStyle LabelText{"MS Sans Serif", "Liberation Sans", 8.25, /*Bold=*/true, Blue};

constexpr forms::PictureStyle MapStyle(int drawWidth) {
  return {.BackColor = graphics::Silver,
          .ForeColor = graphics::Silver,
          .FillColor = Grey,
          .DrawWidth = drawWidth};
}

}  // namespace

// Left, top, width and height are in twips. Picture1 lies beyond the window's right edge.
// clang-format off
frmILmap::frmILmap()
    : Form("Mean Annual Frost Penetration Depth", 3915, 6840, "background.bmp"),
      picHide    (*this,    {   0,    0, 3900, 6375}, MapStyle(1), "county_map.bmp"),
      cmdExit    (*this,    {3120, 6408,  795,  396}, "Exit"),
      txtSoil    (*this,    {2025, 6408, 1050,  396}, BoxText),
      txtLocation(*this,    {   0, 6408, 1980,  396}, BoxText),
      picShown   (*this,    { -30,    0, 3900, 6375}, MapStyle(2), "shown_map.bmp"),
      Label1     (picShown, { 150, 4890, 1245, 1425}, LabelText,
                  "Click on a location to get the mean annual depth of frost penetration"),
      Label2   {{{picShown, {1530, 6060,  315,  285}, LabelText, "10"},
                 {picShown, { 600, 4170,  315,  285}, LabelText, "15"},
                 {picShown, {  30, 3150,  315,  285}, LabelText, "20"},
                 {picShown, {  30, 2190,  315,  285}, LabelText, "25"},
                 {picShown, {  90, 1530,  315,  285}, LabelText, "30"},
                 {picShown, { 480,  420,  315,  285}, LabelText, "35"}}},
      Picture1   (*this,    {4050, 5190,  465,  435}) {
  // clang-format on
  SetTabOrder({&cmdExit, &txtSoil, &txtLocation, &Picture1});
  picShown.MouseDown = [this](float x, float y) { picShown_MouseDown(x, y); };
  picShown.MouseMove = [this](float x, float y) { picShown_MouseMove(x, y); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  Picture1.Click = [this] { Picture1_Click(); };
}

void frmILmap::Load() {
  // The order matters: the contours and the system are both made from Points, the inversion needs
  // the system built, and StartState needs the county table filled.
  LoadData(Points);
  DrawContours();
  BuildSystem(System, Points);
  if (!InvertSystem(System)) {
    Print("COEFFICIENT MATRIX IS NOT INVERTIBLE");
  }
  FillCountyTable(Counties);
  forms::SetDefaultMousePointer();
  HitTest = StartState(Counties);
}

void frmILmap::picShown_MouseDown(float x, float y) {
  StorePointer(x, y);
  EstimateDepth();
  // Not the tool tip's text: if no move came before this press, that names some other place.
  const std::int16_t county = FindCountyAt();
  txtLocation.SetText(Counties.CountyName.at(county));
  // FindCountyAt leaves its mark in picHide. A press takes it away here, at the county's seed from
  // the table, whereas a move leaves it for the next search to remove.
  counties::RemoveMark(picHide.hDC(), Counties.CountySeedX.at(county),
                       Counties.CountySeedY.at(county));
}

void frmILmap::picShown_MouseMove(float x, float y) {
  StorePointer(x, y);
  picShown.SetToolTipText(Counties.CountyName.at(FindCountyAt()));
}

void frmILmap::cmdExit_Click() {
  End(EXIT_SUCCESS);
}

void frmILmap::Picture1_Click() const {
  // The one error that the program outlives: nothing is lost, and the user can mend the cause.
  try {
    // The bare name puts the file in the process's working directory. The image holds the map and
    // its contours but not the labels, which are controls of their own. Any other exception goes
    // on to Deliver and ends the program.
    forms::SavePicture(picShown.Image(), "output.bmp");
  } catch (const forms::SaveError& error) {
    forms::ShowErrorBox(error.what());
  }
}

// With both boxes empty, only the first message appears. The window is hidden after handOver
// returns, so it stays open if that throws. The user can edit both boxes, so the county handed
// over need not be a name from the table.
void frmILmap::PassSelection(const std::function<void(const std::string&)>& handOver) {
  if (txtLocation.Text().empty()) {
    forms::ShowMessageBox("Please select a County");
  } else if (txtSoil.Text().empty()) {
    forms::ShowMessageBox("Please select a Soil Series");
  } else {
    handOver(txtLocation.Text());
    Hide();
  }
}

void frmILmap::CloseMap() {
  Unload();
}

void frmILmap::DrawContours() {
  // Points count from 1. Line is given one point only and starts from what the call before it left
  // in the box's context, so the points must be drawn in order, with PSet where a new line begins.
  for (int i = 1; i <= model::ContourPointCount; ++i) {
    if (BeginsLine(Points, i)) {
      picShown.PSet(Points.PointX.at(i), Points.PointY.at(i), graphics::Red);
    } else {
      picShown.Line(Points.PointX.at(i), Points.PointY.at(i), graphics::Red);
    }
  }
  picShown.Refresh();
}

void frmILmap::StorePointer(float x, float y) {
  // Both are converted first, so that an overflow stores neither.
  const std::int16_t column = model::ToInt16(x);
  const std::int16_t row = model::ToInt16(y);
  PointerX = column;
  PointerY = row;
}

void frmILmap::EstimateDepth() {
  const std::int16_t tenths = model::ToTenths(KrigedDepth(Points, System, PointerX, PointerY));
  // The number and the text both come from the same whole tenths, so they agree. The divisor is
  // 10.0 because an integer one would drop the fraction: 325 tenths must give 32.5, not 32.
  EstimatedDepth = tenths / 10.0;
  txtSoil.SetText(model::DepthText(tenths));
}

std::int16_t frmILmap::FindCountyAt() {
  // The former mark goes first, while HitTest still holds its seed, so that the search below meets
  // only the new one. PointerX and PointerY are pixels of picShown but serve unchanged in picHide:
  // both count from their own box's corner, though picShown lies 2 pixels (30 / 15) further left.
  counties::RemoveMark(picHide.hDC(), HitTest.LastSeedX, HitTest.LastSeedY);
  picHide.Refresh();
  MarkCountyAt(picHide.hDC(), HitTest, PointerX, PointerY);
  HitTest.LastCounty = FindMarkedCounty(picHide.hDC(), Counties);
  return HitTest.LastCounty;
}

}  // namespace app
