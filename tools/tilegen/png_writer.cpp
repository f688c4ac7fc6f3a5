#include "png_writer.h"

#include <png.h>

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return false;
  // Read as bytes, a little-endian 0xAARRGGBB lies B, G, R, A in memory.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_BGRA;
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, argb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}
