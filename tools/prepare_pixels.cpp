// Usage: tamrik_prepare_pixels PICTURE OUTPUT
// Decodes PICTURE (PNG, JPEG) at build time and writes its pixels as the program keeps them,
// so that a window needs no decoder for it at start (see src/app/prepared_pictures.h for the
// layout). Pictures without transparency are kept opaque (RGB32), the rest premultiplied.

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <array>
#include <cstdint>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        err << "usage: tamrik_prepare_pixels PICTURE OUTPUT\n";
        return 2;
    }
    QImage picture(args[0]);
    if (picture.isNull()) {
        err << "cannot read the picture " << args[0] << "\n";
        return 1;
    }
    picture = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Width, height, format and the device pixel ratio Qt's reader gave the file by its name
    // (2 for "@2x"), then the rows without padding, all in the machine's byte order: the
    // program that reads them is built on the same machine.
    const std::array<std::uint32_t, 4> header = {
        std::uint32_t(picture.width()), std::uint32_t(picture.height()),
        std::uint32_t(picture.format()), std::uint32_t(qRound(picture.devicePixelRatio()))};
    QFile out(args[1]);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   out.write(reinterpret_cast<const char*>(header.data()), sizeof header) ==
                       qint64(sizeof header);
    const qint64 rowBytes = qint64(picture.width()) * 4;
    for (int y = 0; written && y < picture.height(); ++y)
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) ==
                  rowBytes;
    if (!written || !out.flush()) {
        err << "cannot write " << args[1] << "\n";
        out.remove();
        return 1;
    }
    return 0;
}
