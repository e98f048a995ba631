#pragma once

#include <string_view>

class QWidget;

// Gives window and every control named in the core's style table its font, colours, hint,
// pointer shape and editing flags. windowClass names the window's row set ("TForm3" …).
void applyControlStyles(QWidget* window, std::string_view windowClass);

// Keeps the window's outer frame centred on the desktop's work area, also once the window
// manager has put its frame around it.
void centreOnDesktop(QWidget* window);
