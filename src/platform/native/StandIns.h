// No ad network or offerwall is connected on the desktop. Our own stand-ins take their place and contact nobody.
// This is where the bridges get them, where they find their presenter, and where a test makes them fail.
#pragma once

#include "platform/native/NativeContext.h"
#include "platform/native/StandInPresenter.h"

#include <map>
#include <set>

namespace mirrowen {

// The identifiers under which the native extensions are installed.
namespace extension {

inline constexpr std::string_view kAdMob = "mirrowen.extension.ads";
inline constexpr std::string_view kTnkOfferwall = "mirrowen.extension.offerwall";
inline constexpr std::string_view kDeviceUtility = "mirrowen.extension.device";
inline constexpr std::string_view kContactEditor = "mirrowen.extension.contacts";

} // namespace extension

class StandIns {
public:
    enum class Step { InterstitialLoad, InterstitialShow, VideoLoad, VideoShow, WallShow };

    static constexpr double kLoadSeconds = 0.2;

    // Null for an extension that is not installed.
    std::unique_ptr<NativeContext> createContext(std::string_view extensionId) const;

    // False if there is no presenter, or it is busy.
    bool open(const StandInCover& cover, std::function<void()> closed = {}) const;

    // Everything works unless it is told otherwise here.
    void uninstall(std::string_view extensionId) { uninstalled_.emplace(extensionId); }
    void failNext(Step step, int times = 1) { failures_[step] = times; }

    // Uses up one of that step's failures, if any is left.
    bool fails(Step step);

    Ref<StandInPresenter> presenter;

private:
    std::set<std::string, std::less<>> uninstalled_;
    std::map<Step, int> failures_;
};

StandIns& standIns();

} // namespace mirrowen
