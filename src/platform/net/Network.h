#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One network interface, as the machine lists it.
struct NetworkInterface {
    std::string name;
    /// Switched on, and with a link.
    bool isUp = false;
    bool isLoopback = false;
    /// An address of either family.
    bool hasAddress = false;
};

/// What the machine says of its network: its interfaces, and the names of those that carry a default route.
struct NetworkView {
    std::vector<NetworkInterface> interfaces;
    std::vector<std::string> defaultRoutes;

    /// An interface besides loopback is up, has an address and carries a default route.
    bool hasNetwork() const;

    /// As the machine shows it now.
    static NetworkView ofMachine();
    /// A machine with a network, which a made-up device is, and one with loopback alone.
    static NetworkView connected();
    static NetworkView loopbackOnly();
};

/// The interfaces that carry a default route in a routing table as the kernel writes it in /proc/net/route, or in
/// /proc/net/ipv6_route if `isIpv6`. Routes that are not up, or that turn traffic away, carry none.
std::vector<std::string> defaultRoutesIn(std::string_view table, bool isIpv6);

/// Whether the machine has a network. Asking is cheap: the machine is looked at again once a second at most. Nothing
/// here stops a request; one to the game's own server on this machine goes through either way.
class Network {
public:
    using Look = std::function<NetworkView()>;

    /// Attached, it looks at the machine; otherwise the made-up device has a network.
    explicit Network(bool attached);

    bool hasNetwork();
    void update(float realSeconds);

    /// For tests: how the machine is seen from now on.
    void setLook(Look newLook);
    void setView(NetworkView view);

private:
    Look look;
    bool seen = false;
    bool online = false;
    float secondsSinceLook = 0;
};

Network& network();

} // namespace platform
