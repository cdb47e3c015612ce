#pragma once

namespace fringolab {

// Where the film lies on its picture: a disc of `radius` rows around column
// `centreX`, crossed by `rowCount` horizontal rows at y = 6 to rowCount + 5.
// For a picture less than 12 px high the row count is 0 or below: no rows.
struct SoapFilmGeometry {
    int centreX;
    int halfHeight;
    int radius;
    int rowCount;
};

SoapFilmGeometry soapFilmGeometry(int width, int height);

// Film row i (1 to rowCount) is drawn as MoveTo(left, y), LineTo(right, y),
// so it covers columns left to right - 1; the bottom row is empty.
struct SoapFilmRow {
    int y;
    int left;
    int right;
};

SoapFilmRow filmRow(int i, const SoapFilmGeometry& geometry);

// Thickness in nm of film row i at drain counter T (100 freshly dipped, 1
// drained): 5000 nm ten rows above the bottom, growing exponentially downwards.
double filmThickness(int i, int drainCounter, const SoapFilmGeometry& geometry);

// The cross-section picture: two curves mirrored about `centreX`, one step a
// row from row 4 to lastStep + 5. Below 10 px of height lastStep is negative.
struct SoapCrossSectionGeometry {
    int centreX;
    int halfHeight;
    int lastStep;
};

SoapCrossSectionGeometry soapCrossSectionGeometry(int width, int height);

// Distance in pixels of either curve from the middle column at step j: the
// film's thickness at 1 px per 200 nm, truncated, plus 2.
int crossSectionOffset(int j, int drainCounter, const SoapCrossSectionGeometry& geometry);

} // namespace fringolab
