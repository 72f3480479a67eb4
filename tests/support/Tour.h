// A walk by touches to every screen and popup, with a picture of each. It is made of legs, one file each in tour/.
// A leg starts in the developed account's town with nothing open, and leaves the game like that.
#pragma once

#include "support/Driver.h"

namespace mirrowen::test {

class Tour {
public:
    // Define one at file scope:  const Tour::Leg kLeg("quests", [](Tour& tour, Driver& game) { ... });
    class Leg {
    public:
        using Walk = void (*)(Tour&, Driver&);

        Leg(std::string name, Walk walk);
    };

    static std::vector<std::string> legNames();

    // With no folder the pictures are checked but not written.
    Tour(Driver& driver, std::filesystem::path folder) : driver_(driver), folder_(std::move(folder)) {}

    void walk(const std::string& leg);
    void walkAll();

    // Writes <name>.png: the class's name, and after a dash the state if it has several. Throws if a text overflows.
    void look(std::string_view name);

private:
    Driver& driver_;
    std::filesystem::path folder_;
};

} // namespace mirrowen::test
