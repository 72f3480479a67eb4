// How an emitter behaves, as read from a <particleEmitterConfig> file (docs/particles.md).
#pragma once

#include "engine/render/Painter.h"

#include <filesystem>

namespace mirrowen {

struct ParticleColor {
    double red = 1, green = 1, blue = 1, alpha = 1;
};

struct ParticleSettings {
    // Each particle draws its own value from `value`, plus or minus `variance`.
    struct Varied {
        double value = 0, variance = 0;
    };

    enum class Motion { Gravity, Radial };

    // Throws MissingAsset if the file is absent or is not an emitter's.
    static ParticleSettings load(const std::filesystem::path& file);

    int maxParticles = 0;
    Motion motion = Motion::Gravity;
    Blend blend = Blend::Normal;
    Varied lifespan;
    Varied angle; // radians, like every angle here
    Varied startSize, finishSize;
    Varied startRotation, finishRotation;
    ParticleColor startColor, startColorVariance;
    ParticleColor finishColor, finishColorVariance;

    // Gravity: thrown from a spot round the emitter.
    Point positionVariance;
    Point gravity;
    Varied speed, radialAcceleration, tangentialAcceleration;

    // Radial: circling the emitter, from one radius to the other.
    Varied startRadius, finishRadius, turnPerSecond;
};

} // namespace mirrowen
