#pragma once

#include <string_view>

class QWidget;

// Gives the window itself its font and colours from the core's style table. Called before the
// controls are built, so they lay out their first texts in the font they inherit rather than
// in the desktop's default font, which would be loaded for nothing.
void applyWindowStyle(QWidget* window, std::string_view windowClass);

// Makes the main window's font the application's. A line edit lays out its first text in the
// application's font before it takes its own, which would load the desktop's default font for
// nothing; tooltips and message boxes then also use the windows' font, as on Windows.
void applyApplicationFont();

// Gives every control named in the style table its font, colours, hint, pointer shape and
// editing flags. windowClass names the window's row set ("TForm3" …).
void applyControlStyles(QWidget* window, std::string_view windowClass);

// Keeps the window's outer frame centred on the desktop's work area, also once the window
// manager has put its frame around it.
void centreOnDesktop(QWidget* window);
