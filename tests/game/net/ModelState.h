// All that a reply can change in the model and its files, as short texts by name, so that two moments can be compared.
#pragma once

#include "game/net/ConnectMgr.h"

#include <map>
#include <string>

namespace mirrowen::test {

using ModelState = std::map<std::string, std::string>;

ModelState readModelState();

inline ConnectMgr& client()
{
    return ConnectMgr::getInstance();
}

} // namespace mirrowen::test
