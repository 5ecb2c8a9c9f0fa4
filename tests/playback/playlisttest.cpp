#include "playback/playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vello {
namespace {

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
        {"pls that lies about its count", "[playlist]\nNumberOfEntries=99999\nFile1=http://a.example/\n", "",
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
             "-http://a.example/live.mp3", "-http://a.example/live", "-http://a.pls/",
             "-http://a.example/get?file=x.pls", "-http://a.example:8000/;"}) {
        // A leading '-' marks an address that is opened as it is.
        EXPECT_EQ(mightBePlaylistAddress(address.substr(address[0] == '-' ? 1 : 0)), address[0] != '-') << address;
    }
}

} // namespace
} // namespace Vello
