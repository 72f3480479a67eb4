// The management popup's row of numbered cage buttons: two pages of five, with an arrow at either end.
// It is centred on its origin.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Button;

class CageStrip : public Node {
public:
    CageStrip();

    // Cages are counted from 0. Neither of these plays a sound or slides.
    void updateFarmList(std::size_t openCages, std::size_t shownCage);
    void openAt(std::size_t cage);

    Signal<std::size_t> cageChosen;

private:
    enum class Page { Left, Right };

    void addCageButton(std::size_t cage);
    void turnTo(Page page);
    double pageOffset() const;
    void updateArrows();

    Node& window_;
    Node& buttonRow_;
    Button& leftArrow_;
    Button& rightArrow_;
    std::vector<Ref<Button>> buttons_;
    std::size_t openCages_ = 0;
    Page page_ = Page::Left;
};

} // namespace mirrowen
