// The one instance of a manager, made when it is first asked for.
// A manager derives from Singleton<itself>, befriends it and keeps its constructor private.
// resetProcessState() ends every instance, and the next call makes a new one, as in a fresh process.
#pragma once

#include "platform/ProcessState.h"

#include <memory>

namespace mirrowen {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance()
    {
        // Deleted from here, which may reach a private destructor.
        static std::unique_ptr<T, void (*)(T*)> instance{nullptr, [](T* made) { delete made; }};
        if (!instance) {
            instance.reset(new T);
            undoOnProcessReset([] { instance.reset(); });
        }
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace mirrowen
