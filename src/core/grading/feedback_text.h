#pragma once

#include "model/network.h"
#include "sim/web_request.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::grading {

// Titles of the help articles a student is sent to.
namespace articles {
inline constexpr std::string_view kPingMessages = "Ping-meldingen";
inline constexpr std::string_view kBrowserMessages = "Webbrowser-meldingen";
inline constexpr std::string_view kDhcpServer = "DHCP-server";
inline constexpr std::string_view kDnsServer = "DNS-server";
inline constexpr std::string_view kVlans = "VLAN's";
inline constexpr std::string_view kFirewall = "Firewall";
inline constexpr std::string_view kStatusColours = "Statuskleuren";
inline constexpr std::string_view kPlacingDevices = "Apparaten plaatsen en verplaatsen";
} // namespace articles

// The article about a type of device ("PC", "Switch", "Servers en rollen", ...).
std::string_view deviceTypeArticle(model::DeviceType type);

// The text in double quotes, as messages and keys are cited.
std::string inQuotes(std::string_view text);

// One sentence for a failed rule: its description, what happened and where to read more.
std::string feedbackSentence(std::string_view description, std::string_view happened,
                             const std::vector<std::string_view>& articles);

// What happened, in the words of the program's own messages.
namespace happened {
std::string deviceMissing(std::string_view name);
std::string targetWithoutAddress(std::string_view device);
std::string pingFailed(std::string_view message);
std::string pingAnswered();
std::string pingOtherReason(std::string_view message, std::string_view reason);
std::string pageFailed(std::string_view message);
std::string pageOpened(sim::PageStatus status, std::string_view text);
std::string pageOtherReason(std::string_view message, std::string_view reason);
std::string pageOtherKind(sim::PageStatus status, std::string_view text, std::string_view wanted);
std::string nameNotFound(std::string_view name, std::string_view source);
std::string nameFound(std::string_view name, std::string_view address);
// `found` is the label of the device at `address`, empty when no device has it.
std::string nameLeadsElsewhere(std::string_view name, std::string_view address,
                               std::string_view found, std::string_view wanted);
std::string noAddressMode(std::string_view device);
std::string otherAddressMode(std::string_view device, bool dhcp);
std::string noDnsRecord(std::string_view name);
std::string recordLeadsElsewhere(std::string_view name, std::string_view address,
                                 std::string_view found, std::string_view wanted);
std::string noVlanSwitch(std::string_view device);
std::string noSuchPort(std::string_view device, std::int64_t port);
std::string trunkPort(std::string_view device, std::string_view port, std::int64_t vlan);
std::string otherVlan(std::string_view device, std::string_view port, std::int64_t vlan,
                      std::int64_t wanted);
std::string noFirewall(std::string_view device);
// `traffic` is "TCP poort 80" or "ICMP"; `off` when the firewall is off, `byRule` when one of its
// rules decided rather than the refusal when none matches.
std::string otherFirewallDecision(std::string_view device, std::string_view traffic, bool allowed,
                                  bool off, bool byRule);
std::string titleLacks(std::string_view title, std::string_view part);
// `rows` are the names of the rows the IP table marks.
std::string conflictCount(std::int64_t found, std::int64_t wanted,
                          const std::vector<std::string>& rows);
std::string noDhcpAddress(std::string_view device, std::string_view status);
} // namespace happened

// How a page is named in a sentence: the page shown, with its title or device
// ("de webinterface van switch Switch-1"), or the state a rule asks for by its key alone
// ("de webinterface van een switch").
std::string pageDescription(sim::PageStatus status, std::string_view text);
std::string pageDescription(std::string_view key);

} // namespace zyp::grading
