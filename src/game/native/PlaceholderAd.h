// What a stand-in shows where a network's ad would be: some of our own animals in a meadow, under a tag that says so.
// It is centred on its origin.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class PlaceholderAd : public Node {
public:
    enum class Show {
        Rectangle,  // 300 x 250; the others are 392 x 270
        Poster,     // a still picture
        Parade,     // the animals hop past
        EmptyBoard, // a notice board with nothing on it
    };

    explicit PlaceholderAd(Show show);

private:
    Node& addPet(std::string_view kind, Point feet, double scale);
    void addParade();

    Ref<Node> scene_;
};

} // namespace mirrowen
