// libFuzzer target for the statistics file and the scale file: any bytes as
// the two files must be refused without a trace, or taken as the game wrote
// them and carried on (see statistics_scale_check.h). A broken property
// stops the run like a crash, so the input is kept.
#include <cstdio>
#include <cstdlib>

#include "statistics_scale_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = statistics_scale_check::CheckInput(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "statistics and scale: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
