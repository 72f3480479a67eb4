// A frame before and after rasterising. Whatever can make a Frame can have it packed and shown on a sheet.
#pragma once

#include "bake/picture/Image.h"

#include <span>

namespace mirrowen::bake {

class Cache;

// In stage units, but for the density: pixels to the unit.
struct FrameBox {
    double width = 0;
    double height = 0;
    double pivotX = 0; // where the drawing's (0, 0) lies in the frame
    double pivotY = 0;
    double density = 1.5;

    int pixelWidth() const;
    int pixelHeight() const;
};

struct Frame {
    std::string name;
    std::string group;    // frames of one group stay on one page where they can, and share a contact sheet
    std::string location; // "file:line", for errors
    FrameBox box;
    std::string markup; // plain SVG, without the <svg> round it
};

struct Sprite {
    Frame frame;
    std::string key;  // a digest of all that the pixels depend on
    PixelRect ink;    // the part of the frame that is not transparent
    std::string png;  // that part, or nothing if it is empty
    PixelRect opaque; // the largest part of the ink that is fully opaque, from the ink's corner

    // The whole frame, with its transparent borders.
    Image untrimmed() const;
};

// Draws and trims the frames, in parallel. Only those that the cache has not seen are really drawn.
std::vector<Sprite> rasterise(std::vector<Frame> frames, const Cache& cache);

// Fails on two sprites of one name, and says where both were drawn.
void requireUniqueNames(std::span<const Sprite> sprites);

} // namespace mirrowen::bake
