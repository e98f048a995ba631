// The pictures prepared at build time against the files they were made from: the same pixels
// in the same place, so the window shows what decoding the file would show; and a picture that
// was not prepared is still decoded from its file.

#include "app_test_support.h"
#include "prepared_pictures.h"

#include <QImage>
#include <QResource>
#include <QTest>

class TestPreparedPictures : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsTheFile_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("prepared");
        // The main window's start-up pictures, opaque; a lit segment (transparent, not prepared).
        QTest::newRow("digit") << QStringLiteral(":/digit/Image1.png") << QSize(134, 180) << true;
        QTest::newRow("digit 2x") << QStringLiteral(":/digit/Image1@2x.png") << QSize(268, 360)
                                  << true;
        QTest::newRow("thumbnail")
            << QStringLiteral(":/about/thumbnail.jpg") << QSize(48, 40) << true;
        QTest::newRow("lit A") << QStringLiteral(":/digit/A.png") << QSize(84, 25) << false;
    }

    void samePixelsAsTheFile() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(bool, prepared);
        QCOMPARE(QResource(QStringLiteral(":/pixels") + resource.mid(1)).isValid(), prepared);

        const QImage shown = preparedPicture(resource).toImage();
        const QImage decoded = QImage(resource);
        QCOMPARE(shown.size(), size);
        QCOMPARE(decoded.size(), size);
        QCOMPARE(shown.hasAlphaChannel(), decoded.hasAlphaChannel());
        QCOMPARE(shown.devicePixelRatio(), decoded.devicePixelRatio());
        // Premultiplied, as the window system is given them either way.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

TAMRIK_TEST_MAIN(TestPreparedPictures)
#include "test_prepared_pictures.moc"
