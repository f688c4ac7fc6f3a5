// libFuzzer target that plays: any bytes the loader takes as a game are
// drawn, played by the autoplayer and saved again (see play_check.h). A
// broken property stops the run like a crash, so the input is kept.
#include <cstdio>
#include <cstdlib>

#include "play_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = play_check::CheckInput(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "play: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
