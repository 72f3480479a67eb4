/*
 * Pins down how references, leases, signal listeners and scheduled calls end with the Owner they
 * belong to. Listeners and calls append letters to a string, so one comparison shows both which of
 * them ran and in what order. The scheduler cases move the time of a FakeDevice by hand, and so do
 * not wait.
 */
#include "platform/Signal.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace mirrowen {
namespace {

TEST(Ref, EmptiesWithItsTargetButNotWithItsWork)
{
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref = *owner;
    const Lease lease(*owner);

    // Ends the lease taken before it, but the owner lives on: the reference still holds, and a new
    // lease is valid.
    owner->releaseOwned();
    EXPECT_TRUE(ref);
    EXPECT_FALSE(lease.valid());
    EXPECT_TRUE(Lease(*owner).valid());

    owner.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->releaseOwned(), std::logic_error);
}

TEST(Signal, AnEmissionSkipsListenersRemovedOrAddedInIt)
{
    Signal<> signal;
    Owner first, second;
    auto third = std::make_unique<Owner>();
    std::string heard;
    const auto listenSecond = [&] { signal.connect(second, [&] { heard += 'b'; }); };
    // Runs first in the emission, and there replaces the second listener and destroys the third
    // one's owner. Neither the removed nor the newly added listener may be heard, which leaves
    // "a".
    const Handle once = signal.connect(first, [&] {
        heard += 'a';
        signal.disconnect(second);
        listenSecond();
        third.reset();
    });
    listenSecond();
    signal.connect(*third, [&] { heard += 'c'; });

    signal.emit();
    EXPECT_EQ(heard, "a");

    // Otherwise the second emission would again replace the listener before its turn.
    once.cancel();
    signal.emit();
    EXPECT_EQ(heard, "ab") << "the listener that came in the first emission hears the second";
    EXPECT_FALSE(signal.has(first));
    EXPECT_TRUE(signal.has(second));
}

TEST(Signal, EveryConnectAddsAListenerAndOnlyReconnectReplacesOne)
{
    Signal<> signal;
    Owner owner, other;
    std::string heard;
    for (const char letter : {'a', 'b', 'c'})
        signal.connect(owner, [&heard, letter] { heard += letter; });
    const auto opening = [&](const Owner& opener, char letter) {
        return signal.reconnect(opener, [&heard, letter] { heard += letter; });
    };
    // Gives way to y, which has the same owner. The listeners a, b and c were made by connect and
    // stay, as does z, which belongs to another owner.
    const Handle replaced = opening(owner, 'x');
    opening(owner, 'y');
    opening(other, 'z');

    signal.emit();
    EXPECT_EQ(heard, "abcyz");
    EXPECT_FALSE(replaced.active());

    signal.disconnect(owner);
    signal.emit();
    EXPECT_EQ(heard, "abcyzz");
}

TEST(Signal, MayBeDestroyedByAListener)
{
    auto signal = std::make_unique<Signal<>>();
    Owner owner;
    // The signal is gone while its emit is still running, so the emission has to stop without
    // touching it again.
    signal->connect(owner, [&] { signal.reset(); });
    signal->connect(owner, [] { FAIL(); });
    signal->emit();
    EXPECT_FALSE(signal);
}

class SchedulerTest : public testing::Test {
protected:
    std::function<void()> note(char letter)
    {
        return [this, letter] { fired += letter; };
    }

    test::FakeDevice fake;
    Owner owner;
    std::string fired;
};

TEST_F(SchedulerTest, CallsFireByTimeThenInTheOrderMade)
{
    delayedCall(owner, 0.5, note('b'));
    delayedCall(owner, 0.5, note('c'));
    delayedCall(owner, 0.2, note('a'));
    delayedCall(owner, 0.3, note('x')).cancel();
    const Handle last = delayedCall(owner, 0.51, note('d'));

    // One jump makes three calls due. They run by time, and b before c because it was made first.
    fake.skip(0.5);
    EXPECT_EQ(fired, "abc");
    EXPECT_TRUE(last.active());

    fake.advance(0.01);
    EXPECT_EQ(fired, "abcd");
    EXPECT_FALSE(last.active());
}

TEST_F(SchedulerTest, ATimerDropsMissedBeatsAndKeepsItsRhythm)
{
    device().scheduler.every(owner, 1, note('t'));
    // Ten beats were due but one is fired. The next comes at 11, on the old rhythm, and not at
    // 11.5.
    fake.skip(10.5);
    EXPECT_EQ(fired, "t");
    fake.advance(0.5);
    EXPECT_EQ(fired, "tt");

    device().scheduler.cancel(owner);
    fake.advance(2);
    EXPECT_EQ(fired, "tt");
}

TEST_F(SchedulerTest, ACallThatRenewsItselfAtOnceRunsOnceATick)
{
    std::function<void()> again = [&] {
        fired += 'r';
        // Due at once, yet it has to wait for the next tick, or the first tick would not end.
        // Three ticks give three letters.
        delayedCall(owner, 0, again);
    };
    delayedCall(owner, 0, again);
    fake.advance(3.0 / 60);
    EXPECT_EQ(fired, "rrr");
}

} // namespace
} // namespace mirrowen
