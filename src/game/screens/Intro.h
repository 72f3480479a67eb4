// The title screen. It finds out how this device's player gets in (touch to start, Continue, New game or a code), and
// shows the progress of the heavy popups while the game info loads.
#pragma once

#include "game/screens/Screen.h"
#include "game/views/IntroView.h"

namespace mirrowen {

class Button;
class TextField;

class Intro : public Screen, public IntroView {
public:
    explicit Intro(Game& game);

    void initialize() override;
    void disposeTemporarily() override;

    // An empty text hides the bar.
    void setProgressTxt(std::string_view text, double fraction);

    void chkAndGoGame() override;

private:
    void buildContents() override;
    void buildCornerButtons();
    void buildStartControls();
    void buildProgressBar();
    Button& addButton(std::string name, Point centre, const Frame& frame, std::function<void()> action);

    void showTitle();
    void lightUpTitle();
    void pulsePrompt();
    void initSoundBtn();

    void chkStartBtn();
    void offerTouchToStart(const std::string& custno);
    void offerButton(Node& button);
    void start();
    void startNewGame();

    Ref<Node> background_;
    Ref<Node> title_;
    Ref<Node> prompt_;
    Ref<Button> musicButton_, effectButton_;
    Ref<Button> continueButton_, newGameButton_, codeButton_;
    Ref<TextField> idText_;
    Ref<Node> progressBar_, progressFill_;
    Ref<TextField> progressText_;
    double pulseAngle_ = 0;
};

} // namespace mirrowen
