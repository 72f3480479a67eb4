// Owns an open file or pipe, and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace mirrowen {

class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    // The source is left at -1, so that just one of the two closes the descriptor.
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

    // Taken by value: after the swap `other` holds the old descriptor and closes it on return.
    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }

    ~FileDescriptor()
    {
        if (*this)
            ::close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace mirrowen
