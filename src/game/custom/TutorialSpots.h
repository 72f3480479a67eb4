// The controls that the tutorial points at, in stage coordinates. A screen places its control from the same constant
// that the tutorial cuts its spot from, so the two cannot drift apart.
#pragma once

#include "engine/Geometry.h"

namespace mirrowen::spots {

// The evolution, upgrade, collection, park, contest, power-up, quest and town-level popups stand this much lower than
// the stage. inLowPopup() gives a spot in their own coordinates.
inline constexpr double kLowPopupDrop = 40;

constexpr Point inLowPopup(Point stage)
{
    return {stage.x, stage.y - kLowPopupDrop};
}

constexpr Rect inLowPopup(const Rect& stage)
{
    return {stage.x, stage.y - kLowPopupDrop, stage.width, stage.height};
}

// The town map, once it has panned to the building.
inline constexpr Rect kTownShop{160, 270, 160, 160};
inline constexpr Rect kTownBuilding{160, 310, 160, 160}; // a cage, a mill, the park or the contest hall
inline constexpr Rect kTownMillBubble{200, 260, 80, 80};

// The town's menu.
inline constexpr Rect kMenuButton{376, 700, 90, 90};
inline constexpr Rect kMenuAnimals{381, 623, 80, 80};

// The shop, and the reveal of what was drawn.
inline constexpr Rect kShopBuyRow1{260, 280, 196, 42};
inline constexpr Rect kRevealOk{104, 597, 128, 72};

// The management popup.
inline constexpr Rect kManageBack{10, 70, 60, 60};
inline constexpr Rect kManagePutIn{390, 552, 70, 40};
inline constexpr Rect kManageBox0{15, 603, 80, 80};
inline constexpr Rect kManageBox1{105, 603, 80, 80};

// The building popup.
inline constexpr Rect kBuildingBack{10, 75, 60, 60};
inline constexpr Rect kBuildingCage{5, 590, 80, 80};
inline constexpr Rect kBuildingLeftArrow{15, 380, 40, 50};
inline constexpr Rect kBuildingRightArrow{425, 380, 40, 50};
inline constexpr Rect kBuildingAction{340, 700, 136, 82}; // buy, make feed or care

// The cage screen.
inline constexpr Rect kCageBack{10, 70, 60, 60};
inline constexpr Rect kCageNextTool{300, 570, 80, 80};
inline constexpr Point kCageToolCentre{240, 610}; // of the care tool and of the feed box
inline constexpr double kCageToolHeight = 120;
inline constexpr Rect kCageAction{335, 684, 116, 82}; // feed or evolve

// The evolution popup (low).
inline constexpr Rect kEvolChoice1{150, 460, 80, 80};
inline constexpr Rect kEvolButton{153, 590, 174, 88};

// The park popup (low).
inline constexpr Rect kParkBack{10, 80, 60, 60};
inline constexpr Rect kParkFirstAnimal{40, 510, 80, 80};
inline constexpr Rect kParkStart{115, 670, 250, 60};
inline constexpr Rect kParkScene{22, 315, 436, 150};
inline constexpr Rect kParkWalker{200, 310, 160, 160};

// The message box, when OK is its only button.
inline constexpr Point kMessageOkCentre{240, 480};
inline constexpr Rect kMessageOk{180, 400, 120, 112};

// The town's level-up popup.
inline constexpr Rect kTownLevelOk{100, 600, 120, 80};

// The contest entry popup (low).
inline constexpr Rect kContestFirstAnimal{40, 510, 80, 80};
inline constexpr Rect kContestApply{330, 450, 110, 60};
inline constexpr Rect kContestStart{20, 670, 250, 60};

// A contest's result.
inline constexpr Rect kContestResultOk{100, 640, 160, 100};

// Where collected coins and feed pellets fly to: the top bar's icons.
inline constexpr Point kTopBarGold{208, 28};
inline constexpr Point kTopBarFeed{76, 28};

} // namespace mirrowen::spots
