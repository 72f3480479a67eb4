// Another program, started without a shell and never waited for.
#pragma once

#include "platform/FileDescriptor.h"

#include <string>
#include <vector>

namespace mirrowen {

class ChildProcess {
public:
    enum class Role {
        Dialog,     // its output is kept, and it is closed when this object goes
        Independent // it may outlive the game
    };

    // A program that cannot be started counts as one that has failed.
    ChildProcess(std::vector<std::string> command, Role role);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Collects what it has written, and its exit. True once it has ended.
    bool poll();

    bool succeeded() const { return succeeded_; }
    const std::string& output() const { return output_; }

private:
    void readOutput();

    Role role_;
    pid_t id_ = 0; // 0 when it is not running
    FileDescriptor pipe_;
    std::string output_;
    bool succeeded_ = false;
};

} // namespace mirrowen
