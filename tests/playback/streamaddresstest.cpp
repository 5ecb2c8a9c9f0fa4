#include "playback/streamaddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace Vello {
namespace {

TEST(StreamAddressTest, AcceptsWebAddressesInTheirEncodedFormAndRefusesTheRest)
{
    struct Case {
        std::string_view address;
        std::optional<std::string> encoded;
    };
    const std::string same = "=";
    const Case cases[] = {
        {"http://radio.example/live", same},
        {"HTTPS://RADIO.EXAMPLE", same},
        {"hTtP://radio.example:8000/stream.mp3?type=http&nocache=1#x", same},
        {"http://user:secret@radio.example/", same},
        {"http://[::1]:8000/live", same},
        {"https://radio.example/caf%C3%A9", same},
        {"http://127.0.0.1:65535/", same},
        // Non-ASCII text: the host in its ASCII form, everything else percent-encoded.
        {"http://radio.köln.de/ström.mp3", "http://radio.xn--kln-sna.de/str%C3%B6m.mp3"},
        {"http://RADIO.KÖLN.DE:8000/", "http://radio.xn--kln-sna.de:8000/"},
        {"https://jü:pä@radio.example/?q=東京#ä", "https://j%C3%BC:p%C3%A4@radio.example/?q=%E6%9D%B1%E4%BA%AC#%C3%A4"},
        {"http://radio.example/\xf0\x9f\x8e\xb5", "http://radio.example/%F0%9F%8E%B5"},
        {"http://radio.example/\xdf\xbf", "http://radio.example/%DF%BF"},
        // Refused: other schemes, text that does not parse, malformed or control characters.
        {"", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"File://localhost/etc/passwd", std::nullopt},
        {"ftp://radio.example/", std::nullopt},
        {"httpx://radio.example/", std::nullopt},
        {"http:radio.example", std::nullopt},
        {"http:/radio.example", std::nullopt},
        {"http://", std::nullopt},
        {"http://:8000/", std::nullopt},
        {"http://radio.example:80a/", std::nullopt},
        {"http://radio.example:123456/", std::nullopt},
        {"http://radio.example:70000/", std::nullopt},
        {"http://[::1/", std::nullopt},
        {"http://[::g]/", std::nullopt},
        {"http://[::1]x/", std::nullopt},
        {"http://radio example/", std::nullopt},
        {"http://radio.example/a b", std::nullopt},
        {"http://radio.example/\n", std::nullopt},
        {"http://radio.example/%zz", std::nullopt},
        {"http://radio.example/%4", std::nullopt},
        {"http://radio.example/{x}", std::nullopt},
        {"//radio.example/live", std::nullopt},
        {"radio.example/live", std::nullopt},
        {"http://radio.example/caf\xc3", std::nullopt},
        {"http://radio.example/\xc0\xaf", std::nullopt},
        {"http://radio.example/\xc2\x85", std::nullopt},
        {"http://radio.example/\xed\xa0\x80", std::nullopt},
        {"http://ra dio.köln.de/", std::nullopt},
        {"http://köln\xe2\x80\x8d.de/", std::nullopt},
        {"http://k\xc3/", std::nullopt},
        {"file://köln.de/etc/passwd", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<std::string> expected
            = c.encoded == same ? std::optional<std::string>(std::string(c.address)) : c.encoded;
        EXPECT_EQ(encodedStreamAddress(c.address), expected);
        EXPECT_EQ(isPlayableStreamAddress(c.address), expected.has_value());
    }
}

} // namespace
} // namespace Vello
