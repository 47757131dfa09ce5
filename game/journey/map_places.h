#pragma once

// Where each room stands on the map of the pyramid. One rule for the map screens and for the
// picture of the map, whose niches must lie exactly under the marker.

#include <QPoint>

namespace game {

// The map place of a room (1..72 give 1..66).
inline int markerPlace(int room) {
    int p = room;
    for (int limit : {8, 14, 25, 50, 62, 67}) {
        if (room > limit) {
            --p;
        }
    }
    return p;
}

// Where the marker stands on the map screen for a place; nothing for a place above 65.
inline bool mapMarkerPosition(int p, QPoint* position) {
    int x = 0;
    int y = 0;
    if (p >= 1 && p <= 12) {
        y = 400;
        x = 36 * p + 14 + (p > 4 ? 40 : 0) + (p > 8 ? 40 : 0) + (p >= 12 ? 40 : 0);
    } else if (p >= 13 && p <= 24) {
        y = 355;
        x = 36 * p - 398 + (p > 17 ? 40 : 0) + (p >= 20 ? 40 : 0);
    } else if (p >= 25 && p <= 34) {
        y = 310;
        x = 36 * p - 794 + (p > 25 ? 35 : 0) + (p > 29 ? 35 : 0) + (p >= 32 ? 25 : 0);
    } else if (p >= 35 && p <= 42) {
        y = 265;
        x = 36 * p - 1118 + (p > 35 ? 26 : 0) + (p > 38 ? 30 : 0);
    } else if (p >= 43 && p <= 50) {
        y = 225;
        x = 34 * p - 1316 + 25 + (p >= 48 ? 25 : 0);
    } else if (p >= 51 && p <= 56) {
        y = 185;
        x = 31 * p - 1370 + (p >= 52 ? 25 : 0);
    } else if (p >= 57 && p <= 61) {
        y = 140;
        x = 26 * p - 1209;
    } else if (p == 62 || p == 63) {
        y = 100;
        x = 26 * p - 1307;
    } else if (p == 64) {
        y = 60;
        x = 290;
    } else if (p == 65) {
        y = 32;
        x = 300;
    } else {
        return false;
    }
    if (position != nullptr) {
        *position = QPoint(x, y);
    }
    return true;
}

} // namespace game
