/*
 * Checks the scale arithmetic as plain functions of numbers, sizes and margins, so it needs no
 * window and no screen. One function rounds the desktop's scale, one finds how many times the
 * window fits inside its frame on a screen, and one joins the two by taking the smaller. The
 * table-driven tests run once for each row of the _data slot that shares their name.
 */
#include "scale_rule.h"

#include <QtTest>

using namespace fringolab;

// The window's factor: the desktop's scale rounded, lowered until the window
// and the window manager's frame fit the screen.
class ScaleRuleTest : public QObject {
    Q_OBJECT

private slots:
    void desktopScaleRoundsHalvesUp_data()
    {
        QTest::addColumn<double>("desktop");
        QTest::addColumn<int>("whole");
        QTest::newRow("100%") << 1.0 << 1;
        QTest::newRow("125%") << 1.25 << 1;
        QTest::newRow("149%") << 1.49 << 1;
        QTest::newRow("150%") << 1.5 << 2;
        QTest::newRow("175%") << 1.75 << 2;
        QTest::newRow("250%") << 2.5 << 3;
        QTest::newRow("300%") << 3.0 << 3;
        QTest::newRow("below 100%") << 0.75 << 1;
    }

    void desktopScaleRoundsHalvesUp()
    {
        QFETCH(double, desktop);
        QFETCH(int, whole);
        QCOMPARE(wholeScale(desktop), whole);
    }

    void largestFactorCountsTheFrameInScreenPixels_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<int>("largest");
        // Left, top, right, bottom: the frame takes 2 columns and 21 rows whatever the factor, so
        // 2x needs 2 * 510 + 21 = 1041 rows.
        const QMargins titleBar(1, 20, 1, 1);
        QTest::newRow("1024x768") << QSize(1024, 768) << titleBar << 1;
        QTest::newRow("1280x1024: 2x is 18 rows short") << QSize(1280, 1024) << titleBar << 1;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << titleBar << 2;
        QTest::newRow("1920x1041: 2x exactly") << QSize(1920, 1041) << titleBar << 2;
        QTest::newRow("1920x1040: a row short") << QSize(1920, 1040) << titleBar << 1;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << titleBar << 4;
        // The frame takes 140 rows here: 4 * 510 + 140 = 2180 is over 2160, while 3 * 510 + 140 =
        // 1670 fits.
        QTest::newRow("3840x2160, thick frame") << QSize(3840, 2160) << QMargins(10, 130, 10, 10) << 3;
        QTest::newRow("smaller than the window") << QSize(400, 300) << titleBar << 1;
        // The frame leaves less than nothing for the window, yet the factor stays at 1.
        QTest::newRow("smaller than the frame") << QSize(20, 20) << QMargins(30, 30, 30, 30) << 1;
    }

    void largestFactorCountsTheFrameInScreenPixels()
    {
        QFETCH(QSize, screen);
        QFETCH(QMargins, frame);
        QFETCH(int, largest);
        QCOMPARE(largestFittingScale(QSize(573, 510), frame, screen), largest);
    }

    void desktopFactorIsLoweredToFit()
    {
        QCOMPARE(fittedScale(3.0, 2), 2);
        // 1.5 rounds to 2, and the higher limit of 4 does not raise it.
        QCOMPARE(fittedScale(1.5, 4), 2);
        QCOMPARE(fittedScale(1.25, 4), 1);
        QCOMPARE(fittedScale(2.0, 1), 1);
    }
};

QTEST_GUILESS_MAIN(ScaleRuleTest)

#include "scale_rule_test.moc"
