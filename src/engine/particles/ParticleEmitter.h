// A node that throws copies of one frame about, on the display's clock. It has no bounds and takes no touches.
// Moving the node moves every particle; moving its source leaves the particles already thrown where they are.
#pragma once

#include "engine/display/Node.h"
#include "engine/particles/ParticleSettings.h"
#include "platform/Random.h"

#include <limits>

namespace mirrowen {

class ParticleEmitter : public Node {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    ParticleEmitter(const ParticleSettings& settings, Frame frame);

    void start(double seconds = kEndless);
    void stop() { emitTime_ = 0; } // the living particles fly on
    void clear();
    bool emitting() const { return emitTime_ > 0; }
    std::size_t particleCount() const { return particles_.size(); }

    // Off the clock, everything stands still.
    void setFrozen(bool frozen) { frozen_ = frozen; }

    Point source() const { return source_; }
    void setSource(Point source) { source_ = source; }

    // For the particles thrown from now on.
    void setColors(const ParticleColor& start, const ParticleColor& finish);

protected:
    void drawContent(Painter& painter) const override;

private:
    struct Span {
        double from, to;

        double at(double progress) const { return from + (to - from) * progress; }
    };

    struct Particle {
        double age, lifespan;
        Point origin, offset, velocity;
        double angle, turn, radialAcceleration, tangentialAcceleration;
        Span radius, size, rotation, red, green, blue, alpha;
    };

    void advance(double seconds);
    void move(Particle& particle, double seconds) const;
    Particle makeParticle();
    double draw(ParticleSettings::Varied varied);
    Span drawChannel(double ParticleColor::*channel);

    ParticleSettings settings_;
    Frame frame_;
    Random random_; // a branch of the game's, so that how many particles fly changes no other draw
    std::vector<Particle> particles_;
    Point source_;
    double emitTime_ = 0;
    double owed_ = 0; // the fraction of a particle that is due
    bool frozen_ = false;
};

} // namespace mirrowen
