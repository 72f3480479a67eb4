// Interstitials, rewarded videos, offerwalls and sharing, from the game through the bridges to the stand-ins and back.
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/native/AdMobBridge.h"
#include "game/native/ContactMgr.h"
#include "game/native/TnkOfferwallVideoBridge.h"
#include "game/ui/InterLoading.h"
#include "game/ui/PopMsg.h"
#include "platform/native/StandIns.h"
#include "support/Driver.h"
#include "support/Monkey.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Step = StandIns::Step;

// Raises the offer's message directly by its key and accepts it. `requests()` hands over what was
// logged since the last call, so calling it here leaves the log with just what follows the
// acceptance.
void acceptOffer(Driver& game, std::string_view key, const MsgValue& amount = {})
{
    PopMsg::getInstance().init(key, amount);
    game.requests();
    game.click("messageOk");
}

DriverOptions withInterstitials()
{
    DriverOptions options{.start = Start::Developed};
    options.config.interstitialChance = 1;
    return options;
}

TEST(Interstitials, HoldAChangeOfScreenUntilTheyCloseOrFail)
{
    Driver game(withInterstitials());
    game.game().changeScreen("town", "farm");
    game.wait(3);
    EXPECT_TRUE(game.find("interstitialAd"));
    EXPECT_FALSE(game.engine.active());
    EXPECT_EQ(game.state().screen, "town");

    // Back closes the ad, but the change of screen is held until the window is active again, so
    // `resume` has to come before waiting for the farm.
    game.pause();
    game.back();
    game.wait(2);
    EXPECT_EQ(game.state().screen, "town") << "the window is still minimised";
    game.resume();
    game.awaitScreen("farm");
    EXPECT_FALSE(game.find("interstitialAd"));
    EXPECT_FALSE(game.find("PopExit")) << "the back key was the ad's";

    standIns().failNext(Step::InterstitialShow);
    game.game().changeScreen("farm", "town");
    EXPECT_FALSE(game.game().getCustomPopup<InterLoading>().visible()) << "it is held at first";
    game.awaitScreen("town");

    // The 0 refuses although an ad is ready, as the very next call shows one.
    EXPECT_FALSE(AdMgr::getInstance().showFullBanner(0));
    EXPECT_TRUE(AdMgr::getInstance().showFullBanner()) << "another was loaded after the failure";
    game.closeStandIn();
    EXPECT_TRUE(game.engine.active());
}

TEST(Interstitials, AreRetriedTenSecondsApartUntilTheFifthFailureOfARun)
{
    // Set before the driver is created, because the first load starts with it. Tries at about 0,
    // 10 and 20 seconds fail and the one at 30 succeeds, so there is no ad at 29 seconds and one
    // at 32.
    standIns().failNext(Step::InterstitialLoad, 3);
    Driver game;
    auto& ads = AdMgr::getInstance();
    game.wait(29);
    EXPECT_FALSE(ads.showFullBanner(1));
    game.wait(3);
    ASSERT_TRUE(ads.showFullBanner(1));

    // Closing the ad starts a load, which brings failures four and five about ten seconds apart. A
    // further retry would come at about 20 seconds and succeed, so having no ad after 25 shows
    // that retrying has stopped and that the success in between did not reset the count.
    standIns().failNext(Step::InterstitialLoad, 2);
    game.closeStandIn();
    game.wait(25);
    EXPECT_FALSE(standIns().fails(Step::InterstitialLoad)) << "both were tried";
    EXPECT_FALSE(ads.showFullBanner(1));
}

TEST(Videos, PayThroughTheServerOnlyWhenWatchedOutOnEveryNetwork)
{
    Driver game({.start = Start::Developed});
    auto& ads = AdMgr::getInstance();
    const std::pair<std::string, AdSettings> networks[] = {
        {"unity", {.video_unity = 1}}, {"admob", {.video_admob = 1}}, {"vungle", {.video_vungle = 1}}};
    for (const auto& [name, settings] : networks) {
        SCOPED_TRACE(name);
        ads.init(settings);
        const auto gold = game.state().gold;

        acceptOffer(game, "ready_video_g", 700);
        EXPECT_FALSE(game.engine.active());
        game.watchVideo();
        EXPECT_THAT(game.requests(), Contains(AllOf(HasSubstr("video_ad_reward"), HasSubstr(name))).Times(1));
        EXPECT_EQ(game.state().message, "ad_reward_g");
        EXPECT_EQ(game.state().gold, gold + 700);

        acceptOffer(game, "ready_video_g", 700);
        // Waiting out the full length afterwards shows that a video closed early does not pay
        // late.
        game.closeVideoEarly();
        game.wait(VideoStandIn::kSeconds);
        EXPECT_EQ(game.state().message, "ad_reward_fail");
        EXPECT_THAT(game.requestFlags(), Not(Contains("video_ad_reward")));
        EXPECT_EQ(game.state().gold, gold + 700);
        EXPECT_TRUE(ads.hasVideoAd());

        standIns().failNext(Step::VideoShow);
        acceptOffer(game, "ready_video_r");
        EXPECT_TRUE(game.engine.active());
        EXPECT_THAT(game.requestFlags(), Not(Contains("video_ad_reward")));
    }
}

TEST(Videos, FollowTheWeightsAndSpaceOutTheCageEvent)
{
    using enum VideoNetwork;
    Driver game({.start = Start::Developed});
    auto& ads = AdMgr::getInstance();
    // Weights come in the order Unity, AdMob, Vungle, and zero or less leaves a network out. Unity
    // leads whenever it takes part, even with 1 against 9; the other two follow by falling weight,
    // with Vungle first on a tie.
    const std::pair<std::array<int, 3>, std::vector<VideoNetwork>> orders[] = {
        {{0, 0, 0}, {}},
        {{0, 2, 2}, {Vungle, AdMob}},
        {{1, 3, -1}, {Unity, AdMob}},
        {{1, 9, 5}, {Unity, AdMob, Vungle}},
        {{5, 1, 9}, {Unity, Vungle, AdMob}},
    };
    for (const auto& [weights, order] : orders) {
        ads.init({.video_unity = weights[0], .video_admob = weights[1], .video_vungle = weights[2]});
        EXPECT_EQ(ads.videoOrder(), order);
        EXPECT_EQ(ads.hasVideoAd(), !order.empty());
    }

    // The weights of the last row still hold, so the order is Unity, Vungle, AdMob. One failed
    // load is enough to hand the ruby offer below to Vungle.
    standIns().failNext(Step::VideoLoad);
    acceptOffer(game, "ready_video_h");
    game.watchVideo();
    EXPECT_EQ(game.state().message, "ad_reward_h");
    EXPECT_TRUE(ads.chkVideoDelay()) << "hearts do not count";

    const auto rubies = game.state().ruby;
    acceptOffer(game, "ready_video_r");
    game.watchVideo();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("vungle"))) << "the first network failed to load again";
    EXPECT_GT(game.state().ruby, rubies);
    // The gap starts with the ruby video: it is still running after 58 seconds and over by 62.
    game.skip(58);
    EXPECT_FALSE(ads.chkVideoDelay());
    game.skip(4);
    EXPECT_TRUE(ads.chkVideoDelay());
}

TEST(Offerwalls, AskForTheRubyCountOnceAfterEachVisit)
{
    Driver game({.start = Start::Developed, .lang = "ko"});
    auto& walls = OfferwallMgr::getInstance();
    // Counts the `upruby` requests since the log was last read, after a short wait that lets a due
    // refresh go out.
    const auto refreshes = [&] {
        game.wait(0.2);
        return std::ranges::count(game.requestFlags(), "upruby");
    };
    game.pause();
    game.resume();
    EXPECT_EQ(refreshes(), 0);

    walls.showTNK();
    EXPECT_EQ(refreshes(), 0);
    EXPECT_TRUE(game.findByText("무료 루비 얻기"));
    game.closeStandIn();
    // Returning from the wall already asks, so this call must not add a second request.
    walls.chkUpRuby();
    EXPECT_EQ(refreshes(), 1);

    walls.openNas("1");
    game.closeStandIn();
    EXPECT_EQ(refreshes(), 1);

    // A wall that fails to open is no visit, so even the direct call below has nothing to ask for.
    standIns().failNext(Step::WallShow);
    walls.showTNK();
    EXPECT_FALSE(game.find("offerwall"));
    walls.chkUpRuby();
    EXPECT_EQ(refreshes(), 1);
}

TEST(Offerwalls, DoNotOpenBeforeTheyAreSetUp)
{
    // No driver is created, so the walls are not set up. Neither call may count as a visit, or
    // `chkUpRuby` would try to send a request.
    auto& walls = OfferwallMgr::getInstance();
    walls.showTNK();
    walls.openNas("1");
    EXPECT_NO_THROW(walls.chkUpRuby()) << "a refresh would need a device, and there is none";
}

TEST(Offerwalls, TellHowAVideoEndedInTheRevisionThatPlaysThem)
{
    Driver game({.start = Start::Developed});
    auto& bridge = TnkOfferwallVideoBridge::getInstance();
    // Holds views and not copies, so it relies on the text behind `event.type` outliving the
    // event. Being declared before `listener`, it is also destroyed after it.
    std::vector<std::string_view> heard;
    const Owner listener;
    bridge.events.connect(listener, [&](const TnkOfferwallEvent& event) { heard.push_back(event.type); });

    EXPECT_NE(bridge.unityAdsShow(), kNativeTrue) << "it is not set up yet";
    bridge.unityAdsInit("game");
    game.wait(1);
    EXPECT_EQ(bridge.unityAdsIsLoaded(), kNativeTrue);
    bridge.unityAdsShow();
    game.watchVideo();
    game.wait(1);
    bridge.unityAdsShow();
    game.closeVideoEarly();
    game.wait(1);
    bridge.TnkVideoAd();
    game.wait(1);
    EXPECT_THAT(heard, testing::ElementsAre("unityAdsComplete", "unityAdsSkipped", "tnkFailNoAd"));
}

TEST(Sharing, SavesToastsSharesAndComesBack)
{
    Driver game({.start = Start::Developed});
    SaveMgr::getInstance().shareImage(Bitmap(8, 8), "My town");
    game.wait(0.5);
    EXPECT_TRUE(game.findByText("File saved!"));
    EXPECT_FALSE(game.engine.active());
    ASSERT_EQ(game.desktop.shares.size(), 1U);
    EXPECT_EQ(game.desktop.shares[0].text, "My town");
    EXPECT_EQ(game.desktop.shares[0].picture->filename(), game.desktop.pictures.begin()->first);
    game.closeStandIn();
    EXPECT_TRUE(game.engine.active());

    SaveMgr::getInstance().shareTxt("My code");
    EXPECT_EQ(game.desktop.shares.back().text, "My code");
    EXPECT_FALSE(game.desktop.shares.back().picture);
    Monkey(game, 1).play(30);
    EXPECT_FALSE(game.find("shareNotice"));
}

TEST(NativeBridges, DoNothingAndAnswerNoWithoutTheirExtensions)
{
    // Done before the driver starts, so that the game sets itself up without them.
    for (const auto id : {extension::kAdMob, extension::kTnkOfferwall, extension::kDeviceUtility})
        standIns().uninstall(id);
    Driver game(withInterstitials());

    EXPECT_FALSE(AdMgr::getInstance().showFullBanner());
    AdMgr::getInstance().init({.video_admob = 1});
    EXPECT_FALSE(AdMgr::getInstance().hasVideoAd());
    AdMgr::getInstance().showVideoAd(VideoReward::Ruby);
    OfferwallMgr::getInstance().showTNK();
    SaveMgr::getInstance().shareImage(Bitmap(8, 8), "My town");
    EXPECT_FALSE(ContactMgr::getInstance().isInstalledApp("any"));
    // If one of the calls above had opened something over the game, that would take the back key
    // and `PopExit` would not appear.
    game.back();
    game.wait(0.5);

    EXPECT_TRUE(game.find("PopExit"));
    EXPECT_FALSE(game.find("mediumAd"));
    EXPECT_TRUE(game.engine.active());
    EXPECT_THAT(game.desktop.shares, IsEmpty());
}

TEST(NativeBridges, KnowOnlyTheExactStatusCodes)
{
    // `data` tells an empty detail from none: a failed load keeps its text even when empty, while
    // a close drops the `why`.
    EXPECT_EQ(AdEvent::fromStatus("INTERSTITIAL_CACHE_FAIL", "")->data, "");
    EXPECT_EQ(AdEvent::fromStatus("INTERSTITIAL_CLOSED", "why")->data, std::nullopt);
    EXPECT_FALSE(AdEvent::fromStatus("interstitial_closed", ""));
    // The status text and the event's name differ here: `tnkOnClose` is what arrives, and the
    // likelier-looking `tnkFullOnClose` is unknown.
    EXPECT_EQ(TnkOfferwallEvent::fromStatus("tnkOnClose", "")->type, TnkOfferwallEvent::TNK_FULL_ONCLOSE);
    EXPECT_FALSE(TnkOfferwallEvent::fromStatus("tnkFullOnClose", ""));
    EXPECT_FALSE(TnkOfferwallEvent::fromStatus("queryPoint", ""));
}

} // namespace
} // namespace mirrowen::test
