// The picture at the top of the management popup: a cage or the storage under its title, with the selected animal
// standing in it beside a card of its name, item and stats. It is 450 x 212, and its title stands above it.
#pragma once

#include "engine/display/Node.h"
#include "game/gameManager/Records.h"

namespace mirrowen {

class AnimalBarObj;
class AnimalImg;
class Button;
class Image;
class ItemBoxS;
class NumObj;
class StatusObj;
class TextField;

class ManageHeader : public Node {
public:
    ManageHeader();

    void showCage(const TownData& cage);
    void showStorage();
    // Null hides the animal. It tries `compared` on, and the stats show what that would change.
    void showAnimalInfo(const AnimalPtr& animal, const ItemPtr& compared = {});
    const AnimalPtr& nowAnimalData() const { return nowAnimalData_; }

    // The popup gives these their actions, and the lock its look.
    Button& careButton() const { return *careButton_; }
    Button& lockButton() const { return *lockButton_; }

private:
    void addCageDetails();
    void addAnimalDetails();
    void showPlace(int scene, int title);

    AnimalPtr nowAnimalData_;

    Ref<Image> scene_;
    Ref<Image> title_;
    Ref<Node> cageDetails_;
    Ref<NumObj> cageLevel_;
    Ref<Button> careButton_;

    Ref<Node> animalDetails_;
    Ref<AnimalImg> picture_;
    Ref<AnimalBarObj> levelBar_;
    Ref<ItemBoxS> wornBox_;
    Ref<StatusObj> stats_;
    Ref<TextField> animalName_;
    Ref<Button> lockButton_;
};

} // namespace mirrowen
