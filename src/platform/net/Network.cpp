/*
 * Decides whether the machine is online by joining two sources: the interfaces from getifaddrs()
 * and the default routes in the kernel's two routing tables. ofMachine() gathers both into a view,
 * and NetworkView::hasNetwork() looks for one interface that meets every condition. Network keeps
 * the last verdict and takes a new view through `look` once that verdict is a second old. Its age
 * grows only through update(), so without those calls a verdict stands until setLook() drops it.
 */
#include "platform/net/Network.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr float secondsBetweenLooks = 1;
// The kernel's flags of a route.
constexpr unsigned routeIsUp = 0x0001;
constexpr unsigned routeRejects = 0x0200;

// Text that does not start with a hex digit gives 0, which carriesTraffic() reads as a route that
// is not up.
unsigned hexNumber(std::string_view text) {
    unsigned number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return number;
}

bool isAllZeros(std::string_view hex) {
    return !hex.empty() && std::ranges::all_of(hex, [](char digit) { return digit == '0'; });
}

/// The words of one line of a routing table, and whether its route leads anywhere.
struct Route {
    std::vector<std::string> fields;

    // Flags 0003 pass, with the up bit set and the reject bit clear; 0201 has both bits and fails.
    bool carriesTraffic(std::size_t flagsField) const {
        const unsigned flags = hexNumber(fields.at(flagsField));
        return (flags & routeIsUp) != 0 && (flags & routeRejects) == 0;
    }
};

// Lines with fewer than `fieldCount` words are dropped, so the caller may index fields below that
// count unchecked.
std::vector<Route> routesOf(std::string_view table, std::size_t fieldCount) {
    std::vector<Route> routes;
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Route route;
        for (std::string word; words >> word;)
            route.fields.push_back(std::move(word));
        if (route.fields.size() >= fieldCount) routes.push_back(std::move(route));
    }
    return routes;
}

// A file that cannot be opened gives empty text, and so no routes.
std::string fileText(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The reference holds only until the next call, which may grow the vector and move its elements.
NetworkInterface& entryFor(std::vector<NetworkInterface>& interfaces, std::string_view name) {
    const auto known = std::ranges::find(interfaces, name, &NetworkInterface::name);
    if (known != interfaces.end()) return *known;
    return interfaces.emplace_back(NetworkInterface{.name = std::string(name)});
}

} // namespace

bool NetworkView::hasNetwork() const {
    // One interface must meet all conditions: an address on eth0 and a default route on wlan0 do
    // not add up to a network.
    return std::ranges::any_of(interfaces, [this](const NetworkInterface& each) {
        return each.isUp && !each.isLoopback && each.hasAddress &&
               std::ranges::find(defaultRoutes, each.name) != defaultRoutes.end();
    });
}

NetworkView NetworkView::ofMachine() {
    NetworkView view;
    ifaddrs* listed = nullptr;
    if (::getifaddrs(&listed) == 0) {
        const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(listed, ::freeifaddrs);
        // The list holds an entry for each address of an interface, and one for its link.
        for (const ifaddrs* entry = listed; entry; entry = entry->ifa_next) {
            NetworkInterface& interface = entryFor(view.interfaces, entry->ifa_name);
            interface.isUp = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
            interface.isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
            // An entry may come without an address. `hasAddress` is only ever raised here, so a
            // link entry that follows an address entry does not clear it.
            const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
            if (family == AF_INET || family == AF_INET6) interface.hasAddress = true;
        }
    }
    view.defaultRoutes = defaultRoutesIn(fileText("/proc/net/route"), false);
    std::ranges::move(defaultRoutesIn(fileText("/proc/net/ipv6_route"), true), std::back_inserter(view.defaultRoutes));
    return view;
}

NetworkView NetworkView::connected() {
    return {.interfaces = {{.name = "lo", .isUp = true, .isLoopback = true, .hasAddress = true},
                           {.name = "eth0", .isUp = true, .hasAddress = true}},
            .defaultRoutes = {"eth0"}};
}

NetworkView NetworkView::loopbackOnly() {
    return {.interfaces = {{.name = "lo", .isUp = true, .isLoopback = true, .hasAddress = true}}};
}

std::vector<std::string> defaultRoutesIn(std::string_view table, bool isIpv6) {
    // IPv4: Iface Destination Gateway Flags RefCnt Use Metric Mask ..., under a line of headings.
    // IPv6: destination, its prefix length, source, its length, next hop, metric, use, reference count, flags, device.
    const std::size_t fieldCount = isIpv6 ? 10 : 8;
    const std::size_t flagsField = isIpv6 ? 8 : 3;
    std::vector<std::string> names;
    for (const Route& route : routesOf(table, fieldCount)) {
        const std::vector<std::string>& fields = route.fields;
        const bool isDefault =
            isIpv6 ? isAllZeros(fields[0]) && isAllZeros(fields[1]) : isAllZeros(fields[1]) && isAllZeros(fields[7]);
        if (isDefault && route.carriesTraffic(flagsField)) names.push_back(isIpv6 ? fields[9] : fields[0]);
    }
    return names;
}

Network::Network(bool attached) {
    if (attached)
        look = &NetworkView::ofMachine;
    else
        look = &NetworkView::connected;
}

bool Network::hasNetwork() {
    if (!seen || secondsSinceLook >= secondsBetweenLooks) {
        online = look().hasNetwork();
        seen = true;
        secondsSinceLook = 0;
    }
    return online;
}

void Network::update(float realSeconds) {
    secondsSinceLook += realSeconds;
}

void Network::setLook(Look newLook) {
    look = std::move(newLook);
    // Drops the kept verdict, so the next hasNetwork() asks the new source at once.
    seen = false;
}

void Network::setView(NetworkView view) {
    setLook([view = std::move(view)] { return view; });
}

} // namespace platform
