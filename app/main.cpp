/*
 * Runs a frmILmap that the callback builds when RunProgram invokes it.
 */
#include "app/forms/program.h"
#include "app/frmILmap.h"

int main(int /*argc*/, char** argv) {
  return forms::RunProgram(argv[0], "icon.ico", [] { return app::frmILmap().Run(); });
}
