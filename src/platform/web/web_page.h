// Shared between the browser backend's own files.
#pragma once

// Listens to the page: keys from the whole page, the mouse and touches
// from the canvas, and whether the page is hidden.
void StartPageInput();
void StopPageInput();
// Hands what Data/ holds to IndexedDB now, if it changed since the last
// time (web_saves.js); the copy itself finishes in the background.
void KeepSavesNow();
