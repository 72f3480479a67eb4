// The game's side of the ad extension: each operation is one native call, and each status notice becomes an AdEvent.
#pragma once

#include "game/main/Singleton.h"
#include "game/native/AdEvent.h"
#include "game/native/NativeBridge.h"

namespace mirrowen {

class AdMobBridge : public Singleton<AdMobBridge>, public NativeBridge {
public:
    template <class Callback> // void(const AdEvent&)
    Handle on(std::string_view type, const Owner& owner, Callback callback)
    {
        return events_.connect(owner, [type, callback = std::move(callback)](const AdEvent& event) {
            if (event.type == type)
                callback(event);
        });
    }

    void init(std::string_view appID);
    void dispose();

    // Sizes and alignments are AdParams codes.
    void show(std::string_view adID, int size, int halign, int valign, OptionalText testDevice = {});
    void hide() { call("hide"); }

    void initMedium(std::string_view adID, int size, int halign, int valign, OptionalText testDevice = {});
    void showMedium(int halign, int valign) { call("showMedium", halign, valign); }
    void hideMedium() { call("hideMedium"); }

    void cacheInterstitial(std::string_view adID, OptionalText testDevice = {});
    void showInterstitial() { call("showInterstitial"); }
    std::string isInterstitial() const { return call("isInterstitial"); } // kNativeTrue if one is loaded

    void initVideo() { call("initVideo"); }
    void loadVideo(std::string_view adID) { call("loadVideo", adID); }
    void showVideo() { call("showVideo"); }
    std::string isVideo() const { return call("isVideo"); } // likewise

private:
    friend Singleton;
    AdMobBridge();

    void statusArrived(std::string_view code, std::string_view level) override;

    Signal<const AdEvent&> events_;
};

} // namespace mirrowen
