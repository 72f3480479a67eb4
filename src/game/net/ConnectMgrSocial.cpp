// Other players: rankings, likes, finding and visiting them, and the hearts left on cages.
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/TownMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Decode.h"
#include "game/net/Link.h"
#include "game/views/GameView.h"
#include "game/views/InFriTownView.h"
#include "game/views/InTownView.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

// Both the request and the check in queuePlayers use this text, so the two must stay the same.
constexpr std::string_view kGoFri = "gofri";
constexpr Message kTownUnavailable{"err_fri_user"};

void applyRanking(const Reply& reply)
{
    // A contest number that decodes to nothing drops the whole reply, and the board keeps the list
    // it had.
    const auto contest = decode::contestType(reply["contest_type"]);
    if (!contest)
        return;
    // Only 0 is filed as Weekly; 1, 2 or any other number is filed as Total.
    const RankType type = reply["rank_type"].integer() == 0 ? RankType::Weekly : RankType::Total;
    BoardMgr::getInstance().setRankList(
        *contest, type,
        {decode::rankList(reply["total_rank"]), reply["my_rank"].integer(), reply["my_point"].integer()});
}

void applyLikes(const Reply& reply)
{
    // The cast accepts any number, so the test below is what keeps an unknown category out of the
    // board.
    const auto category = static_cast<LikeCate>(reply["like_type"].integer());
    if (category == LikeCate::Fav || category == LikeCate::Rank)
        BoardMgr::getInstance().setLikeList(category, decode::rankList(reply["total_rank"]),
                                            reply["my_rank"].integer());
}

// The reply is not read. The entry is built from the player FriMgr holds when the answer arrives,
// so the custno given to addLikeData has to be that player's.
void addFavourite(const Reply&)
{
    const auto& visited = FriMgr::getInstance();
    BoardMgr::getInstance().addFavList(visited.custno(), visited.nick(), visited.thumb(), visited.likepoint(),
                                       visited.exp());
    // The visit may have ended before the answer came; the favourites are updated either way, and
    // only the screen call is skipped.
    if (const auto& screen = views().inFriTown)
        screen->afterAddFav();
}

void removeFavourite(const Reply&)
{
    // As with adding, the player removed is the one FriMgr holds now, not one named by the reply.
    BoardMgr::getInstance().removeFavList(FriMgr::getInstance().custno());
    if (const auto& screen = views().inFriTown)
        screen->afterRemoveFav();
}

void visitFound(const Reply& reply)
{
    // The found player's keys lie at the top level of the result, with the number under "fcustno"
    // rather than the "custno" used in list rows.
    FriMgr::getInstance().goRankFri(decode::player(reply.result(), "fcustno"));
}

void queuePlayers(const Reply& reply)
{
    auto& visits = FriMgr::getInstance();
    // The list is stored first because hasRandFri below is asked about the queue after this reply
    // has been added.
    visits.inputRandFriId(reply["fri_list"].rows([](Value row) { return decode::player(row, "custno"); }));
    // With nobody to visit, going on would ask for lists without end.
    if (reply["nextact"].text() == kGoFri && visits.hasRandFri())
        visits.goRandFri();
}

// Builds fresh shared objects for the visited town and leaves TownMgr, which holds the player's
// own plots, untouched.
FriMgr::Town visitedTown(const Reply& reply)
{
    return {
        .plots = reply["town_list"].rows([](Value row) { return std::make_shared<TownData>(decode::plot(row)); }),
        .animals = reply["animal_list"].rows(
            [](Value row) { return std::make_shared<AnimalData>(decode::listedAnimal(row)); }),
        .items =
            reply["item_list"].rows([](Value row) { return std::make_shared<ItemData>(decode::visitedItem(row)); }),
    };
}

// The next three take any code but one as a success, so an answer without its keys counts as that refusal.

void beginVisit(const FriData& player, const Reply& reply)
{
    if (!reply["town_list"].isList()) {
        kTownUnavailable();
        return;
    }
    // The town's data is handed over before the game view is told to switch to it.
    FriMgr::getInstance().setTempFriData(player, visitedTown(reply));
    if (const auto& game = views().game)
        game->gotoFriTown();
}

void leaveHeart(const Reply& reply)
{
    // Nothing is stored for a heart left in another town; if that screen has closed, the reply has
    // no further effect here.
    if (reply["town_idx"].isNumber() && views().inFriTown)
        views().inFriTown->afterSendHeart(reply["town_idx"].integer());
}

void collectHeart(const Reply& reply)
{
    // Both numbers are checked before anything changes, so a reply with only one of them alters
    // neither the heart count nor the cage.
    if (!reply["heart"].isNumber() || !reply["town_idx"].isNumber())
        return;
    DataMgr::getInstance().setHeart(reply["heart"].amount());
    const TownPtr cage = TownMgr::getInstance().getTownDataIdx(reply["town_idx"].integer());
    if (!cage) {
        // The count has been set by now, so updateHeart still has to run when no cage matches the
        // index.
        updateHeart();
        return;
    }
    // "0" is the mark for no waiting heart, the same one decode::plot gives a plot whose help is
    // empty.
    cage->help = "0";
    if (const auto& town = views().inTown)
        town->afterGetHeart(cage);
}

} // namespace

// With no refusals listed, every code except kSuccess ends in kBackToTitle.
void ConnectMgr::getRankData(ContestType contest, RankType type)
{
    link_->send({
        .flag = "get_rank",
        .keys = {{"contest_type", static_cast<int>(contest)}, {"rank_type", static_cast<int>(type)}},
        .onSuccess = applyRanking,
        .otherwise = kBackToTitle,
    });
}

void ConnectMgr::getLikeData(LikeCate category)
{
    link_->send({
        .flag = "get_like",
        .keys = {{"like_type", static_cast<int>(category)}, {"my_point", DataMgr::getInstance().userLikePoint()}},
        .onSuccess = applyLikes,
        .otherwise = kBackToTitle,
    });
}

void ConnectMgr::addLikeData(std::string_view custno)
{
    link_->send({
        .flag = "add_like",
        .keys = {{"like_custno", custno}},
        .onSuccess = addFavourite,
        .otherwise = Message{"add_fav_err"},
    });
}

// Names no handler for a refusal, so whatever Action holds by default applies.
void ConnectMgr::removeLikeData(std::string_view custno)
{
    link_->send({.flag = "remove_like", .keys = {{"like_custno", custno}}, .onSuccess = removeFavourite});
}

// A successful search leads straight into a visit through visitFound; there is no step in between
// to confirm the player.
void ConnectMgr::findUserData(std::string_view custno)
{
    link_->send({
        .flag = "find_user",
        .keys = {{"fcustno", custno}},
        .onSuccess = visitFound,
        .otherwise = Message{"err_find_id"},
    });
}

// There is no onSuccess, so even kSuccess falls through to queuePlayers. The null handler makes
// kPlayerUnavailable end silently, since dispatch skips an empty handler.
void ConnectMgr::getRandFriIdList(NextAct next)
{
    link_->send({
        .flag = "fri_list",
        .keys = {{"nextact", next == NextAct::GoFri ? kGoFri : ""}},
        .refusals = {{kPlayerUnavailable, nullptr}},
        .otherwise = queuePlayers,
    });
}

void ConnectMgr::getFriData(const FriData& player)
{
    // The lambda keeps its own copy of the player, because the caller's reference may be gone when
    // the answer arrives.
    link_->send({
        .flag = "fri_data",
        .keys = {{"fcustno", player.custno}},
        .refusals = {{kPlayerUnavailable, kTownUnavailable}},
        .otherwise = [player](const Reply& reply) { beginVisit(player, reply); },
    });
}

void ConnectMgr::sendHeart(int townIdx)
{
    link_->send({
        .flag = "send_heart",
        .keys = {{"town_idx", townIdx}},
        .refusals = {{kPlayerUnavailable, nullptr}},
        .otherwise = leaveHeart,
    });
}

// The cage to clear is found by the "town_idx" of the reply, not by this argument, so collectHeart
// needs nothing remembered from the call.
void ConnectMgr::getHeart(int townIdx)
{
    link_->send({
        .flag = "get_heart",
        .keys = {{"town_idx", townIdx}},
        .refusals = {{kPlayerUnavailable, nullptr}},
        .otherwise = collectHeart,
    });
}

} // namespace mirrowen
