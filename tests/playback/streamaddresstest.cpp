#include "playback/streamaddress.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Vello {
namespace {

TEST(StreamAddressTest, AcceptsHttpAndHttpsInAnyCase)
{
    for (std::string_view address : {
             "http://radio.example/live",
             "HTTPS://RADIO.EXAMPLE",
             "hTtP://radio.example:8000/stream.mp3?type=http&nocache=1#x",
             "http://user:secret@radio.example/",
             "http://[::1]:8000/live",
             "https://radio.example/caf%C3%A9",
             "http://127.0.0.1:65535/",
         }) {
        EXPECT_TRUE(isPlayableStreamAddress(address)) << address;
    }
}

TEST(StreamAddressTest, RefusesOtherSchemesAndTextThatDoesNotParse)
{
    for (std::string_view address : {
             "",
             "file:///etc/passwd",
             "File://localhost/etc/passwd",
             "ftp://radio.example/",
             "httpx://radio.example/",
             "http:radio.example",
             "http:/radio.example",
             "http://",
             "http://:8000/",
             "http://radio.example:80a/",
             "http://radio.example:123456/",
             "http://radio.example:70000/",
             "http://[::1/",
             "http://radio example/",
             "http://radio.example/a b",
             "http://radio.example/\n",
             "http://radio.example/%zz",
             "http://radio.example/%4",
             "http://radio.example/{x}",
             "http://radio.example/caf\xc3\xa9",
             "//radio.example/live",
             "radio.example/live",
         }) {
        EXPECT_FALSE(isPlayableStreamAddress(address)) << address;
    }
}

} // namespace
} // namespace Vello
