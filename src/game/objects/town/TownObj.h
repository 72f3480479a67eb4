// One plot on the town map: its reward bubble, a cage's animals, the marks of move mode and the area that takes taps.
// The building itself is an armature in a lower layer of the map, so that no roof ever hides a bubble.
#pragma once

#include "engine/display/Node.h"
#include "game/gameManager/Records.h"
#include "game/views/InTownView.h"
#include "game/views/TownObjView.h"

#include <array>

namespace mirrowen {

class AnimalImg;
class Armature;
class Image;
class LoadImage;
class TownMapSp;

class TownObj : public Node, public TownObjView {
public:
    // Without a plot it is one of the fillers round the town, which only show wild ground.
    TownObj(TownMapSp& map, TownPtr plot);

    void init(bool brighten = false, bool visited = false) override;
    bool update(bool showBubble) override;
    void playAni(bool playing) override;
    void setMoveMode(InTownView::MoveMode mode);
    void enterHandler();

    // Takes the building along.
    void moveTo(Point mapPoint);

    bool chkHitPopup(Point stagePoint) const;
    bool chkHitTown(Point stagePoint) const;

    const TownPtr& townData() const { return townData_; }
    const std::string& type() const;
    int getPopIconFrm() const { return popIconFrm_; }

private:
    void buildBubble();
    void buildMarks();
    void showBuilding();
    void showResidents(bool visited);
    void showVisitorBubble(int animalCount);
    void showPopup(int icon);
    void loadThumb(std::string_view custno);
    std::optional<int> rewardIcon() const;

    TownPtr townData_;
    Ref<Armature> aniObj_;
    Ref<Node> popup_;
    Ref<Image> popIcon_;
    Ref<LoadImage> thumb_;
    std::array<Ref<AnimalImg>, 3> vAnimalImg_;
    Ref<Node> selectBtn_;
    Ref<Node> changeBtn_;
    Ref<Node> lockMark_;
    Ref<Node> touchQuad_;
    int popIconFrm_ = 0;
};

} // namespace mirrowen
