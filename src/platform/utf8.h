// Typed text comes from the machine as UTF-8; the game hands it on one
// character a key, and the screens keep what the font draws as Latin-1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The code point of the well-formed UTF-8 character starting at text[at],
// and its length in bytes; length 0 where no well-formed character starts
// (a stray continuation byte, an overlong form, a surrogate, a cut end).
struct Utf8Char {
  int32_t codePoint = -1;
  size_t length = 0;
};

inline Utf8Char DecodeUtf8(const std::string& text, size_t at) {
  auto byte = [&](size_t i) { return i < text.size() ? static_cast<uint8_t>(text[i]) : 0u; };
  const uint32_t lead = byte(at);
  if (at >= text.size()) return {};
  if (lead < 0x80) return {static_cast<int32_t>(lead), 1};
  size_t length = 0;
  uint32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = 0x10000;
  } else {
    return {};
  }
  uint32_t code = lead & (0x7Fu >> length);
  for (size_t i = 1; i < length; ++i) {
    const uint32_t next = byte(at + i);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {static_cast<int32_t>(code), length};
}

// The well-formed characters of `text`, each as its own bytes; bytes that
// start none are skipped, as no one typed them.
inline std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = DecodeUtf8(text, at);
    if (c.length == 0) {
      ++at;
      continue;
    }
    characters.push_back(text.substr(at, c.length));
    at += c.length;
  }
  return characters;
}

// The code point of a text that is exactly one well-formed character, else -1.
inline int32_t CodePointOf(const std::string& text) {
  const Utf8Char c = DecodeUtf8(text, 0);
  return c.length != 0 && c.length == text.size() ? c.codePoint : -1;
}

// A character that shows as something, as opposed to a control character
// (0 to 31, 127 to 159), which no one means to type into a text.
inline bool IsPrintableCharacter(int32_t code) { return code >= 32 && !(code >= 127 && code <= 159); }
