/*
 * Runs a particle emitter on the fixture's stage and checks its particle count and the drawn
 * pixels as time advances. Each test gets its emitter from one helper, which writes a settings
 * file into a temporary folder and loads it back, so the settings reader is exercised too.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/MissingAsset.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <fstream>

namespace mirrowen::test {
namespace {

class ParticleEmitterTest : public EngineFixture {
protected:
    // Twenty white squares a second, each living for one.
    ParticleEmitter& addEmitter(std::string_view moreSettings = "")
    {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before load() opens it.
        std::ofstream(folder / "settings.xml")
            << R"(<particleEmitterConfig><maxParticles value="20"/><particleLifeSpan value="1"/>)"
            << R"(<startParticleSize value="10"/><finishParticleSize value="10"/>)" << moreSettings
            << "</particleEmitterConfig>";
        return stage.add<ParticleEmitter>(ParticleSettings::load(folder / "settings.xml"), solidFrame(4, 4, kWhite));
    }

    TempFolder folder;
};

TEST_F(ParticleEmitterTest, ATimedBurstEndsAndFreezingHoldsIt)
{
    ParticleEmitter& emitter = addEmitter();
    // Twenty a second for 0.51 s comes to 10.2, so ten whole particles.
    emitter.start(0.51);
    advance(0.6);
    EXPECT_FALSE(emitter.emitting());
    EXPECT_EQ(emitter.particleCount(), 10U);

    emitter.setFrozen(true);
    // Two seconds is twice a particle's life, so the count would drop to zero if frozen time still
    // passed.
    advance(2);
    EXPECT_EQ(emitter.particleCount(), 10U);
    emitter.setFrozen(false);
    advance(1);
    EXPECT_EQ(emitter.particleCount(), 0U);

    EXPECT_THROW(ParticleSettings::load(folder / "absent.xml"), MissingAsset);
}

TEST_F(ParticleEmitterTest, OldParticlesKeepTheirPlaceAndColour)
{
    ParticleEmitter& emitter = addEmitter();
    emitter.setSource({100, 100});
    emitter.start();
    advance(0.2);
    emitter.setSource({300, 100});
    emitter.setColors({1, 0, 0}, {1, 0, 0});
    advance(0.2);

    EXPECT_TRUE(hasColor(pixelAt(100, 100), kWhite));
    EXPECT_TRUE(hasColor(pixelAt(300, 100), 0xff0000));
}

TEST_F(ParticleEmitterTest, ParticlesAreThrownAndFall)
{
    // Thrown to the right at 200 and pulled down at 400, a particle passes (100, 50) after half a second.
    ParticleEmitter& emitter = addEmitter(R"(<speed value="200"/><gravity y="400"/>)");
    emitter.setSource({100, 100});
    emitter.start();
    advance(1);

    // The offset (100, 50) from the source is (200, 150), and the square of 10 units round it
    // covers y = 152.
    EXPECT_TRUE(hasColor(pixelAt(200, 152), kWhite));
    EXPECT_FALSE(hasColor(pixelAt(200, 100), kWhite));
}

} // namespace
} // namespace mirrowen::test
