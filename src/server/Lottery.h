// The server's games of chance, on the odds of Tuning.h. What they make has no owner or id yet.
#pragma once

#include "server/Tuning.h"
#include "server/store/Records.h"

namespace mirrowen {
class Random;
}

namespace mirrowen::server {

int roll(Random& random, tuning::Range range);

Animal drawAnimal(Random& random, DrawTier tier);
Item drawItem(Random& random, DrawTier tier);

Item itemOfGrade(Random& random, int grade);

} // namespace mirrowen::server
