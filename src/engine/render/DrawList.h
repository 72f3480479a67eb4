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

// All steps are linear, so filtering each quad of a subtree gives the picture that filtering the whole would.
struct Filter {
    double colourfulness = 1; // 0 is grey
    double brightness = 0;    // added to each channel
    double shade = 1;         // multiplies the colour, last: what a veil over it leaves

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
    static constexpr float kFar = 1e30F;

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
        // Round all its triangles, in pixels, or beyond them.
        float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    };

    // What the picture is drawn over. Only an opaque ground lets a veil become a multiplier.
    enum class Ground { Clear, Opaque };

    // Empties the list, which lets go of its textures, and sets the size and the ground of the next picture.
    void reset(int width = 0, int height = 0, Ground ground = Ground::Clear);

    void add(const std::shared_ptr<Texture>& texture, const Style& style, std::span<const Vertex> triangles,
             bool shrunk = false);

    // Takes out of every triangle added so far the part that lies in `area` (in pixels), which an opaque picture is
    // about to cover. Batches left empty go, and neighbours that then share all they draw with become one.
    void hide(const Rect& area);

    // Does to all that has been added so far what a black veil of this opacity over the whole picture would do. It
    // cannot, and answers false, over a clear ground, whose alpha the veil would raise, or over added light.
    bool darken(double opacity);

    // Off, hide() and darken() do nothing, and the painter draws every veil: for comparing pictures.
    void saveOverdraw(bool on) { savesOverdraw_ = on; }
    bool savesOverdraw() const { return savesOverdraw_; }

    int width() const { return width_; }
    int height() const { return height_; }
    Ground ground() const { return ground_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void mergeBatches();

    int width_ = 0;
    int height_ = 0;
    Ground ground_ = Ground::Clear;
    bool savesOverdraw_ = true;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> spare_; // what hide() reads while it cuts
    std::vector<Batch> batches_;
};

} // namespace mirrowen
