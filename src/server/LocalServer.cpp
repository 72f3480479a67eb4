/*
 * Owns a service and the HTTP front that calls it; the front is declared second, so it is made
 * after the service and gone before it.
 */
#include "server/LocalServer.h"

#include "server/HttpFront.h"
#include "server/Service.h"

namespace mirrowen::server {

LocalServer::LocalServer(const Options& options, const Clock& clock, std::uint64_t seed)
    : service_(std::make_unique<Service>(options.dataFolder, options.config, clock, seed)),
      front_(std::make_unique<HttpFront>(*service_, options.host, options.port))
{
}

LocalServer::~LocalServer() = default;

int LocalServer::port() const
{
    return front_->port();
}

std::string LocalServer::url() const
{
    return front_->url();
}

} // namespace mirrowen::server
