#include "platform/Owner.h"

namespace mirrowen {

Owner::~Owner()
{
    expire();
}

void Owner::releaseOwned()
{
    if (life_)
        ++life_->generation;
}

void Owner::expire()
{
    if (life_)
        life_->owner = nullptr;
}

const std::shared_ptr<Owner::Life>& Owner::life() const
{
    // Most display nodes never own anything, so the record is made on first use.
    if (!life_)
        life_ = std::make_shared<Life>(Life{this});
    return life_;
}

} // namespace mirrowen
