#pragma once

#include "engine/core/Table.h"
#include "media/MediaFiles.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "services/cross_promotion/UTM_Class.h"
#include "services/cross_promotion/UTM_Handler.h"
#include "support/PromotionServer.h"
#include "support/ServicesTest.h"

namespace kerbside::UTM {

/// The client and its server. It accepts icons, natives and icon videos on the menu and in the store, and the
/// full-screen kinds. It asks nothing until `Fetch`.
class CrossPromotionTest : public ServicesTest {
protected:
    using Texts = std::vector<std::string>;

    CrossPromotionTest() {
        Device::Get().fixedAvailableMemoryKb = 2000 * 1024;
        AppSettings::Override(server.Settings());
        analytics->InitilizeFirebaseAnalytics();
        request.SetEnabled(false);
        handler.ROMThreshold = -1;
        PreDefineData& spaces = handler.scriptableObject;
        const Texts screens{"MainMenu", "Store"};
        spaces.imageAllUserData = {{CreativeKind::Of(UTM_Type::icon), screens},
                                   {CreativeKind::Of(UTM_Type::native), screens},
                                   {CreativeKind::Of(UTM_Type::interstitial), {}}};
        spaces.videoAllUserData = {{CreativeKind::Of(UTM_Video_Type::iconvideo), screens},
                                   {CreativeKind::Of(UTM_Video_Type::interstitialvideo), {}}};
    }

    /// Makes the client ask once, and leaves it time for every retry.
    void Fetch() {
        request.SetEnabled(true);
        RunFor(10s);
        request.SetEnabled(false);
    }
    void Fetch(const std::vector<PromotionServer::Offer>& offers) {
        server.ServeList(offers);
        Fetch();
    }

    /// The events since the last call, each followed by its parameter if it has one: "name key=value".
    Texts TakeEvents() {
        const Texts lines = LinesOf("analytics.jsonl");
        Texts events;
        for (; eventsTaken < lines.size(); ++eventsTaken) {
            const Table event = Table::Parse(lines[eventsTaken], "event");
            events.push_back(event["name"].Text());
            const Table parameters = event["params"];
            for (const std::string& key : parameters.Fields())
                events.back() += " " + key + "=" + parameters[key].Text();
        }
        return events;
    }

    template <class Type>
    Texts Titles(Type type) {
        Texts titles;
        for (const CreativePtr& creative : handler.GetList(type)) titles.push_back(creative->title);
        return titles;
    }

    PromotionServer server;
    const std::string picture = server.ServeFile(media::Png(media::red));
    const std::string video = server.ServeFile(media::Mp4({media::blue}));
    UTM_Handler& handler = Object::Create("CrossPromotion").Add<UTM_Handler>();
    UTM_Class& request = handler.Owner().Add<UTM_Class>();
    std::size_t eventsTaken = 0;
};

}  // namespace kerbside::UTM
