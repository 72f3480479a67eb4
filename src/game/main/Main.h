// The application's entry object. It fixes the configuration, runs the start-up from the launch logo to the title
// screen, and passes the back key and the pause and resume notices on to the root.
#pragma once

#include "game/main/MainConfig.h"
#include "game/native/StandInLayer.h"
#include "platform/Files.h"
#include "platform/Owner.h"

#include <optional>

namespace mirrowen {

class Game;
class Node;

class Main : public MainConfig, public Owner {
public:
    // Starts the game. The device, the engine and the hosts must be set.
    Main();

    Game* game() const { return game_.get(); } // null during the first moments of the logo

    void touchableGame(bool touchable);

private:
    void showLogo();
    void setAdid(std::string id);
    void createRoot();
    void leaveLogoWhenReady();
    void tellOfUnreadFile();

    StandInLayer standInLayer_;
    Ref<Game> game_;
    Ref<Node> logo_;
    bool logoTimeOver_ = false;
    bool logoGone_ = false;
    std::optional<UnreadFile> untold_; // for the desktop's box, once the game's window shows its own message
};

} // namespace mirrowen
