#pragma once

struct PlayOptions;

// `digsite play --window`: the game in an SDL2/OpenGL window, paced to 60 frames per second, until the
// window is closed. With screenshotPath it runs unpaced for --minutes of game time, writes the last
// frame as a PNG, prints the drawing cost and the interface's texts, and exits (1 when no window could
// be opened or the picture could not be written). Without a screenshot, a window that cannot open
// falls back to the headless run.
int RunWindowPlay(const PlayOptions& options);
