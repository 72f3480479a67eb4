// Moves an account between devices. The old one shows the code that the server has issued, and logs out on closing;
// on the new one the player types it in.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopDataCodeView.h"

namespace mirrowen {

class Button;
class EditableText;
class Image;
class TextField;

class PopDataCode : public Popup, public PopDataCodeView {
public:
    explicit PopDataCode(Game& game);

    void init(Mode mode, std::string_view code = {}) override;
    void hide() override;

private:
    void buildContents() override;
    void setCode(std::string_view code);
    void chkInputCode();
    void close();
    void confirm();

    Mode type_ = Mode::GetCode;
    std::string code_;

    Ref<Image> title_;
    Ref<EditableText> codeTxt_;
    Ref<TextField> descTxt_;
    Ref<Button> okButton_;
};

} // namespace mirrowen
