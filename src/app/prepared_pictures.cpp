/*
 * Loads pictures from resources, preferring a raw pixel copy stored under ":/pixels" at the same
 * path and falling back to decoding the picture file itself.
 */
#include "prepared_pictures.h"

#include <QImage>
#include <QResource>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The prepared pixels of a resource, or a null image when it has none.
QImage preparedPixels(const QString& resource) {
    if (!resource.startsWith(QStringLiteral(":/")))
        return {};
    // ":/digit/A.png" is looked up as ":/pixels/digit/A.png".
    const QResource pixels(QStringLiteral(":/pixels") + resource.mid(1));
    if (!pixels.isValid())
        return {};
    const QByteArray data = pixels.uncompressedData();
    std::array<std::uint32_t, 4> header{};
    // The header is four 32-bit words: width, height, image format and pixel ratio. Data shorter
    // than that leaves them zero, which the check below rejects.
    if (data.size() >= qsizetype(sizeof header))
        std::memcpy(header.data(), data.constData(), sizeof header);
    const auto [width, height, format, ratio] = header;
    // The size must add up exactly: 10 by 10 pixels need 16 header bytes plus 400 pixel bytes, 416
    // in all.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        width == 0 || width > 16384 || height == 0 || height > 16384 || ratio == 0 || ratio > 16 ||
        qsizetype(sizeof header) + qsizetype(width) * height * 4 != data.size()) {
        qWarning("the prepared pixels of %s do not add up", qPrintable(resource));
        return {};
    }
    // A copy: a compressed resource's buffer would be gone with this function.
    QImage image = QImage(reinterpret_cast<const uchar*>(data.constData()) + sizeof header,
                          int(width), int(height), int(width) * 4, QImage::Format(format))
                       .copy();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QPixmap preparedPicture(const QString& resource) {
    QImage pixels = preparedPixels(resource);
    // No prepared pixels: the file is decoded; if that also fails, the pixmap is null.
    if (pixels.isNull())
        return QPixmap(resource);
    return QPixmap::fromImage(std::move(pixels));
}

QPixmap preparedPicture(const char* resource) {
    return preparedPicture(QString::fromUtf8(resource));
}
