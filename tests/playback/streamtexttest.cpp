// What a station sends as text: its stream address, its playlists and its song titles.
#include "playback/playlist.h"
#include "playback/streamaddress.h"
#include "playback/streamtitle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
        {"http://radio.example/\xc2\xa9", "http://radio.example/%C2%A9"},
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
            "http://radio.example/%zz", "http://radio.example/%4", "http://radio.example/%4g",
            "http://radio.example/{x}", "//radio.example/live", "radio.example/live", "http://radio.example/caf\xc3",
            "http://radio.example/\xc0\xaf", "http://radio.example/\xc2\x85", "http://radio.example/\xed\xa0\x80",
            "http://ra dio.köln.de/", "http://köln\xe2\x80\x8d.de/", "http://k\xc3/", "file://köln.de/etc/passwd"}) {
        cases.push_back({refused, std::nullopt});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(encodedStreamAddress(c.address), c.encoded);
        EXPECT_EQ(isPlayableStreamAddress(c.address), c.encoded.has_value());
    }
    // A station's homepage opens under the same rule, trimmed first, without credentials, which
    // would go to the site or make a link look like another site's.
    for (const auto homepage : {" https://radio.example/a\n", "https://user:secret@radio.example/a",
             "https://trusted.example@radio.example/a", "https://@radio.example/a"}) {
        EXPECT_EQ(homepageAddress(homepage), "https://radio.example/a") << homepage;
    }
    for (const auto refused : {std::optional<std::string_view>("javascript:alert(1)"), {"   "}, {std::nullopt}}) {
        EXPECT_EQ(homepageAddress(refused), std::nullopt) << refused.value_or("<absent>");
    }
}

using Entries = std::vector<std::string>;

TEST(PlaylistTest, ReadsRealisticAndHostilePlaylists)
{
    const std::string base = "http://radio.example/lists/station.pls?id=7";
    struct Case {
        const char* name;
        std::string body;
        std::string contentType;
        PlaylistFormat format;
        Entries entries;
    };
    std::string many = "#EXTM3U\n";
    Entries first;
    for (std::size_t i = 1; i <= 10000; ++i) {
        many += std::to_string(i) + "\n";
        if (i <= playlistMaxEntries) {
            first.push_back("http://radio.example/lists/" + std::to_string(i));
        }
    }
    const std::vector<Case> cases {
        {"pls with BOM, CRLF and numbering out of order",
            "\xEF\xBB\xBF[Playlist]\r\nNumberOfEntries=2\r\nFile2=http://b.example/2\r\nTitle1=One\r\n"
            "file1 = http://a.example/1 \r\nLength1=-1\r\nVersion=2\r\n",
            "", PlaylistFormat::Pls, {"http://a.example/1", "http://b.example/2"}},
        {"pls that lies about its count",
            "[playlist]\nNumberOfEntries=99999\nFile=http://x.example/\nFile1=http://a.example/\n", "",
            PlaylistFormat::Pls, {"http://a.example/"}},
        {"extended m3u with relative entries",
            "#EXTM3U\n#EXTINF:-1,Station\nlive.mp3\n#EXTINF:-1,Backup\n../backup/live.aac\n/root.ogg\n"
            "//cdn.example/x\n?sid=2\nsub/.\nsub/\n../\n",
            "", PlaylistFormat::M3u,
            {"http://radio.example/lists/live.mp3", "http://radio.example/backup/live.aac",
                "http://radio.example/root.ogg", "http://cdn.example/x", "http://radio.example/lists/station.pls?sid=2",
                "http://radio.example/lists/sub/", "http://radio.example/"}},
        {"bare address list", "\n  # comment\nhttps://a.example/live\nhttps://a.example/live\n", "",
            PlaylistFormat::M3u, {"https://a.example/live"}},
        {"HLS", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\nchunk.ts\n", "", PlaylistFormat::Hls,
            {"http://radio.example/lists/chunk.ts"}},
        {"asx in mixed case with entities",
            "<ASX Version=\"3.0\"><Entry><Ref HREF='http://a.example/live?x=1&amp;y=2'/></Entry>"
            "<entry><REF href = \"mms://a.example/old\" /></entry></ASX>",
            "", PlaylistFormat::Asx, {"http://a.example/live?x=1&y=2"}},
        {"xspf",
            "<?xml version=\"1.0\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList>"
            "<track><location>http://a.example/live</location></track></trackList></playlist>",
            "", PlaylistFormat::Xspf, {"http://a.example/live"}},
        {"pls by content type only", "File1=http://a.example/\n", "audio/x-scpls; charset=utf-8", PlaylistFormat::Pls,
            {"http://a.example/"}},
        {"unsafe entries dropped",
            "#EXTM3U\nfile:///etc/passwd\ndata:audio/mp3;base64,AAAA\nhttp://user:secret@a.example/\n"
            "javascript:alert(1)\nhttp://bad host/\nhttps://ok.example/\n",
            "", PlaylistFormat::M3u, {"https://ok.example/"}},
        {"10,000 entries keep the first few", many, "", PlaylistFormat::M3u, first},
        {"audio", std::string("ID3\x03\0\0\0", 7) + "binary", "audio/mpeg", PlaylistFormat::NotAPlaylist, {}},
        {"html error page", "<html><body>Not here</body></html>", "text/html", PlaylistFormat::NotAPlaylist, {}},
        {"endless body cut at the cap", std::string(playlistMaxBytes, 'x'), "", PlaylistFormat::NotAPlaylist, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaylistFormat format = detectPlaylistFormat(c.body, c.contentType);
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(playlistEntries(c.body, format, base), c.entries);
    }
}

TEST(PlaylistTest, OnlyAddressesNamedLikePlaylistsAreDownloadedFirst)
{
    for (const std::string address : {"http://a.example/x.pls", "http://a.example/X.M3U?sid=1",
             "https://a.example/a.m3u8", "http://a.example/listen.asx#top", "http://a.example/l.xspf",
             "-http://a.example/live.mp3", "-http://a.example/live", "-http://a.pls/", "-http://a.example.pls",
             "-http://a.example/get?file=x.pls", "-http://a.example:8000/;"}) {
        // A leading '-' marks an address that is opened as it is.
        EXPECT_EQ(mightBePlaylistAddress(address.substr(address[0] == '-' ? 1 : 0)), address[0] != '-') << address;
    }
}

TEST(StreamTitleTest, TitlesAreMadePlainAndShortAndPlaceholdersNameNoSong)
{
    // The title and the artist the stream's tags give, and the song shown for "Radio Zürich".
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases {
        {"UTF-8 kept", "  Sigur Rós – Hoppípolla  ", "", "Sigur Rós – Hoppípolla"},
        {"Windows-1252", "Beyonc\xE9 \x96 D\xE9j\xE0 Vu \x80", "", "Beyoncé – Déjà Vu €"},
        {"Windows-1252 read as Latin-1 on the way", "It\xC2\x92s", "", "It’s"},
        {"bytes Windows-1252 leaves undefined", "Caf\xE9 \x81\x90Mix", "", "Café Mix"},
        {"the same read as Latin-1 on the way", "Caf\xC3\xA9 \xC2\x81\xC2\x90Mix", "", "Café Mix"},
        {"control characters", "A\x01\x1B[31mB\tC\r\nD\x7F", "", "A[31mB C D"},
        {"invisible marks and spaces", "abc\u202Ed\u200Bef\u2028g\u2066h", "", "abcdef gh"},
        {"every length of UTF-8, and a wide space", "\u07FF\uFFE5\U0001F3B5\u2000!", "", "\u07FF\uFFE5\U0001F3B5 !"},
        {"byte order mark", "\xEF\xBB\xBFSong", "", "Song"},
        {"markup stays text", "<b>Live</b> &amp; <a href=x>", "", "<b>Live</b> &amp; <a href=x>"},
        {"blank", " \t\x02 ", "", ""},
        {"100 KB", std::string(100 * 1024, 'a'), "", std::string(streamTitleMaxCharacters, 'a') + "…"},
        {"cut between characters", std::string(streamTitleMaxCharacters - 1, 'a') + "éé", "",
            std::string(streamTitleMaxCharacters - 1, 'a') + "é…"},
        {"artist already in the title", "New Order - Ceremony", "New Order", "New Order - Ceremony"},
        {"Unknown - Unknown", "Unknown - Unknown", "", ""},
        {"in any case", "unknown - UNKNOWN", "", ""},
        {"Unknown", "Unknown", "", ""},
        {"dash between spaces", " - ", "", ""},
        {"Unknown as artist and title", "Unknown", "Unknown", ""},
        {"the station's name", " radio ZÜRICH\t", "", ""},
        {"the stream's address", "HTTP://radio.example:8000/live", "", ""},
        {"a band called Unknown", "Unknown Mortal Orchestra - Multi-Love", "", "Unknown Mortal Orchestra - Multi-Love"},
        {"a known half", "Unknown - Ceremony", "", "Unknown - Ceremony"},
        {"the station's name in a longer title", "Radio Zürich Morning Show", "", "Radio Zürich Morning Show"},
    };
    for (const auto& [name, title, artist, shown] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(streamTitle({title, artist}, {"Radio Zürich", "http://radio.example:8000/live"}), shown);
    }
}

TEST(StreamDetailsTest, NamesTheCodecWithRoundedBitrateAndExactSampleRate)
{
    const std::pair<MediaStreamDetails, std::string> cases[] = {
        {{"MPEG-1 Layer 3 (MP3)", 128'000, 44'100}, "MP3 · 128 kbps · 44.1 kHz"},
        {{"Vorbis", 0, 48'000}, "Vorbis · 48 kHz"},
        {{"MPEG-4 AAC", 63'499, 22'050}, "MPEG-4 AAC · 63 kbps · 22.05 kHz"},
        {{"", 127'500, 11'025}, "128 kbps · 11.025 kHz"},
        {{}, ""},
    };
    for (const auto& [details, shown] : cases) {
        EXPECT_EQ(streamDetailsText(details).english(), shown);
    }
}

} // namespace
} // namespace Vello
