// The browser backend: the canvas on the page's <canvas>, the page's title,
// the browser's clocks, and the farewell when the game ends. The saved
// files live in Data/, which the page keeps in IndexedDB (web_saves.js).
#include <emscripten.h>

#include <chrono>
#include <vector>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/web/web_page.h"

namespace {

// The page's own copy of the picture, in the byte order ImageData takes
// (red, green, blue, alpha), so a present hands over changed rectangles
// of it without any copy on the script's side.
std::vector<uint8_t> pagePixels(static_cast<size_t>(kScreenWidth) * kScreenHeight * 4);
std::vector<CanvasRect> changed;
std::vector<int> rectWords;
uint32_t marginColour = 0xFF000000u;

// The farewell's text colour: the game's own light text on its background.
constexpr uint32_t kFarewellInk = 0xFFFAF0E6;

// JavaScript bodies: clang-format would mangle them (a !== split in two).
// clang-format off
EM_JS(void, PutPageRects, (const uint8_t* pixels, const int* rects, int count), {
  var canvas = document.getElementById('canvas');
  var context = canvas.getContext('2d');
  var frame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, canvas.width * canvas.height * 4),
                            canvas.width, canvas.height);
  for (var i = 0; i < count; ++i) {
    var at = (rects >> 2) + 4 * i;
    context.putImageData(frame, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
  }
});

EM_JS(void, SetPageTitle, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, SetPageBackground, (int red, int green, int blue), {
  document.body.style.background = 'rgb(' + red + ',' + green + ',' + blue + ')';
});

// The page's icon, from the same picture the desktop gives its window.
EM_JS(void, SetPageIcon, (const uint8_t* pixels, int width, int height), {
  var canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer), width, height),
      0, 0);
  var link = document.querySelector('link[rel=icon]') || document.head.appendChild(document.createElement('link'));
  link.rel = 'icon';
  link.href = canvas.toDataURL('image/png');
});

EM_JS(void, KeepSavesInBrowser, (), { Module.gloamdeckSaves.keep(); });

// Never wakes: what the page shows stays, and nothing more runs.
EM_ASYNC_JS(void, SleepForEver, (), { await new Promise(function() {}); });
// clang-format on

void PutRgba(uint8_t* to, uint32_t argb) {
  to[0] = static_cast<uint8_t>(argb >> 16);
  to[1] = static_cast<uint8_t>(argb >> 8);
  to[2] = static_cast<uint8_t>(argb);
}

void CentreText(const std::string& text, int y) {
  DrawText(text, (kScreenWidth - 8 * static_cast<int>(text.size())) / 2, y, kFarewellInk);
}

}  // namespace

void KeepSavesNow() { KeepSavesInBrowser(); }

bool OpenWindow(const std::string& title) {
  SetPageTitle(title.c_str());
  // Solid everywhere: the canvas carries no alpha.
  for (size_t i = 3; i < pagePixels.size(); i += 4) pagePixels[i] = 0xFF;
  StartPageInput();
  MarkChanged(0, 0, kScreenWidth - 1, kScreenHeight - 1);  // the page shows nothing of ours yet
  return true;
}

void SetWindowTitle(const std::string& title) { SetPageTitle(title.c_str()); }

void CloseWindow() { StopPageInput(); }

void PresentCanvas() {
  TakeChangedRects(changed);
  if (changed.empty()) return;
  const uint32_t* canvas = Canvas().pixels.data();
  rectWords.clear();
  for (const CanvasRect& r : changed) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      const size_t row = static_cast<size_t>(y) * kScreenWidth;
      for (int x = r.x; x < r.x + r.w; ++x) PutRgba(&pagePixels[(row + x) * 4], canvas[row + x]);
    }
    rectWords.insert(rectWords.end(), {r.x, r.y, r.w, r.h});
  }
  PutPageRects(pagePixels.data(), rectWords.data(), static_cast<int>(changed.size()));
}

void SetWindowIcon(const Image& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  std::vector<uint8_t> rgba(static_cast<size_t>(icon.width) * icon.height * 4);
  for (size_t i = 0; i < icon.pixels.size(); ++i) {
    PutRgba(&rgba[i * 4], icon.pixels[i]);
    rgba[i * 4 + 3] = icon.pixels[i] == kTransparent ? 0 : 0xFF;  // the key colour shows the tab through
  }
  SetPageIcon(rgba.data(), icon.width, icon.height);
}

// The page picks the largest whole-number scale that fits the browser's
// window (index.html), and the browser's own zoom does the rest.
void SetWindowScale(int) {}
int ChosenWindowScale() { return 0; }
int TakeUnfitScale() { return 0; }

void SetMarginColour(uint32_t colour) {
  marginColour = colour;
  SetPageBackground((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

double ClockSeconds() {
  // Wall-clock seconds, so that a seed taken from it differs between runs.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

uint64_t ClockMs() { return static_cast<uint64_t>(emscripten_get_now()); }

// A tab is closed without a word to the page.
bool SavesAsPlayGoes() { return true; }

[[noreturn]] void ExitProcess(int code) {
  StopPageInput();
  // The game has saved on its way here; a reload starts it again where it was.
  ClearClip();
  FillScreen(marginColour);
  if (code == 0) {
    CentreText("The game is saved.", kScreenHeight / 2 - 12);
    CentreText("Reload the page to play on.", kScreenHeight / 2 + 4);
  } else {
    CentreText("The game could not be saved.", kScreenHeight / 2 - 12);
    CentreText("Reload the page to play again.", kScreenHeight / 2 + 4);
  }
  PresentCanvas();
  KeepSavesNow();
  for (;;) SleepForEver();
}

std::string ProgramFolder() { return "/"; }

// The page has no folder of its own beside the game's: Data/ is kept for it.
std::string UserDataFolder() { return ""; }
