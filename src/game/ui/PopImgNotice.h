// The server's picture announcements, one after the other. Each is downloaded once and then read from the device.
// A touch on the picture opens its link, and a box hides all notices for the rest of the day.
#pragma once

#include "game/ui/Popup.h"

#include <deque>

namespace mirrowen {

class Bitmap;
class Button;
class Clip;
class Image;

class PopImgNotice : public Popup {
public:
    using Popup::Popup;

    void initData(std::string fileName, std::string link); // queues a notice; the link may be empty
    void init();                                           // shows the next one, if any
    void hide() override;                                  // and goes on to the next
    void dismiss() override;                               // and forgets the rest

private:
    struct Notice {
        std::string fileName;
        std::string link;
    };

    void buildContents() override;
    void buildHideBox();
    void loadPicture(const Notice& notice);
    void showPicture(Bitmap pixels, const std::string& link);
    bool ticked() const;
    void setTicked(bool ticked);

    std::deque<Notice> queue_;
    Owner shownNotice_; // owns its download and the touch on its picture

    Ref<Image> picture_;
    Ref<Button> closeButton_;
    Ref<Node> hideBox_;
    Ref<Clip> tick_;
};

} // namespace mirrowen
