#include "app/launchoptions.h"
#include "app/preferencesdialog.h"

#include "browserfakes.h"

#include "catalog/stationsurl.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace Vello {
namespace {

using namespace Qt::StringLiterals;

TEST(LaunchOptions, TheCommandLineOverridesThePreferencesWhichOverrideTheBuildWithWebAddressesOnly)
{
    const QString local = u"http://127.0.0.1:8123/stations_filtered.json"_s;
    const QString mirror = u"https://mirror.example.org/radio/stations_filtered.json"_s;
    const std::string byDefault = stationsURL.empty() ? "directory" : std::string(stationsURL);
    using Stored = std::map<std::string, std::string>;
    const Stored address {
        {PreferenceKey::catalogSource, "address"}, {PreferenceKey::catalogAddress, mirror.toStdString()}};
    const QString pasted = mirror + u"?"_s + QString(100'000, u'x');
    // The arguments and the stored texts, whether they start the window, and what the address,
    // message or error says.
    struct Case {
        QStringList arguments;
        Stored stored;
        bool starts;
        std::string says;
    };
    const Case cases[] = {
        {{}, {}, true, byDefault},
        {{}, address, true, mirror.toStdString()},
        {{}, {{PreferenceKey::catalogSource, "directory"}, {PreferenceKey::catalogAddress, mirror.toStdString()}}, true,
            "directory"},
        {{}, {{PreferenceKey::catalogSource, "address"}, {PreferenceKey::catalogAddress, "ftp://example.org/s.json"}},
            true, byDefault},
        {{}, {{PreferenceKey::catalogSource, "address"}}, true, byDefault},
        {{}, {{PreferenceKey::catalogSource, "Address"}, {PreferenceKey::catalogAddress, mirror.toStdString()}}, true,
            byDefault},
        {{u"--directory-server"_s, local, u"--directory-server=https://de9.example"_s}, address, true,
            "directory " + local.toStdString() + " https://de9.example pinned"},
        {{u"--directory-server"_s, local, u"--catalog-url"_s, mirror}, {}, true, mirror.toStdString()},
        {{u"--directory-server"_s, u"de1.example"_s}, {}, false, "--directory-server"},
        {{u"--catalog-url"_s, local}, address, true, local.toStdString() + " pinned"},
        {{u"--help-all"_s}, {}, true, "  -platform <value>\n"},
        {{u"-session"_s, u"10d2e_42"_s, u"-reverse"_s, u"--style=Fusion"_s, u"-platform"_s, u"xcb"_s}, {}, true,
            byDefault},
        {{u"--catalog-url"_s, u"ftp://example.org/stations.json"_s}, {}, false, "--catalog-url"},
        {{u"--catalog-url"_s, u"http://"_s}, {}, false, "--catalog-url"},
        {{u"--catalog-url"_s, u"https://exa mple.org/x"_s}, {}, false, "--catalog-url"},
        {{u"extra"_s}, {}, false, "extra"},
        {{u"--catalog-url"_s, pasted}, {}, false, "--catalog-url takes an address of at most 4096 characters"},
        {{}, {{PreferenceKey::catalogSource, "address"}, {PreferenceKey::catalogAddress, pasted.toStdString()}}, true,
            byDefault},
        {{u"--play"_s, u" Jazz FM"_s}, {}, true, byDefault + " play  Jazz FM"},
        {{u"--play=d9f3-44"_s, u"--catalog-url"_s, local}, {}, true, local.toStdString() + " play d9f3-44 pinned"},
        {{u"--play"_s, u"HTTPS://example.org/live.pls"_s}, {}, true, " play HTTPS://example.org/live.pls"},
        {{u"--play"_s, u"http://exa mple.org/live"_s}, {}, false, "--play: \"http://exa mple.org/live\" is not"},
        {{u"--play"_s, u" "_s}, {}, false, "--play needs"},
        {{u"--volume"_s, u"0"_s}, {}, true, " volume 0"},
        {{u"--volume=100"_s}, {}, true, " volume 100"},
        {{u"--volume"_s, u"101"_s}, {}, false, "--volume takes a whole number from 0 to 100, not \"101\""},
        {{u"--volume"_s, u"-1"_s}, {}, false, "--volume takes"},
        {{u"--volume"_s, u"4.5"_s}, {}, false, "--volume takes"},
        {{u"--volume"_s}, {}, false, "Missing value after '--volume'"},
        {{u"--json"_s, u"--status"_s}, {}, true, " status json"},
        {{u"--status"_s}, {}, true, " status text"},
        {{u"--toggle"_s}, {}, true, " toggle"},
        {{u"--json"_s}, {}, false, "--json goes with --status"},
        {{u"--json"_s, u"--next"_s}, {}, false, "--json goes with --status"},
        {{u"--pause"_s, u"--previous"_s}, {}, false, "one command at a time, not --pause, --previous"},
        {{u"--play"_s, u"a"_s, u"--play"_s, u"b"_s}, {}, false, "one command at a time, not --play, --play"},
        {{u"--help"_s}, {}, true, "\nExit status:\n  0 "},
    };
    const std::map<RemoteCommand::Action, std::string> actions {{RemoteCommand::Action::Play, "play"},
        {RemoteCommand::Action::Pause, "pause"}, {RemoteCommand::Action::Toggle, "toggle"},
        {RemoteCommand::Action::Next, "next"}, {RemoteCommand::Action::Previous, "previous"},
        {RemoteCommand::Action::Volume, "volume"}, {RemoteCommand::Action::Status, "status"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString() + " " + testing::PrintToString(c.stored));
        MemoryPreferences preferences;
        preferences.texts = c.stored;
        const auto result = parseCommandLine(QStringList {u"pemba-vello"_s} + c.arguments);
        const auto* options = std::get_if<LaunchOptions>(&result);
        ASSERT_EQ(options != nullptr, c.starts);
        const CatalogSource source = options != nullptr ? catalogSource(*options, preferences) : CatalogSource {};
        std::string says = options == nullptr ? std::get<Error>(result).description.english()
            : options->message                ? options->message->toStdString()
                                              : source.name();
        for (const std::string& server : source.directoryServers) {
            says += " " + server;
        }
        if (options != nullptr && options->command) {
            const RemoteCommand& command = *options->command;
            says += " " + actions.at(command.action) + (command.station.isEmpty() ? "" : " ")
                + command.station.toStdString()
                + (command.action == RemoteCommand::Action::Volume ? " " + std::to_string(command.volume) : "")
                + (command.action == RemoteCommand::Action::Status ? (command.json ? " json" : " text") : "");
        }
        says += options != nullptr && pinsCatalogSource(*options) ? " pinned" : "";
        EXPECT_NE(says.find(c.says), std::string::npos) << says;
        EXPECT_TRUE(preferences.writes.empty()) << "a run's choice is never stored";
    }
}

// The address field refuses a paste too long to be an address in words, where a line edit would
// cut it short, and tells of a password the settings file would keep.
TEST(LaunchOptions, TheAddressFieldRefusesOverlongPastesAndWarnsOfPasswords)
{
    const std::string kept = "https://mirror.example.org/stations_filtered.json";
    const std::string secret = "https://reader:s3cret@mirror.example.org/stations_filtered.json";
    const std::pair<QString, std::string> cases[] = {{u"https://example.org/?"_s + QString(100'000, u'x'), kept},
        {QString::fromStdString(secret), secret}, {u"https://example.org/s.json"_s, "https://example.org/s.json"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(stored);
        MemoryPreferences preferences;
        preferences.texts = {{PreferenceKey::catalogSource, "address"}, {PreferenceKey::catalogAddress, kept}};
        PreferencesDialog dialog(preferences);
        auto* field = dialog.findChild<QLineEdit*>();
        field->setText(typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(preferences.texts[PreferenceKey::catalogAddress] == stored) << "another address was stored";
        const bool warned = stored != "https://example.org/s.json";
        EXPECT_EQ(field->accessibleDescription().isEmpty(), !warned) << field->accessibleDescription().toStdString();
    }
}

} // namespace
} // namespace Vello
