#include "platform/ProcessState.h"

#include <vector>

namespace mirrowen {

namespace {

std::vector<std::function<void()>>& undos()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void undoOnProcessReset(std::function<void()> undo)
{
    undos().push_back(std::move(undo));
}

void resetProcessState()
{
    // One at a time, because an undo may make something afresh, which then leaves its own.
    auto& list = undos();
    while (!list.empty()) {
        const auto undo = std::move(list.back());
        list.pop_back();
        undo();
    }
}

} // namespace mirrowen
