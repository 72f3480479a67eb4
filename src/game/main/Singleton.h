// The one instance of a manager, made when it is first asked for.
// A manager derives from Singleton<itself>, befriends it and keeps its constructor private.
#pragma once

namespace mirrowen {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace mirrowen
