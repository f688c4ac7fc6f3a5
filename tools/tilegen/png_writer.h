// RGBA PNG files with stored (uncompressed) deflate blocks: the icons are
// small, and this keeps tilegen free of a compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgba: width x height pixels of 0xAARRGGBB, alpha kept as given.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);
