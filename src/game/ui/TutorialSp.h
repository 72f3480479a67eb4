// The first-run tutorial: a layer over everything that takes every touch, points at one control at a time, and works
// that control itself, on the device's data alone. TutorialSp.cpp plays steps; the script is in tutorial/, by chapter.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"
#include "game/ui/tutorial/TutorialStep.h"

#include <vector>

namespace mirrowen {

class ArrowObj;
class Button;
class DragTrail;
class Spotlight;
class TouchPrompt;

class TutorialSp : public Popup {
public:
    using Popup::Popup;

    // Enters that step. "next" is the reveal popup's cue, and means nothing unless the present step waits for it.
    void init(std::string_view step);

    // The present step's key: empty before the first, and the last one's after the end.
    std::string_view getType() const { return step_ ? step_->key : std::string_view(); }

    void hide() override;

private:
    using Step = tutorial::Step;

    void buildContents() override;

    // Playing a step
    void enter(const Step& step);
    void showTip(const Step& step);
    void await(const tutorial::Nothing&);
    void await(const tutorial::Spot& spot);
    void await(const tutorial::AnyTouch& touch);
    void await(const tutorial::AnimalTouch& touch);
    void await(const tutorial::Drag& drag);
    void forwardDrag(const tutorial::Drag& drag, const Touch& touch);
    void pointAt(Point tip, tutorial::From side);
    void complete();
    void stopWaiting();

    // The script
    void chapter(std::initializer_list<Step> steps);
    void writeWelcomeAndShop();
    void writeManagement();
    void writeForestCage();
    void writeFeedMill();
    void writeCare();
    void writeFeeding();
    void writeEvolution();
    void writePark();
    void writeContest();
    void writeSeaCage();
    void writeFarewell();

    // What several chapters do
    void panTo(const TownPtr& plot, double delay = 0);
    void openCage(const TownPtr& cage);
    void previewHabitat(std::string_view habitat);
    void buyCage(const TownPtr& cage);
    void openTownIfFinished();

    std::vector<Step> script_;
    const Step* step_ = nullptr;
    Owner waiting_; // of the present step's listeners
    Owner delays_;
    std::optional<int> draggingFinger_;

    Ref<Node> qd_; // catches every touch that misses the spot
    Ref<Button> btn_;
    Ref<ArrowObj> arrow_;
    Ref<Spotlight> spotlight_;
    Ref<DragTrail> trail_;
    Ref<TouchPrompt> prompt_;
    Ref<AnimalAni> animalA_; // the dog
    Ref<AnimalAni> animalB_; // the cat
};

} // namespace mirrowen
