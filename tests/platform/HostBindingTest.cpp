/*
 * Checks that bindings held as members of an owner call their setters in declaration order when
 * the owner is built and again, with null, in reverse order when it is destroyed, after which the
 * slots yield hosts whose Say is empty. Every setter appends to one shared log, so a single vector
 * comparison checks both the order and the on or off state of each call.
 */
#include "platform/HostBinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/InstalledHost.h"

namespace {

struct Greeting {
  virtual ~Greeting() = default;
  // The empty answer lets the test tell this base behaviour apart from Hello.
  virtual std::string Say() { return ""; }
};
struct Hello : Greeting {
  std::string Say() override { return "hello"; }
};
struct Signature {
  virtual ~Signature() = default;
};

InstalledHost<Greeting> greeting;
InstalledHost<Greeting> farewell;
std::vector<std::string> log;

void SetGreeting(Greeting* host) {
  greeting.Install(host);
  log.push_back(host ? "greeting on" : "greeting off");
}
void SetFarewell(Greeting* host) {
  farewell.Install(host);
  log.push_back(host ? "farewell on" : "farewell off");
}
void SetBoth(Greeting* host, Signature* signature) {
  // A binding that passed only one of its two pointers as null would log "half" and fail the
  // comparison.
  log.push_back(host && signature ? "both on" : !host && !signature ? "both off" : "half");
}

// An owner as the program's windows are: its hosts, then the bindings that install them.
struct Owner {
  // Hosts come before the bindings so they are built first and destroyed last, and the bindings
  // are destroyed in reverse order.
  Hello hello, bye;
  Signature signature;
  HostBinding<Greeting> greetingBinding{SetGreeting, hello};
  HostBinding<Greeting> farewellBinding{[](Greeting* host) { SetFarewell(host); }, bye};
  HostBinding<Greeting, Signature> bothBinding{SetBoth, hello, signature};
};

TEST(HostBindingTest, InstallsInOrderAndPutsTheNoOpHostsBackInReverse) {
  log.clear();
  auto owner = std::make_unique<Owner>();
  EXPECT_EQ(greeting.Get().Say(), "hello");
  EXPECT_EQ(&farewell.Get(), &owner->bye);
  EXPECT_EQ(log, (std::vector<std::string>{"greeting on", "farewell on", "both on"}));

  owner.reset();
  EXPECT_EQ(greeting.Get().Say(), "");
  EXPECT_EQ(farewell.Get().Say(), "");
  EXPECT_EQ(log, (std::vector<std::string>{"greeting on", "farewell on", "both on", "both off", "farewell off",
                                           "greeting off"}));
}

}  // namespace
