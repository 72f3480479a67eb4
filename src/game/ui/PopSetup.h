// The settings: the player's photo and nickname, the sound switches, and the ways to leave the account.
// It also carries out a logout or a reset, once the message box has asked and the server has agreed.
#pragma once

#include "engine/render/Frame.h"
#include "game/ui/Popup.h"
#include "game/views/PopSetupView.h"

namespace mirrowen {

class Button;
class EditableText;
class LoadImage;
class TextField;

class PopSetup : public Popup, public PopSetupView {
public:
    explicit PopSetup(Game& game);

    void init();
    void hide() override;
    void destroy();

    void actLogout();
    void actReset();
    void afterLogout() override;
    void afterReset() override;
    void restoreProfile() override;

private:
    void buildContents() override;
    void addProfile();
    void addSwitches();
    void addActions();

    void setSoundBtn();
    void chkModifyNick();
    void saveNick(const std::string& typed);
    void findThumbImg();
    void imageSelected(std::string_view fileBytes);

    Ref<LoadImage> photoImg_;
    Ref<TextField> custnoTxt_;
    Ref<EditableText> nickTxt_;
    Ref<Button> musicSwitch_;
    Ref<Button> effectSwitch_;

    Frame photoBeforeUpload_; // to put back: when an upload fails, a download would too
    Handle picker_;
};

} // namespace mirrowen
