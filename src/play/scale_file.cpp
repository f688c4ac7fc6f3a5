#include "play/scale_file.h"

#include "platform/platform.h"
#include "platform/window_scale.h"
#include "play/saving.h"
#include "save/byte_fields.h"

namespace {
const char kScaleFileName[] = "scale.dat";
}

std::string ScaleFilePath() { return JoinPath(DataFolder(), kScaleFileName); }

std::vector<uint8_t> EncodeScale(int scale) {
  std::vector<uint8_t> bytes(kScaleFileSize, 0);
  byte_fields::PutWord(bytes, 0, static_cast<uint32_t>(scale));
  return bytes;
}

int DecodeScale(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != static_cast<size_t>(kScaleFileSize)) return 0;
  const uint32_t word = byte_fields::GetWord(bytes, 0);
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
