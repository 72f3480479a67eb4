// One variant of the engine's only shader. A software renderer pays for every instruction at every pixel, so each
// batch is drawn with a variant that does no more than it needs.
#pragma once

#include "engine/render/DrawList.h"

namespace mirrowen {

class Shader {
public:
    enum Attribute : unsigned { kPosition, kTexturePoint, kColor };

    // Plain bilinear sampling is sharper, and smooth down to this many pixels for each of a texture's. Below it, a
    // software renderer also samples a mipmap much sooner than the full-size picture, which its caches cannot hold.
    // The mipmapped variant leaves the full-size picture at the same point, so one batch may hold both kinds.
    static constexpr double kMipmapsBelow = 0.5;

    struct Features {
        bool textured = false;
        bool mipmapped = false;
        bool filtered = false;

        auto operator<=>(const Features&) const = default; // NOLINT(modernize-use-nullptr): misread by the check
    };

    explicit Shader(Features features); // throws if the driver refuses it
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    // `projection` takes pixels to clip space, and only scales and moves.
    void use(const Matrix& projection, const Filter& filter) const;

private:
    unsigned program_;
    int projection_ = -1;
    int filter_ = -1;
};

} // namespace mirrowen
