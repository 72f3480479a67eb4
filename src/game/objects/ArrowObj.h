// The bouncing pointer that shows the player where to touch. Its tip comes down on the origin. It starts hidden.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class ArrowObj : public Node {
public:
    ArrowObj();

    void init(); // shows it and starts the bounce from the top
    void destroy();

private:
    void fall();
    void rise();

    Node& picture_;
};

} // namespace mirrowen
