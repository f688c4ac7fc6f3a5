// RGBA PNG files, compressed by libpng: the desktop's icons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// argb: width x height pixels of 0xAARRGGBB, alpha kept as given.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);
