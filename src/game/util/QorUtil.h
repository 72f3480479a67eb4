// Four small tools without state: a test of a text's letters, a shuffle, a distance and a picture of the stage.
#pragma once

#include "engine/Geometry.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"

#include <string_view>
#include <utility>

namespace mirrowen {

struct QorUtil {
    enum class Letters { Hangul = 0, Alphanumeric = 1, Other = 2 };

    // The first character that is no ASCII letter or digit decides.
    static Letters h_check(std::string_view text);

    // As many swaps of two random places as the list is long. The orders are not equally likely.
    template <class List>
    static void shuffle(List& list)
    {
        const int length = static_cast<int>(list.size());
        for (int swaps = 0; swaps < length; ++swaps) {
            const int one = rng().below(length);
            const int other = rng().below(length);
            if (one != other)
                std::swap(list[one], list[other]);
        }
    }

    static double getDistance(Point from, Point to) { return (to - from).length(); }

    // Draws the stage as it stands into an opaque picture, one pixel to the unit. Beyond the stage it is white.
    static Bitmap StageCapture(const Rect& area = kStageRect);

    // A rectangle of a picture, white where it reaches outside.
    static Bitmap cutOut(const Bitmap& picture, const Rect& area);
};

} // namespace mirrowen
