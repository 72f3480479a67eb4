// One topic of the help: a title bar that opens and closes the text and the picture beneath it.
#pragma once

#include "engine/display/Node.h"
#include "game/ui/social/HelpTopics.h"

namespace mirrowen {

class Image;

class PopHelpObj : public Node {
public:
    // `index` is the topic's place in the list.
    PopHelpObj(HelpTopic topic, int index);

    // Opens if the key is this topic's, and otherwise closes.
    void init(std::string_view key);

    std::string_view type() const { return topic_.key; }
    bool isOpen() const { return static_cast<bool>(page_); }

    Signal<> toggled; // by the player; the row's height has changed

protected:
    std::optional<Rect> contentBounds() const override;

private:
    void touchHandler(const TouchEvent& event);
    void onoffHandler();
    void setOpen(bool open);
    void addPage();

    HelpTopic topic_;
    Ref<Node> bar_;
    Ref<Image> arrow_;
    Ref<Node> page_; // only while it is open
};

} // namespace mirrowen
