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
    };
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
