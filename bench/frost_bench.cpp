/*
 * Times building and inverting the distance system, estimating one pixel, and handling one mouse
 * move. Setup stands before each loop, so its cost is not counted.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "app/frmILmap.h"
#include "model/estimate.h"

namespace {

void BuildAndInvert(benchmark::State& state) {
  model::ContourPoints points;
  LoadData(points);
  model::DistanceSystem system;
  for ([[maybe_unused]] auto round : state) {
    // Inversion works in place, so the system is rebuilt each round, and the time covers both
    // steps.
    BuildSystem(system, points);
    benchmark::DoNotOptimize(InvertSystem(system));
  }
}
BENCHMARK(BuildAndInvert)->Unit(benchmark::kMicrosecond);

void Estimate(benchmark::State& state) {
  app::frmILmap window;
  window.Load();
  for ([[maybe_unused]] auto round : state) {
    benchmark::DoNotOptimize(model::ToTenths(KrigedDepth(window.Points, window.System, 130, 200)));
  }
}
BENCHMARK(Estimate)->Unit(benchmark::kMicrosecond);

// The whole handler in the largest county: both fills, the refresh and the scan.
void MoveWithinMcLean(benchmark::State& state) {
  app::frmILmap window;
  window.Load();
  window.Widget().show();
  for ([[maybe_unused]] auto round : state) {
    // The pixel is McLean's own seed in the county table.
    window.picShown_MouseMove(165, 155);
  }
  state.SetLabel(window.picShown.ToolTipText());
}
BENCHMARK(MoveWithinMcLean)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // QApplication reads this when it is constructed, so it must be set first; no display is then
  // needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
