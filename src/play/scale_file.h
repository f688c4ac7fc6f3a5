// The window scale the player chose, in a small file of its own beside the
// saved files, so their layout stays exactly as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kScaleFileSize = 4;

std::string ScaleFilePath();  // DataFolder() + "scale.dat"
// The remembered scale, 1 to kMostScale; 0 when the file is missing or is
// not exactly what SaveScaleFile writes.
int LoadScaleFile();
// Writes a scale of 1 to kMostScale; 0 (no choice made) writes nothing.
// False when the file could not be written.
bool SaveScaleFile(int scale);

// One little-endian 32-bit word.
std::vector<uint8_t> EncodeScale(int scale);
int DecodeScale(const std::vector<uint8_t>& bytes);  // 0 when not valid
