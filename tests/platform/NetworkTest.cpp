#include "platform/net/Network.h"

#include <cstdlib>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

// With its defaults this is a working wire; a false argument takes away one condition at a time.
NetworkInterface ethernet(bool isUp = true, bool hasAddress = true) {
    return {.name = "eth0", .isUp = isUp, .hasAddress = hasAddress};
}

const NetworkInterface loopback{.name = "lo", .isUp = true, .isLoopback = true, .hasAddress = true};

TEST(Network, OnlyAnInterfaceBesidesLoopbackThatIsUpWithAnAddressAndADefaultRouteIsANetwork) {
    // The rows after "a wire" each break one condition of it: up, address, a route at all, and a
    // route through an interface that is present.
    const struct {
        const char* machine;
        NetworkView view;
        bool hasNetwork;
    } cases[] = {
        {"loopback alone", {{loopback}, {}}, false},
        {"loopback with the default route", {{loopback}, {"lo"}}, false},
        {"a wire", {{loopback, ethernet()}, {"eth0"}}, true},
        {"a wire that is down", {{loopback, ethernet(false)}, {"eth0"}}, false},
        {"a wire without an address", {{loopback, ethernet(true, false)}, {"eth0"}}, false},
        {"a wire without a route out", {{loopback, ethernet()}, {}}, false},
        {"a route out through an interface that is gone", {{loopback, ethernet()}, {"wlan0"}}, false},
    };
    for (const auto& [machine, view, hasNetwork] : cases)
        EXPECT_EQ(view.hasNetwork(), hasNetwork) << machine;
}

TEST(Network, TheDefaultRoutesAreReadFromTheKernelsTables) {
    // A default route has both destination and mask zero. The first row is a subnet, wlan0 lacks
    // the up bit in its flags 0002, and tun0 has a mask that is not zero, so it covers half the
    // addresses only. That leaves the second eth0 row.
    const char* ipv4 = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                       "eth0\t0009090A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                       "eth0\t00000000\t0209090A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                       "wlan0\t00000000\t0209090A\t0002\t0\t0\t600\t00000000\t0\t0\t0\n"
                       "tun0\t00000000\t00000000\t0001\t0\t0\t0\t00000080\t0\t0\t0\n";
    EXPECT_EQ(defaultRoutesIn(ipv4, false), std::vector<std::string>{"eth0"}) << "wlan0's is not up";

    const std::string zeros(32, '0');
    // Here the prefix length beside the destination has to be zero, which rules out eth0 with its
    // hexadecimal 40. The lo row passes that, but its flags contain the reject bit 0200, so wlan0
    // alone is left.
    const std::string ipv6 =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n" + zeros + " 00 " +
        zeros + " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00450003    wlan0\n" +
        "fd000000000000000000000000000000 40 " + zeros + " 00 " + zeros + " 00000100 00000001 00000000 00000001 eth0\n";
    EXPECT_EQ(defaultRoutesIn(ipv6, true), std::vector<std::string>{"wlan0"}) << "lo's turns traffic away";

    EXPECT_TRUE(defaultRoutesIn("", false).empty());
    EXPECT_TRUE(defaultRoutesIn("eth0 00000000\n", false).empty()) << "a line cut short";
}

TEST(Network, TheMachineIsLookedAtOnceASecondAtMost) {
    Network network(false);
    int looks = 0;
    NetworkView shown = NetworkView::connected();
    network.setLook([&] {
        ++looks;
        return shown;
    });
    EXPECT_TRUE(network.hasNetwork());
    shown = NetworkView::loopbackOnly();
    // Half a second is too soon for a new look, so the old answer stands although the machine has
    // changed. The next step brings the total to 1.1 seconds and the second look.
    network.update(0.5F);
    EXPECT_TRUE(network.hasNetwork());
    EXPECT_EQ(looks, 1);

    network.update(0.6F);
    EXPECT_FALSE(network.hasNetwork());
    EXPECT_EQ(looks, 2);
}

TEST(Network, AMadeUpDeviceHasANetwork) {
    EXPECT_TRUE(Network(false).hasNetwork());
}

/// What the machine shows in a network namespace of its own, which starts with loopback alone, as it gains an
/// interface with an address and then a route out through it. The exit code says how far it went.
int lookFromANamespaceOfItsOwn() {
    // The code 77 means that the attempt could not be made, and the parent skips on it; 1 to 3
    // name the step that was judged wrongly.
    if (::unshare(CLONE_NEWNET) != 0) return 77;
    const auto run = [](const char* command) { return std::system(command) == 0; };
    if (!run("ip link set lo up")) return 77;
    if (NetworkView::ofMachine().hasNetwork()) return 1;

    // A veth pair is two linked interfaces, and both ends are brought up because one end has no
    // carrier while the other is down. There is an address now but no default route, so the answer
    // must still be no.
    if (!run("ip link add inside type veth peer name outside && ip addr add 10.9.9.1/24 dev inside && "
             "ip link set inside up && ip link set outside up"))
        return 77;
    if (NetworkView::ofMachine().hasNetwork()) return 2;

    if (!run("ip route add default via 10.9.9.2 dev inside")) return 77;
    if (!NetworkView::ofMachine().hasNetwork()) return 3;
    return 0;
}

TEST(Network, TheRealMachineIsSeenAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "a network namespace of its own needs root";
    // unshare changes the process that calls it, so a child does it and the test process keeps its
    // own network. The interfaces go away with the child's namespace.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Leaves at once, without the exit handlers and static destructors that belong to the parent's
    // test run.
    if (child == 0) std::_Exit(lookFromANamespaceOfItsOwn());

    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this machine gives no network namespace with interfaces";
    EXPECT_NE(WEXITSTATUS(status), 1) << "loopback alone was taken for a network";
    EXPECT_NE(WEXITSTATUS(status), 2) << "an interface without a route out was taken for a network";
    EXPECT_NE(WEXITSTATUS(status), 3) << "an interface with a route out was not taken for a network";
}

} // namespace
} // namespace platform
