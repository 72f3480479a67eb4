// The building popup. It covers the town and shows one plot: a cage or an empty plot (PopTownInfoCages.cpp), a feed
// mill (PopTownInfoMills.cpp) or a decoration (PopTownInfoDecos.cpp). It stays out of the root's stack of open popups,
// so the top bar remains usable above it.
#pragma once

#include "game/gameManager/tables/TownRules.h"
#include "game/ui/Popup.h"
#include "game/views/PopTownInfoView.h"

namespace mirrowen {

class Button;
class CarePanel;
class Clip;
class Image;
class ItemBoxS;
class NoticeBoard;
class NumObj;
class PlotPicture;
class PriceTag;
struct TownInfo;

class PopTownInfo : public Popup, public PopTownInfoView {
public:
    explicit PopTownInfo(Game& game);

    void init(const TownPtr& plot); // also switches the building while open
    void hide() override;
    void destroy();

    // Previews the shown empty plot as a cage of that habitat, which it writes into the plot.
    void showTempFarmInfo(std::string_view habitat);

    // What OK does in "buy_townobj" and "upg_townobj".
    void buyTownObj();
    void upgTownObj();

    void afterBuyAct(const TownPtr& plot) override;

    // These may be called at any time, and do nothing unless their kind of building is shown.
    void updateFeedTime(bool animate = false) override;
    void updateFeedPrice() override;
    void updateDecoTime();

private:
    // The shown building's next level.
    struct Upgrade {
        std::int64_t price; // in gold, or if negative in rubies
        std::string gain;   // what it brings, in markup
    };

    void buildContents() override;
    void addSigns();
    void addNavigation();
    void addActions();
    Ref<Button> addAction(std::string name, std::string_view frame, double x, void (PopTownInfo::*action)());

    bool shows(std::string_view type) const;
    void clearView();
    TownInfo showBuilding();
    void step(int direction);
    void showNeighbour(const TownList& list, int direction);
    void openHelp();

    std::optional<Upgrade> nextUpgrade() const; // nothing at the top level
    void showUpgrade(double x);
    void offerUpgrade();
    void checkQuests(const TownData& plot) const;

    // Cages and empty plots
    void addCageControls();
    void showCage();
    void showEmptyPlot();
    void showHabitat();
    void stepHabitat(int direction);
    std::optional<Upgrade> cageUpgrade() const;
    void offerPurchase();
    void offerRemoval();
    void enterCage();
    void manageAnimals(AnimalPtr selected);

    // Feed mills
    void addFeedBar();
    void showMill();
    void setFeedBarWidth(double width);
    std::optional<Upgrade> millUpgrade() const;
    void makeFeed();

    // Decorations
    void showDeco();
    std::optional<Upgrade> decoUpgrade() const;

    static constexpr double kLeftActionX = 72;
    static constexpr double kCentreActionX = 240;
    static constexpr double kRightActionX = 408;

    TownPtr townData_; // null while hidden

    Ref<Image> backBox_;
    Ref<PlotPicture> townArmature_;
    Ref<Node> lockMark_;
    Ref<Clip> titleTxt_;
    Ref<NumObj> lvNumObj_;
    Ref<NoticeBoard> descBoard_;
    Ref<NoticeBoard> infoBoard_;
    Ref<Node> feedBar_;
    Ref<Image> feedBarSp_;

    Ref<Node> cageControls_; // the care panel, the slots and the cage button
    Ref<CarePanel> farmOpSp_;
    Ref<NumObj> farmNumObj_;
    std::array<Ref<ItemBoxS>, TownRules::FARM_MAX_ANIMAL_NUM> vAnimalImg_;

    Ref<Button> sellBtn_;
    Ref<Button> upgBtn_;
    Ref<Button> makeBtn_;
    Ref<Button> careBtn_;
    Ref<Button> buyBtn_;
    Ref<PriceTag> upgPrice_;
    Ref<PriceTag> makePrice_;
    Ref<PriceTag> buyPrice_;
};

} // namespace mirrowen
