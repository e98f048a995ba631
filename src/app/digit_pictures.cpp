/*
 * Loads the digit pictures from resources, picking the @2x file on screens whose pixel ratio
 * exceeds 1.
 */
#include "digit_pictures.h"

#include "prepared_pictures.h"

QPixmap digitPicture(const QString& name, qreal devicePixelRatio) {
    const bool doubled = devicePixelRatio > 1;
    const QString path =
        QStringLiteral(":/digit/%1%2.png").arg(name, doubled ? QStringLiteral("@2x") : QString());
    QPixmap picture = preparedPicture(path);
    if (picture.isNull())
        qWarning("missing picture %s", qPrintable(path));
    // The ratio follows the file chosen, not the screen: on a 1.5 screen the @2x picture is drawn
    // at half its pixel size.
    picture.setDevicePixelRatio(doubled ? 2 : 1);
    return picture;
}

QPixmap litSegmentPicture(tamrik::Segment s, qreal devicePixelRatio) {
    return digitPicture(QString(QChar(tamrik::letter(s))), devicePixelRatio);
}
