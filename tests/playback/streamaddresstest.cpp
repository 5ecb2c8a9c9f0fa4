#include "playback/streamaddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vello {
namespace {

TEST(StreamAddressTest, AcceptsWebAddressesInTheirEncodedFormAndRefusesTheRest)
{
    struct Case {
        std::string_view address;
        std::optional<std::string> encoded;
    };
    std::vector<Case> cases {
        // Non-ASCII text: the host in its ASCII form, everything else percent-encoded.
        {"http://radio.köln.de/ström.mp3", "http://radio.xn--kln-sna.de/str%C3%B6m.mp3"},
        {"http://RADIO.KÖLN.DE:8000/", "http://radio.xn--kln-sna.de:8000/"},
        {"https://jü:pä@radio.example/?q=東京#ä", "https://j%C3%BC:p%C3%A4@radio.example/?q=%E6%9D%B1%E4%BA%AC#%C3%A4"},
        {"http://radio.example/\xf0\x9f\x8e\xb5", "http://radio.example/%F0%9F%8E%B5"},
        {"http://radio.example/\xdf\xbf", "http://radio.example/%DF%BF"},
    };
    for (const std::string_view same : {"http://radio.example/live", "HTTPS://RADIO.EXAMPLE",
             "hTtP://radio.example:8000/stream.mp3?type=http&nocache=1#x", "http://user:secret@radio.example/",
             "http://[::1]:8000/live", "https://radio.example/caf%C3%A9", "http://127.0.0.1:65535/"}) {
        cases.push_back({same, std::string(same)});
    }
    // Other schemes, text that does not parse, malformed or control characters.
    for (const std::string_view refused :
        {"", "file:///etc/passwd", "File://localhost/etc/passwd", "ftp://radio.example/", "httpx://radio.example/",
            "http:radio.example", "http:/radio.example", "http://", "http://:8000/", "http://radio.example:80a/",
            "http://radio.example:123456/", "http://radio.example:70000/", "http://[::1/", "http://[::g]/",
            "http://[::1]x/", "http://radio example/", "http://radio.example/a b", "http://radio.example/\n",
            "http://radio.example/%zz", "http://radio.example/%4", "http://radio.example/{x}", "//radio.example/live",
            "radio.example/live", "http://radio.example/caf\xc3", "http://radio.example/\xc0\xaf",
            "http://radio.example/\xc2\x85", "http://radio.example/\xed\xa0\x80", "http://ra dio.köln.de/",
            "http://köln\xe2\x80\x8d.de/", "http://k\xc3/", "file://köln.de/etc/passwd"}) {
        cases.push_back({refused, std::nullopt});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(encodedStreamAddress(c.address), c.encoded);
        EXPECT_EQ(isPlayableStreamAddress(c.address), c.encoded.has_value());
    }
}

} // namespace
} // namespace Vello
