// One picture's worth of triangles, in drawing order, gathered into as few batches as that order allows.
// It keeps its memory from frame to frame.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace mirrowen {

class Texture;

enum class Blend { Inherit, Normal, Add };

// Both steps are linear, so filtering each quad of a subtree gives the picture that filtering the whole would.
struct Filter {
    double colourfulness = 1; // 0 is grey
    double brightness = 0;    // added to each channel

    bool operator==(const Filter&) const = default;
};

// What the triangles of one batch share, beside their texture.
struct Style {
    Blend blend = Blend::Normal;
    Filter filter;
    Rect clip; // in whole pixels

    bool operator==(const Style&) const = default;
};

class DrawList {
public:
    struct Vertex {
        float x, y; // pixels of the target, from its top left corner
        float u, v;
        std::array<std::uint8_t, 4> color; // premultiplied RGBA
    };

    struct Batch {
        std::shared_ptr<Texture> texture; // null for plain colour
        Style style;
        int first = 0;
        int count = 0;
        bool shrunk = false; // some of it is shown so small that it needs mipmaps
    };

    // Empties the list, which lets go of its textures, and sets the size of the next picture.
    void reset(int width = 0, int height = 0);

    void add(const std::shared_ptr<Texture>& texture, const Style& style, std::span<const Vertex> triangles,
             bool shrunk = false);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace mirrowen
