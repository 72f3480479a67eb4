// The root object as the model sees it: the current screen, the popup registry, the tutorial and the quest mark.
#pragma once

#include "game/gameManager/Records.h"
#include "platform/Owner.h"

#include <string>
#include <string_view>
#include <variant>

namespace mirrowen {

class AnimalAniView;
class Bitmap;

struct ScreenKey {
    static constexpr std::string_view kIntro = "intro";
    static constexpr std::string_view kTown = "town";
    static constexpr std::string_view kFriTown = "fritown";
    static constexpr std::string_view kFarm = "farm";
    static constexpr std::string_view kContest = "contest";
};

// What a popup is opened for. Its key decides which of these it expects.
using PopupArg = std::variant<std::monostate,
                              std::string,                    // a help topic
                              AnimalPtr,                      // preselected in the management popup
                              ItemPtr,                        // to upgrade
                              TownPtr,                        // the building popup's plot
                              QuestPtr,                       // just achieved
                              AnimalList,                     // to reveal
                              ItemList,                       // to reveal
                              Ref<AnimalAniView>,             // to evolve
                              std::shared_ptr<const Bitmap>>; // to share

class GameView {
public:
    virtual ~GameView() = default;

    virtual std::string_view getNowScreen() const = 0; // one of ScreenKey
    virtual void showCustomPopup(std::string_view key, const PopupArg& arg = {}) = 0;
    virtual void gotoFriTown() = 0; // to the town that FriMgr holds
    virtual void showTutorial(std::string_view step) = 0;
    virtual void updateTopQuestNewMark() = 0;
};

} // namespace mirrowen
