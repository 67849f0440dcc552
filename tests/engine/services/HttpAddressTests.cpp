#include <gtest/gtest.h>

#include <string>

#include "engine/services/HttpAddress.h"

namespace halvorn {
namespace {

struct GoodAddress {
    const char* Url;
    const char* Host;
    int Port;
    const char* Target;
};

const GoodAddress GOOD[] = {
    {"http://collector.example", "collector.example", 80, "/"},
    {"HTTP://collector.example:8080/in?batch=1#top", "collector.example", 8080, "/in?batch=1"},
    {"http://[::1]:9000/events", "::1", 9000, "/events"},
    {"http://127.0.0.1?x=1", "127.0.0.1", 80, "/?x=1"},
};

TEST(HttpAddress, TakesAnAddressApart) {
    for (const GoodAddress& good : GOOD) {
        Result<HttpAddress> address = HttpAddress::Parse(good.Url);
        ASSERT_TRUE(address) << good.Url << ": " << address.error();
        EXPECT_FALSE(address.value().Secure) << good.Url;
        EXPECT_EQ(address.value().Host, good.Host) << good.Url;
        EXPECT_EQ(address.value().Port, good.Port) << good.Url;
        EXPECT_EQ(address.value().Target, good.Target) << good.Url;
    }
}

struct BadAddress {
    const char* Url;
    const char* Reason;
};

const BadAddress BAD[] = {
    {"collector.example/in", "must start with http:// or https://"},
    {"http://", "no host"},
    {"http://:8080/in", "no host"},
    {"http://collector.example:0/", "port '0'"},
    {"http://collector.example:65536/", "port '65536'"},
    {"http://collector.example:80x/", "port '80x'"},
    {"http://user:pass@collector.example/", "user name or password"},
    {"http://collector.example/a b", "position 26"},
    {"http://[::1/in", "unclosed '['"},
    {"http://[::1]x/in", "after its host's ']'"},
};

TEST(HttpAddress, SaysWhatIsWrongWithABadOne) {
    for (const BadAddress& bad : BAD) {
        Result<HttpAddress> address = HttpAddress::Parse(bad.Url);
        ASSERT_FALSE(address) << bad.Url;
        EXPECT_NE(address.error().find(bad.Reason), std::string::npos) << bad.Url << ": " << address.error();
    }
}

TEST(HttpAddress, PrintsWithoutQueryOrCredentials) {
    EXPECT_EQ(HttpAddress::Printable("http://collector.example:81/in?key=s3cret#x"),
              "http://collector.example:81/in");
    EXPECT_EQ(HttpAddress::Printable("https://user:pw@collector.example/in"), "https://collector.example/in");
}

}  // namespace
}  // namespace halvorn
