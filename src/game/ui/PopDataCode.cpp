/*
 * Runs one dialog in two modes: GetCode displays an issued code, and InputCode lets the player
 * type one and sends it to the server. Whatever changes the code goes through setCode(), which
 * keeps code_, the label and the OK button in step. The mode must be set before that, because the
 * state of the button depends on it. Both OK and X end in close(), which in GetCode mode also
 * starts the logout.
 */
#include "game/ui/PopDataCode.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/EditableText.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopSetup.h"
#include "game/util/Tap.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr int kCodeLength = 8;

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{20, 140, 440, 552}; // exactly over the settings
constexpr Placement kTitle{240, 144, Anchor::Centre};
constexpr Placement kPicture{240, 250, Anchor::Centre};
constexpr Rect kCode{80, 326, 320, 52};
constexpr Rect kDescription{50, 398, 380, 186};
constexpr Point kOkCentre{240, 628};
constexpr double kPromptOpacity = 0.5;

// clang-format off
constexpr TrText kIssuing{
    "위 코드를 다른 기기에 입력하면 데이터 이전이 가능하며 해당 데이터 이전 코드는 7일간 사용 가능합니다. 또한 데이터 이전 후 현재 기기에서는 같은 데이터로 게임이 불가능합니다.",
    "If you enter this code to other device, you can relocate data and you can use data's relocation code for 7 days. Also, after relocation, you can't play the game with the same data in current device.",
    "上のコードを他の機器に入力することでデータ移転が可能であり,該当データ-移転コードは7日間使用可能です.また、データ移転後、現在機器では同じデータでゲームが不可能です."};
constexpr TrText kRedeeming{
    "이전 기기의 옵션 화면에서 데이터 이전 버튼을 눌러 코드를 발행하세요. 데이터 이전시 현재 기기에 진행 내용은 삭제됩니다.",
    "Please issued the code pressing the button 'Transfer Data' from the old devide options screen.",
    "移転機器のオプション画面でデータ移転ボタンを押し,コードを発行してください. データ移転の際、現在機器の進行内容は削除されます."};
// clang-format on
constexpr TrText kPrompt{"발행된 코드를 입력하세요.", "Type issued code.", "発行されたコードを入力してください."};

} // namespace

PopDataCode::PopDataCode(Game& game) : Popup(game)
{
    views().popDataCode = *this;
}

void PopDataCode::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, Frame{}).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        close();
    });
    title_ = place<Image>(kTitle, atlas.frame("codeTitleTxt0000"));
    place<Image>(kPicture, atlas.frame("codePicture0000"));
    place<Image>({kCode.centre().x, kCode.centre().y, Anchor::Centre}, atlas.frame("codeBox0000"));
    okButton_ = addClickButton(*this, "okButton", atlas.frame("okBtn0000"), kOkCentre);
    okButton_->onTriggered(*this, [this] { confirm(); });

    descTxt_ = place<TextField>({kDescription.x, kDescription.y}, kDescription.width, kDescription.height, "",
                                boldText(byLang(22, 22, 20)));
    codeTxt_ = place<EditableText>({kCode.x, kCode.y}, Size{kCode.width, kCode.height}, boldText(byLang(28, 28, 22)),
                                   EditableText::Limits{.length = kCodeLength});
    codeTxt_->setName("codeBox");
    codeTxt_->label().setName("codeText");
    codeTxt_->edited.connect(*this, [this](const std::string& typed) { setCode(typed); });
    onTap(*codeTxt_, *this, [this] {
        // An issued code is for reading only, so a tap opens the editor in InputCode mode alone.
        if (type_ == Mode::InputCode)
            codeTxt_->edit(code_);
    });
}

void PopDataCode::init(Mode mode, std::string_view code)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    // Comes before setCode(), whose check of the OK button reads type_.
    type_ = mode;
    const bool issuing = mode == Mode::GetCode;
    title_->setFrame(Assets::getPopup1().frame("codeTitleTxt", issuing ? 1 : 0));
    descTxt_->setText((issuing ? kIssuing : kRedeeming).str());
    // A code passed along with InputCode is ignored, and the box starts empty.
    setCode(issuing ? code : "");
    playSound(Sounds::SOUND_POP_OPEN);
    setVisible(true);
}

void PopDataCode::hide()
{
    if (!visible())
        return;
    game_.popCustomPop(*this);
    codeTxt_->cancel();
    // Drops the code on closing, so that it does not linger in code_ or in the box.
    setCode("");
    setVisible(false);
}

void PopDataCode::setCode(std::string_view code)
{
    code_ = code;
    // The prompt is put into the label only. code_ stays empty, so the prompt is neither counted
    // as input nor sent.
    codeTxt_->label().setText(code_.empty() ? kPrompt.str() : code_);
    codeTxt_->label().setAlpha(code_.empty() ? kPromptOpacity : 1);
    chkInputCode();
}

void PopDataCode::chkInputCode()
{
    // Counts decoded characters rather than bytes, since one Hangul syllable takes three bytes in
    // UTF-8. Seven characters leave OK grey and eight enable it. In GetCode mode it is not greyed
    // at all.
    setGreyed(*okButton_, type_ == Mode::InputCode && decodeText(code_).size() != kCodeLength);
}

// Nothing is wiped here, the collection neither, by OK or by X: until the server has answered the logout, the account
// goes on being played on this device. Its answer wipes it all, the collection with it.
void PopDataCode::close()
{
    // hide() empties code_ but leaves type_ alone, so the mode can still be tested afterwards.
    hide();
    if (type_ == Mode::GetCode)
        game_.getCustomPopup<PopSetup>().actLogout();
}

void PopDataCode::confirm()
{
    // Greyed is checked here as well, so that an incomplete code cannot be sent.
    if (isGreyed(*okButton_))
        return;
    if (type_ == Mode::InputCode) {
        // Must come before close(), which clears code_ through hide().
        ConnectMgr::getInstance().setDataCode(code_);
        game_.drawSubPopup();
    }
    close();
}

} // namespace mirrowen
