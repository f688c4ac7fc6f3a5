// libFuzzer target for the saved files: any bytes as a game file and a
// settings file must be refused without a trace, or taken and then survive
// the board tests the play screen runs first. A broken property stops the
// run like a crash, so the input is kept.
#include <cstdio>
#include <cstdlib>

#include "saved_files_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = saved_files_check::CheckInput(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "saved files: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
