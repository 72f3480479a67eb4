// One player on a board: place, photo, nickname and points, and a button that visits their town.
// It is hidden until it is filled.
#pragma once

#include "engine/display/Node.h"
#include "game/gameManager/FriData.h"

namespace mirrowen {

class LoadImage;
class Mark;
class NumObj;
class TextField;

class PlayerRow : public Node {
public:
    enum class Type { Own, List };

    static constexpr double kWidth = 430;
    static constexpr double kPitch = 62;

    void init(FriData player, int place, int points);
    void destroy();

    int getScore() const;

protected:
    PlayerRow(Type type, int pointDigits, std::string_view pointIcon);

    virtual bool canVisit(std::string_view custno) const = 0;

private:
    void showPlace(int place);
    void loadThumb();

    FriData player_;
    Ref<Mark> medal_;
    Ref<NumObj> place_;
    Ref<NumObj> points_;
    Ref<Node> visitButton_;
    Ref<LoadImage> photo_;
    Ref<TextField> nick_;
};

} // namespace mirrowen
