/*
 * Turns an emitter's XML into ParticleSettings. Reader looks up child elements of the root by name
 * and answers a default where one is absent, so only a missing root element makes load() throw.
 * Angles are converted from degrees to radians on the way in.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/MissingAsset.h"

#include <pugixml.hpp>

#include <numbers>

namespace mirrowen {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kGlOne = 1; // as the destination's blend factor, it adds

class Reader {
public:
    explicit Reader(pugi::xml_node root) : root_(root) {}

    double number(const char* name) const { return root_.child(name).attribute("value").as_double(); }

    // Pairs an element with the one named after it plus "Variance". With kDegree, 90 and 10 become
    // about 1.571 and 0.175.
    ParticleSettings::Varied varied(const std::string& name, double unit = 1) const
    {
        return {number(name.c_str()) * unit, number((name + "Variance").c_str()) * unit};
    }

    Point point(const char* name) const
    {
        const auto node = root_.child(name);
        return {node.attribute("x").as_double(), node.attribute("y").as_double()};
    }

    // The default applies to each part separately. Colours pass 1, so a missing one is opaque
    // white; variances pass 0, so a missing one varies nothing.
    ParticleColor color(const char* name, double absent) const
    {
        const auto part = [&](const char* key) { return root_.child(name).attribute(key).as_double(absent); };
        return {part("red"), part("green"), part("blue"), part("alpha")};
    }

private:
    pugi::xml_node root_;
};

} // namespace

ParticleSettings ParticleSettings::load(const std::filesystem::path& file)
{
    pugi::xml_document document;
    // The result needs no check of its own: an absent file leaves the document empty, and the root
    // is then not found.
    document.load_file(file.c_str());
    const auto root = document.child("particleEmitterConfig");
    if (!root)
        throw MissingAsset(file.filename().string());

    const Reader read(root);
    // Lifespan and the two accelerations are read by hand because their variance elements do not
    // follow the naming that varied() relies on. An absent emitter type or blend factor reads as
    // 0, which gives gravity motion and normal blending.
    return {
        .maxParticles = static_cast<int>(read.number("maxParticles")),
        .motion = read.number("emitterType") == 1 ? Motion::Radial : Motion::Gravity,
        .blend = read.number("blendFuncDestination") == kGlOne ? Blend::Add : Blend::Normal,
        .lifespan = {read.number("particleLifeSpan"), read.number("particleLifespanVariance")},
        .angle = read.varied("angle", kDegree),
        .startSize = read.varied("startParticleSize"),
        .finishSize = read.varied("finishParticleSize"),
        .startRotation = read.varied("rotationStart", kDegree),
        .finishRotation = read.varied("rotationEnd", kDegree),
        .startColor = read.color("startColor", 1),
        .startColorVariance = read.color("startColorVariance", 0),
        .finishColor = read.color("finishColor", 1),
        .finishColorVariance = read.color("finishColorVariance", 0),
        .positionVariance = read.point("sourcePositionVariance"),
        .gravity = read.point("gravity"),
        .speed = read.varied("speed"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")},
        .startRadius = read.varied("maxRadius"),
        .finishRadius = read.varied("minRadius"),
        .turnPerSecond = read.varied("rotatePerSecond", kDegree),
    };
}

} // namespace mirrowen
