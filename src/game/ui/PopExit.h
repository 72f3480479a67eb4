// The dialog that asks before quitting, with a medium-rectangle ad in its middle and the icons of other games beside
// it. It lives in the plain layer, centred on the screen and scaled to it.
#pragma once

#include "engine/display/Node.h"
#include "game/net/Messages.h"

namespace mirrowen {

class ExitIconSlot;
class Main;

class PopExit : public Node {
public:
    PopExit();
    static PopExit& getInstance();

    void setMain(Main& main);

    // Opens the dialog, or closes it if it is open.
    void init();

    // The server's list, of which the first eight are used.
    void loadIcon(const std::vector<ExitIcon>& list);

    void exitFunc();

private:
    void open();
    void close();
    void layOut();

    Ref<Main> main_;
    Node& controls_; // empty while the dialog is closed
    Node& iconRow_;
    std::vector<Ref<ExitIconSlot>> icons_;
};

} // namespace mirrowen
