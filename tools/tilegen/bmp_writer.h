// Uncompressed 24-bit bottom-up BMP files, the plainest kind every loader reads.
#pragma once

#include <string>

#include "tile_set.h"

bool WriteBmp(const std::string& path, const Picture& picture);
