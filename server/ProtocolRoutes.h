// The device's requests over HTTP: one route per request of the protocol at its exact path. A
// request that lacks one of its keys is answered HTTP 400 naming the key; any other path is 404.
#pragma once

namespace httplib {
class Server;
}

namespace morvane_server {

class ProtocolService;

// Mounts every route of the protocol on the server, answering through the service.
void MountProtocolRoutes(httplib::Server& http, ProtocolService& service);

}  // namespace morvane_server
