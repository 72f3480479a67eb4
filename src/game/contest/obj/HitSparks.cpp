/*
 * Puts hidden clips into a layer and plays them in rotation, so addTo() must come before play().
 */
#include "game/contest/obj/HitSparks.h"

#include "engine/display/Clip.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr double kRate = 30;
constexpr double kScale = 0.98;

} // namespace

void HitSparks::addTo(Node& layer)
{
    for (auto& slot : sparks_) {
        auto& spark = layer.place<Clip>({0, 0, Anchor::Centre}, Assets::getParticle().frames("hitEff"), kRate);
        spark.setScale(kScale);
        spark.setTouchable(false);
        spark.setVisible(false);
        spark.completed.connect(spark, [&spark] { spark.setVisible(false); });
        slot = spark;
    }
}

void HitSparks::play(Point at)
{
    Clip& spark = *sparks_[next_];
    // After slot 4 comes slot 0. A sixth knock takes over the first clip even if that is still
    // flashing.
    next_ = (next_ + 1) % sparks_.size();
    spark.setPosition(at);
    spark.setVisible(true);
    spark.playOnce();
}

} // namespace mirrowen
