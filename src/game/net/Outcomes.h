// How actions end: the messages of the failure policy, and the calls to the screen that many handlers share.
#pragma once

#include "game/views/PopMsgView.h"

#include <string_view>

namespace mirrowen::net {

class Reply;

void showMessage(std::string_view key, const MsgValue& value = {});

// A handler that only shows a message. It serves for an answer and for a lost transfer.
struct Message {
    std::string_view key;

    void operator()() const { showMessage(key); }
    void operator()(const Reply&) const { showMessage(key); }
};

inline constexpr Message kStay{"network_err_continue"};
inline constexpr Message kBackToTitle{"network_err_intro"};
inline constexpr Message kCannotStart{"network_err_exit"};

// The server no longer accepts this account. Its files go at once, whether or not the player presses OK.
void wipeAccount(const Reply&);

// Takes the server's ruby count over.
void reportRubyShortage(const Reply& reply);

// Sets the rubies to the reply's total and runs the top bar's counter.
void takeRubies(const Reply& reply);

void showCover();
void hideCover();
void playBuySound();
void updateFreeMark();
void updateHeart();
void updatePowerup();
void redraw(const TownData& plot);

} // namespace mirrowen::net
