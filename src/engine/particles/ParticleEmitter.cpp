/*
 * Simulates and draws a bounded set of particles. Each frame, unless frozen, advance() moves the
 * living ones, drops the expired and throws new ones while emission time remains. Everything
 * random about a particle is drawn once, in makeParticle(); after that move() and drawContent()
 * work from its age as a share of its lifespan.
 */
#include "engine/particles/ParticleEmitter.h"

#include "platform/Device.h"

#include <cmath>

namespace mirrowen {

namespace {

Point direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// Clamped because variance can push a channel outside 0 to 1, and more than 255 would spill into
// the neighbouring channel when the bytes are packed.
Color toByte(double channel)
{
    return static_cast<Color>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, Frame frame)
    : settings_(settings), frame_(std::move(frame)), random_(rng().below(std::numeric_limits<int>::max()))
{
    setTouchable(false);
    setBlend(settings_.blend);
    onFrame(*this, [this] {
        if (!frozen_)
            advance(kFrameSeconds);
    });
}

// Living particles stay, and the emission time is replaced, not extended.
void ParticleEmitter::start(double seconds)
{
    particles_.reserve(settings_.maxParticles);
    emitTime_ = seconds;
}

void ParticleEmitter::clear()
{
    stop();
    particles_.clear();
}

void ParticleEmitter::setColors(const ParticleColor& start, const ParticleColor& finish)
{
    settings_.startColor = start;
    settings_.finishColor = finish;
}

void ParticleEmitter::advance(double seconds)
{
    for (Particle& particle : particles_)
        move(particle, seconds);
    // move() caps the age at the lifespan, so a particle that is due compares equal here and goes
    // before it is drawn again.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // The rate below divides by the mean lifespan. With 100 particles and a lifespan of 2 it is 50
    // a second.
    if (!emitting() || settings_.lifespan.value <= 0)
        return;

    // At this rate a steady stream just fills the emitter.
    owed_ += std::min(seconds, emitTime_) * settings_.maxParticles / settings_.lifespan.value;
    // An endless emission stays infinite through this subtraction.
    emitTime_ -= seconds;
    // The debt is paid even when the emitter is full, so no backlog bursts out once places free
    // up. A fraction below 1 carries over to the next frame.
    for (; owed_ >= 1; --owed_) {
        if (std::ssize(particles_) < settings_.maxParticles) {
            particles_.push_back(makeParticle());
            move(particles_.back(), seconds * random_.next()); // or a dense stream would show each frame as a ring
        }
    }
}

void ParticleEmitter::move(Particle& particle, double seconds) const
{
    particle.age = std::min(particle.age + seconds, particle.lifespan);
    if (settings_.motion == ParticleSettings::Motion::Radial) {
        // Radial motion sets the offset outright from angle and radius, so the velocity and the
        // starting offset have no effect.
        particle.angle += particle.turn * seconds;
        particle.offset = direction(particle.angle) * particle.radius.at(particle.age / particle.lifespan);
        return;
    }

    const double distance = particle.offset.length();
    // A particle exactly on its origin has no outward direction; zero avoids a division by zero
    // and leaves only gravity to move it.
    const Point outward = distance > 0 ? particle.offset * (1 / distance) : Point{};
    const Point sideways{-outward.y, outward.x};
    const Point acceleration =
        settings_.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.offset = particle.offset + particle.velocity * seconds;
}

ParticleEmitter::Particle ParticleEmitter::makeParticle()
{
    // Drawn once, because the direction of flight and the starting angle of radial motion must
    // agree. The lifespan below is at least one frame, which keeps every division by it valid.
    const double angle = draw(settings_.angle);
    return {
        .age = 0,
        .lifespan = std::max(draw(settings_.lifespan), kFrameSeconds),
        .origin = source_,
        .offset = {draw({0, settings_.positionVariance.x}), draw({0, settings_.positionVariance.y})},
        .velocity = direction(angle) * draw(settings_.speed),
        .angle = angle,
        .turn = draw(settings_.turnPerSecond),
        .radialAcceleration = draw(settings_.radialAcceleration),
        .tangentialAcceleration = draw(settings_.tangentialAcceleration),
        .radius = {draw(settings_.startRadius), draw(settings_.finishRadius)},
        .size = {draw(settings_.startSize), draw(settings_.finishSize)},
        .rotation = {draw(settings_.startRotation), draw(settings_.finishRotation)},
        .red = drawChannel(&ParticleColor::red),
        .green = drawChannel(&ParticleColor::green),
        .blue = drawChannel(&ParticleColor::blue),
        .alpha = drawChannel(&ParticleColor::alpha),
    };
}

double ParticleEmitter::draw(ParticleSettings::Varied varied)
{
    return varied.value + random_.between(-varied.variance, varied.variance);
}

ParticleEmitter::Span ParticleEmitter::drawChannel(double ParticleColor::*channel)
{
    return {draw({settings_.startColor.*channel, settings_.startColorVariance.*channel}),
            draw({settings_.finishColor.*channel, settings_.finishColorVariance.*channel})};
}

void ParticleEmitter::drawContent(Painter& painter) const
{
    const Point middle{frame_.size.width / 2, frame_.size.height / 2};
    for (const Particle& particle : particles_) {
        const double life = particle.age / particle.lifespan;
        // The size is a width, and the height follows in proportion: size 16 with a frame 32 wide
        // gives a scale of 0.5.
        const double scale = std::max(particle.size.at(life), 0.0) / frame_.size.width;
        const Color color =
            toByte(particle.red.at(life)) << 16 | toByte(particle.green.at(life)) << 8 | toByte(particle.blue.at(life));
        painter.draw(frame_,
                     Matrix::place(particle.origin + particle.offset, scale, scale, particle.rotation.at(life), middle),
                     {.color = color, .alpha = std::clamp(particle.alpha.at(life), 0.0, 1.0)});
    }
}

} // namespace mirrowen
