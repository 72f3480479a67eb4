// The stamina bar and the line of text that float over an animal in a contest. The origin is the bar's top centre.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class TextField;

class ContestBarObj : public Node {
public:
    enum class Team { Mine, Opponent };
    enum class Move { Eased, Instant };

    ContestBarObj(std::string_view text, Team team);

    void setNick(std::string_view text);
    void setBar(double fraction, Move move = Move::Eased);

private:
    Ref<Node> fill_;
    Ref<TextField> label_;
};

} // namespace mirrowen
