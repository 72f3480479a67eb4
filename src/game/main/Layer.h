// A child of the root: a screen, a popup or a bar. It lives for the whole run and starts hidden; its contents are built
// when first needed and may be released again. References to released contents are empty.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Game;

class Layer : public Node {
public:
    explicit Layer(Game& game) : game_(game) { setVisible(false); }

    bool built() const { return built_; }

protected:
    virtual void buildContents() = 0;

    void ensureBuilt();

    // Hides the layer, drops its children, and ends every listener, tween, call and download that it owns.
    void releaseContents();

    Game& game_;

private:
    bool built_ = false;
};

} // namespace mirrowen
