// The isometric picture of a town, the player's own or a visited one: the ground, a TownObj for each plot, and clouds.
// It is dragged and zoomed (TownMapSpView.cpp), and turns taps into pickups, popups and swaps (TownMapSpTaps.cpp).
#pragma once

#include "engine/display/Node.h"
#include "game/gameManager/Records.h"
#include "game/views/InTownView.h"

namespace mirrowen {

class Armature;
class CloudObj;
class Game;
class TownObj;
class TownScreen;

class TownMapSp : public Node {
public:
    static constexpr double PLACE_DX = 164;
    static constexpr double PLACE_DY = 85;
    static constexpr double SCALE_MAX = 1.5;

    TownMapSp(Game& game, TownScreen& screen) : game_(game), screen_(screen) {}

    // Builds the player's own town, or the one that FriMgr holds.
    void init(bool friFlag = false);
    void enterHandler();

    // For a TownObj that is being made. The plot is null for a filler.
    Armature& makeAni(const TownPtr& plot);

    void setMoveMode(InTownView::MoveMode mode);
    void actChangeTown();

    void moveTownPos(const TownPtr& plot); // pans its building to the middle of the screen
    void setZoomTown(double scale) { setScale(scale); }
    void zoomTown(double scale); // a short way towards it, over the next frames

    // The server has agreed.
    void afterGetHeart(const TownPtr& cage);
    void afterSendHeart(const TownPtr& cage);

private:
    void addLayers();
    void addBuilding(const TownPtr& plot);
    void sortByDepth();
    TownObj* buildingOf(const TownPtr& plot) const;

    void mapHandler(const TouchEvent& event);
    void followFinger(const Touch& touch);
    void pinch(std::span<const Touch> touches);
    void turnWheel(const WheelEvent& wheel);
    void zoomAbout(Point from, Point to, double factor);
    void stepZoom();
    double boundedScale(double scale) const;
    Point clampedPosition(Point wanted) const;
    void clampToEdges() { setPosition(clampedPosition(position())); }

    void tapAt(Point stagePoint);
    void clickTownObj(const TownPtr& plot);
    void openPopupOf(const TownPtr& plot);
    void pickForSwap(const TownPtr& plot);
    void clickTownPopup(TownObj& building);
    void collectFromCage(TownObj& cage);
    void collectFromDeco(TownObj& deco);
    void helpCage(TownObj& cage);
    void showPickup(const TownObj& building, int icon, std::int64_t amount);
    void pay(const TownObj& building, int icon, std::int64_t amount);

    Game& game_;
    TownScreen& screen_;
    bool friFlag_ = false;

    Rect ground_; // in map units
    Ref<Node> aniSp_;
    Ref<Node> townSp_;
    std::vector<Ref<TownObj>> vTownObj_; // in the order of the town's plots, which settles a tap on two of them
    std::vector<Ref<CloudObj>> vCloud_;

    double zoomS_ = 1;
    int zoomT_ = 0;

    Point touchStart_; // in map units
    bool dragFlag_ = false;
    bool mayTap_ = false; // the finger has been alone since it came down
};

} // namespace mirrowen
