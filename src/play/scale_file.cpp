#include "play/scale_file.h"

#include "platform/platform.h"
#include "platform/window_scale.h"
#include "play/saving.h"

namespace {
const char kScaleFileName[] = "scale.dat";
}

std::string ScaleFilePath() { return JoinPath(DataFolder(), kScaleFileName); }

std::vector<uint8_t> EncodeScale(int scale) {
  std::vector<uint8_t> bytes(kScaleFileSize, 0);
  for (int i = 0; i < kScaleFileSize; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(scale) >> (8 * i));
  return bytes;
}

int DecodeScale(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != static_cast<size_t>(kScaleFileSize)) return 0;
  uint32_t word = 0;
  for (int i = 0; i < kScaleFileSize; ++i) word |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return word >= 1 && word <= static_cast<uint32_t>(kMostScale) ? static_cast<int>(word) : 0;
}

int LoadScaleFile() {
  // What a save stopped by a crash left of it.
  RecoverFiles(DataFolder(), {kScaleFileName});
  // Anything but a four-byte file is not ours: do not read a large one.
  std::vector<uint8_t> bytes;
  if (!ReadFileOfSize(ScaleFilePath(), kScaleFileSize, bytes)) return 0;
  return DecodeScale(bytes);
}

bool SaveScaleFile(int scale) {
  if (scale < 1 || scale > kMostScale) return true;
  MakeFolder(DataFolder());
  std::string why;
  return CommitFiles(DataFolder(), {{kScaleFileName, EncodeScale(scale)}}, why);
}
