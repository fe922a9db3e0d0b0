// The program's window. It owns all state, and its handlers join the controls to the depth model
// and the county hit-test; the arithmetic, the fills and the toolkit are left to those.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/forms/controls.h"
#include "app/forms/form.h"
#include "app/forms/picture_box.h"
#include "counties/county_table.h"
#include "counties/hit_test.h"
#include "model/contour_points.h"
#include "model/distance_system.h"

namespace app {

struct frmILmap : forms::Form {
  frmILmap();

  void Load() override;
  void picShown_MouseDown(float x, float y);
  void picShown_MouseMove(float x, float y);
  void cmdExit_Click();
  void Picture1_Click() const;

  // For a host that opens the map to have a county chosen. This program calls neither.
  void PassSelection(const std::function<void(const std::string& county)>& handOver);
  void CloseMap();

  // From the bottom of the stack to the top.
  forms::PictureBox picHide;
  forms::CommandButton cmdExit;
  forms::TextBox txtSoil;
  forms::TextBox txtLocation;
  forms::PictureBox picShown;
  forms::Label Label1;
  std::array<forms::Label, 6> Label2;
  forms::PictureBox Picture1;

  model::ContourPoints Points;
  model::DistanceSystem System;
  counties::CountyTable Counties;
  counties::HitTestState HitTest;
  std::int16_t PointerX = 0;
  std::int16_t PointerY = 0;
  double EstimatedDepth = 0;

 private:
  void DrawContours();
  void StorePointer(float x, float y);
  void EstimateDepth();
  std::int16_t FindCountyAt();
};

}  // namespace app
