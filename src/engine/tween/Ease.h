// The curves along which a tween moves.
#pragma once

namespace mirrowen {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// How far along the curve is at `time`, both from 0 to 1. Back and elastic curves leave that range on the way.
double eased(Ease ease, double time);

} // namespace mirrowen
