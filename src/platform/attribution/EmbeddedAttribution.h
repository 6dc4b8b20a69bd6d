#pragma once

#include "platform/JsonLinesFile.h"
#include "platform/attribution/AttributionClient.h"

namespace kerbside {

/// An attribution service that writes its start and each event to a file, as `{"name": …, "params": {…}}`, and finds
/// every installation to be organic. It has no use for the developer key, and does not keep it.
class EmbeddedAttribution : public AttributionClient {
public:
    explicit EmbeddedAttribution(std::filesystem::path path) : file(std::move(path)) {}

    void SetDebugMode(bool on) override { isDebugMode = on; }
    void SetAdditionalData(const Parameters& data) override { additionalData = data; }
    void Initialize(const std::string& developerKey, ConversionDataListener* listener) override;
    void RemoveListener(const ConversionDataListener& listener) override;
    void Start() override;
    void LogAdRevenue(const AdRevenueRecord& record, const Parameters& parameters) override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void WriteLog(const std::string& tag, const std::string& text) override;

private:
    void Record(const std::string& name, nlohmann::ordered_json params, const Parameters& more, Event<int>& response);

    JsonLinesFile file;
    Parameters additionalData;
    ConversionDataListener* conversionListener = nullptr;
    bool isDebugMode = false;
};

}  // namespace kerbside
