/*
 * Runs the window at a scale factor of two and compares a grab of one picture widget with the
 * image made from the model, so that smoothing in the enlargement shows up as a differing pixel.
 */
#include "bitmap_image.h"
#include "shown_window.h"

#include <QApplication>
#include <QtTest>

using namespace fringolab;

// On a screen scaled by two, every picture pixel becomes a sharp 2 x 2 block.
class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreEnlargedByPixelDoubling()
    {
        const auto window = showWindow();
        QWidget* view = widgetNamed(*window, "basecolorim");
        QCOMPARE(view->devicePixelRatio(), 2.0);

        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = toImage(window->model().topView);
        QCOMPARE(shown.size(), drawn.size() * 2);
        // Picture pixel (3, 5), for example, has to fill columns 6 and 7 of rows 10 and 11.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                for (QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    if (shown.pixel(2 * x + corner.x(), 2 * y + corner.y()) != drawn.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("picture pixel %1, %2 is blurred").arg(x).arg(y)));
    }
};

int main(int argc, char* argv[])
{
    // Qt reads this while the application object is being built, so it has to be set first;
    // QTEST_MAIN would leave no room for that.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_dpi_test.moc"
