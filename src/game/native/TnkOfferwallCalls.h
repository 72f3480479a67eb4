// What both revisions of the offerwall extension's interface have: each operation is one native call, and returns the
// native answer.
#pragma once

#include "game/native/NativeBridge.h"
#include "game/native/TnkOfferwallEvent.h"

namespace mirrowen {

class TnkOfferwallCalls : public NativeBridge {
public:
    // Modes of the incentive and video calls.
    static constexpr std::string_view TNK_PREPARE = "PREPARE";
    static constexpr std::string_view TNK_SHOW = "SHOW";
    static constexpr std::string_view TNK_PREPARE_SHOW = "PREPARE_SHOW";
    static constexpr std::string_view TNK_HAS_AD = "HAS_AD";

    std::string setCustno(std::string_view custno) { return call("tnk_setCustno", custno); }
    std::string showAdList(OptionalText title = {}) { return call("tnk_showAdList", title); }
    std::string TnkIncentiveAd(std::string_view type = TNK_PREPARE_SHOW) { return call("tnk_incentiveAd", type); }
    std::string TnkVideoAd(std::string_view type = TNK_HAS_AD) { return call("tnk_videoAd", type); }
    std::string isWifi() const { return call("is_wifi"); }
    std::string isKeyboard() const { return call("is_keyboard"); }
    int getRunningServiceCnt(std::string_view className) const;

    Signal<const TnkOfferwallEvent&> events;

protected:
    explicit TnkOfferwallCalls(std::string_view bridgeName);

    void statusArrived(std::string_view code, std::string_view level) override;
};

} // namespace mirrowen
