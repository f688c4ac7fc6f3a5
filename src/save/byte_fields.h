// Little-endian words at fixed offsets: how every saved file is written and
// read, field by field, whatever the compiler's struct layout.
#pragma once

#include <cstdint>
#include <vector>

namespace byte_fields {

using Bytes = std::vector<uint8_t>;

inline void PutWord(Bytes& bytes, int at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void PutInt(Bytes& bytes, int at, int32_t value) { PutWord(bytes, at, static_cast<uint32_t>(value)); }

inline uint32_t GetWord(const Bytes& bytes, int at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

inline int32_t GetInt(const Bytes& bytes, int at) { return static_cast<int32_t>(GetWord(bytes, at)); }

// A whole array of counts, spare entries included, one word after another.
template <int N>
inline void PutInts(Bytes& bytes, int at, const int32_t (&values)[N]) {
  for (int i = 0; i < N; ++i) PutInt(bytes, at + 4 * i, values[i]);
}

template <int N>
inline void GetInts(const Bytes& bytes, int at, int32_t (&out)[N]) {
  for (int i = 0; i < N; ++i) out[i] = GetInt(bytes, at + 4 * i);
}

inline bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace byte_fields
