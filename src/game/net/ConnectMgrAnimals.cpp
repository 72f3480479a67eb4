// Feeding, selling, moving and evolving animals, and the collection book.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Link.h"
#include "game/views/FarmSpMgrView.h"
#include "game/views/GameView.h"
#include "game/views/PopAnimalInfoView.h"
#include "game/views/PopEvolView.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

// evolAnimal sends this as addIdx when the material is an evolution star, in place of the
// material's own idx. applyEvolution hands the reply's addIdx to actEvolAnimal unchanged.
constexpr int kNoMaterial = -1;

// Brings the animals on the screen into line with the list.
void redrawAnimals()
{
    // The town is redrawn cage by cage and skips cages at level 0, while the farm is updated as a
    // whole by its own view. On any other screen nothing is redrawn.
    const std::string_view screen = views().game ? views().game->getNowScreen() : "";
    if (screen == ScreenKey::kTown) {
        for (const TownPtr& cage : TownMgr::getInstance().getFarmExData())
            if (cage->lv() > 0)
                redraw(*cage);
    } else if (screen == ScreenKey::kFarm && views().farmSpMgr) {
        views().farmSpMgr->updateFarmAnimal();
    }
}

// Feeding changes the feed and an animal's level, so the user data and the animals are both
// written. This waits for the server's success, so a refused level is not saved from here.
void saveFeeding(const Reply&)
{
    SaveMgr::getInstance().saveUserdataLocal();
    SaveMgr::getInstance().saveAnimalLoacal();
}

// The feed is spent and the level is raised only here, so the game must be loaded again.
void reportLostLevel()
{
    hideCover(); // another request's would lie over the message
    kBackToTitle();
}

// Both level saves share this request and differ only in the cover. The item, skin and level are
// read at the call, so the caller must have raised the level before it gets here.
Action levelSave(const AnimalData& animal, Cover cover)
{
    const auto [itemIdx, skin, lv] = animal.getSaveObj();
    return {
        .flag = "save_one_animal",
        .keys = {{"idx", animal.idx}, {"animal_data", Fields{{"item_idx", itemIdx}, {"skin", skin}, {"lv", lv}}}},
        .envelope = Envelope::Wallet,
        .cover = cover,
        .onSuccess = saveFeeding,
        .onLost = reportLostLevel,
    };
}

// The idx comes from the request, captured by sellAnimal, and the gold from the reply. The animal
// leaves the list before the redraw, or the screen would be brought into line with a list that
// still holds it.
void applySale(int animalIdx, const Reply& reply)
{
    auto& animals = AnimalMgr::getInstance();
    playBuySound();
    // If the animal is no longer in the list when the reply arrives, the removal is skipped and
    // the gold is still credited.
    if (const AnimalPtr sold = animals.getAnimalDataForIdx(animalIdx))
        animals.removeAnimalData(*sold);
    // Here sellgold is the gain from one sale and not a new total: a value of 120 raises the gold
    // by 120.
    DataMgr::getInstance().incUserGold(reply["sellgold"].amount(), true, true);
    redrawAnimals();
    if (const auto& popup = views().popAnimalInfo)
        popup->afterSellAnimalInfo();
}

// The animal, the cage and the direction are all taken from the reply. A dir other than "in"
// counts as Out. The new cage is set first, so the popup, the redraw and the local save work with
// it.
void applyMove(const Reply& reply)
{
    if (const AnimalPtr animal = AnimalMgr::getInstance().getAnimalDataForIdx(reply["idx"].integer())) {
        animal->setFarmIdx(reply["farm_idx"].integer());
        if (const auto& popup = views().popAnimalInfo)
            popup->afterChangeAnimal(animal, reply["dir"].text() == "in" ? CageMove::In : CageMove::Out);
    }
    redrawAnimals();
    SaveMgr::getInstance().saveAnimalLoacal();
}

void applyEvolution(const Reply& reply)
{
    AnimalMgr::getInstance().actEvolAnimal(reply["targetIdx"].integer(), reply["addIdx"].integer());
    SaveMgr::getInstance().saveAnimalLoacal();
    // Rubies arrive as a total and are taken over as they stand. Gold is lowered by the price in
    // the reply, hence the minus: a price of 300 takes 300 away. A priceType other than PRICE_RUBY
    // is booked as gold.
    if (reply["priceType"].integer() == Const::PRICE_RUBY)
        takeRubies(reply);
    else
        DataMgr::getInstance().incUserGold(-reply["price"].amount(), true, true);
    if (const auto& popup = views().popEvol)
        popup->afterAni();
}

// Unlike other shortages, this one leaves the top bar alone.
void refuseEvolution(const Reply& reply)
{
    // The refusal carries the ruby total, so the device's count is corrected although no evolution
    // took place.
    DataMgr::getInstance().setUserRuby(reply["ruby"].amount());
    showMessage("not_enough_ruby");
}

// The unread parameter lets this serve directly as a reply handler, which updateCollectData uses
// for answers other than success.
void updateQuestMark(const Reply&)
{
    if (const auto& game = views().game)
        game->updateTopQuestNewMark();
}

void applyCollection(const Reply& reply)
{
    // The collection is handed over before the mark is updated, so the mark follows the new data.
    AnimalMgr::getInstance().setCollectData(reply["coll_result"].rows(
        [](Value row) { return CollectRow{.code = row["code"].text(), .maxLv = row["maxLv"].integer()}; }));
    updateQuestMark(reply);
}

} // namespace

void ConnectMgr::saveOneAnimal(const AnimalData& animal)
{
    link_->send(levelSave(animal, Cover::None));
}

// Despite its name, this goes through the same send as saveOneAnimal. The cover is the one
// difference, and success and loss are handled alike.
void ConnectMgr::saveOneAnimalSync(const AnimalData& animal)
{
    link_->send(levelSave(animal, Cover::Shown));
}

// The lambda copies the idx and not the reference, because the animal may no longer exist when the
// reply arrives.
void ConnectMgr::sellAnimal(const AnimalData& animal)
{
    link_->send({
        .flag = "sell_animal",
        .keys = {{"idx", animal.idx}},
        .envelope = Envelope::Wallet,
        .onSuccess = [idx = animal.idx](const Reply& reply) { applySale(idx, reply); },
        .refusals = {{kAnimalRefused1, kBackToTitle}},
        .onLost = kBackToTitle,
    });
}

// Nothing moves on the device until applyMove runs. It compares dir with the "in" that is sent
// here, so the two spellings must stay the same.
void ConnectMgr::saveFarmAnimal(int animalIdx, int farmIdx, CageMove dir)
{
    link_->send({
        .flag = "save_farm_animal",
        .keys = {{"idx", animalIdx}, {"farm_idx", farmIdx}, {"dir", dir == CageMove::In ? "in" : "out"}},
        .onSuccess = applyMove,
        .refusals = {{kAccountRefused, wipeAccount}},
    });
}

// Among the listed refusals, a shortage of rubies is the one that does not lead back to the title.
void ConnectMgr::evolAnimal(const AnimalData& target, const AnimalData& material, int priceType, std::int64_t price)
{
    link_->send({
        .flag = "evol_animal",
        .keys = {{"targetIdx", target.idx},
                 {"addIdx", material.isEvolutionStar() ? kNoMaterial : material.idx},
                 {"priceType", priceType},
                 {"price", price}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyEvolution,
        .refusals = {{kAnimalRefused1, kBackToTitle},
                     {kAnimalRefused2, kBackToTitle},
                     {kAnimalRefused3, kBackToTitle},
                     {kRubiesShort, refuseEvolution}},
        .onLost = kBackToTitle,
    });
}

void ConnectMgr::updateCollectData()
{
    link_->send({
        .flag = "update_coll",
        .onSuccess = applyCollection,
        .otherwise = updateQuestMark,
        .onLost = kBackToTitle,
    });
}

} // namespace mirrowen
