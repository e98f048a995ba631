#pragma once

#include <QPixmap>
#include <QString>

// The picture of a resource such as ":/digit/Image1.png". The pictures a window shows at start
// are decoded at build time (tools/prepare_pixels.cpp) and kept under ":/pixels/" by their own
// paths: width, height, QImage format and device pixel ratio as four 32-bit words, then the
// rows, which are handed to the window system as they are. Decoding them at start cost more
// than the rest of the pictures' work (for a JPEG it loads the image format plugins and
// libjpeg). Any other picture is decoded from its file.
QPixmap preparedPicture(const QString& resource);

// For the code uic generates from a .ui whose pixmap function this is.
QPixmap preparedPicture(const char* resource);
