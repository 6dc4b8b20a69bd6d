/*
 * Serves test ads whose objects can be loaded again and again. Unit holds the life of one ad: Load
 * starts a timer, Answer notes the load time, and Destroy returns it to the unloaded state. Banner
 * draws as soon as it is both wanted and loaded, and CoveringAd uses up its load with one attempt
 * to show. Listeners are called through Deliver, which holds them back while the game is
 * suspended. Pending work refers weakly to its ad, so dropping the last shared pointer cancels it.
 */
#include "platform/ads/EmbeddedSecondNetwork.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestAdView.h"

namespace kerbside {

using Kind = AdEvent::Kind;

/// What banners and full-screen ads have in common: loading, expiry and telling the listener.
template <class Interface>
class EmbeddedSecondNetwork::Unit : public Interface, public std::enable_shared_from_this<Unit<Interface>> {
public:
    Unit(EmbeddedSecondNetwork& network, std::string adUnit, std::string label, AdListener listener)
        : network(network), adUnit(std::move(adUnit)), label(std::move(label)), listener(std::move(listener)) {}

    void Load() override {
        network.requests.push_back(adUnit);
        // Taken after the ad unit is added, so numbers start at 1 and 0 can stand for no request.
        // If Load runs as 4 and again as 5, the answer to 4 finds 5 here and is dropped. Destroy
        // drops a pending answer in the same way.
        const int request = latestRequest = static_cast<int>(network.requests.size());
        network.Deliver(network.conditions.latency, WhileAlive([this, request] {
                            if (request == latestRequest) Answer();
                        }));
    }

    void Destroy() override {
        loadTime.reset();
        latestRequest = 0;
    }

    bool IsLoaded() const override { return loadTime.has_value(); }
    // An ad that is not loaded does not count as expired. One loaded at 100 s with a lifetime of
    // 3600 s expires after 3700 s.
    bool IsExpired() const override { return loadTime && Seconds(Time::RealNow() - *loadTime) > network.adLifetime; }

protected:
    virtual void OnLoaded() {}

    // Needs an ad already owned by a shared pointer, so it must not be called from a constructor.
    // Without an owner the weak pointer is empty and the action would not run.
    std::function<void()> WhileAlive(std::function<void()> action) {
        return [self = this->weak_from_this(), action = std::move(action)] {
            if (const auto alive = self.lock()) action();
        };
    }

    // The event is only queued here, so the listener is not called from within the method that
    // tells it, and may safely call back into the ad.
    void Tell(AdEvent event) { network.Deliver(0s, WhileAlive(std::bind(listener, std::move(event)))); }

    TestAd Creative() {
        return {"Second network", label, latestRequest, WhileAlive([this] { Tell({Kind::Clicked}); })};
    }

    EmbeddedSecondNetwork& network;

private:
    // A failure leaves the load time alone, so an ad from an earlier load stays usable.
    void Answer() {
        if (!Device::IsOnline()) return Tell({Kind::LoadFailed, "Network error."});
        if (network.conditions.noFill) return Tell({Kind::LoadFailed, "No fill."});
        // Set before OnLoaded, because the banner draws there only if IsLoaded is already true.
        loadTime = Time::RealNow();
        OnLoaded();
        Tell({Kind::Loaded});
    }

    std::string adUnit;
    std::string label;
    AdListener listener;
    int latestRequest = 0;
    std::optional<float> loadTime;
};

class EmbeddedSecondNetwork::Banner : public Unit<SecondNetworkBanner> {
public:
    Banner(EmbeddedSecondNetwork& network, std::string adUnit, AdSize size, AdListener listener)
        : Unit(network, std::move(adUnit), "Banner", std::move(listener)), size(size) {}

    void Show() override {
        // Remembered, so a banner shown before its ad arrives is drawn by OnLoaded.
        isWanted = true;
        Draw();
    }

    void SetPosition(Position newPosition) override {
        position = newPosition;
        Draw();
    }

    void Destroy() override {
        Unit::Destroy();
        isWanted = false;
        // Asked before hiding, so that `Closed` is told only for a banner that was on the screen.
        // The caller must keep the banner a little longer to hear it.
        if (view.IsShown()) Tell({Kind::Closed});
        view.Hide();
    }

private:
    void OnLoaded() override { Draw(); }

    void Draw() {
        if (!isWanted || !IsLoaded()) return;
        if (network.conditions.failedShow) return Tell({Kind::ShowFailed, "The ad could not be shown."});
        // Told only when the banner goes from hidden to shown. A move or a fresh load redraws it
        // without another `Opened`.
        if (!view.IsShown()) Tell({Kind::Opened});
        constexpr AdPosition anchors[] = {AdPosition::Top, AdPosition::Center, AdPosition::Bottom};
        view.ad = Creative();
        view.Show(size.InPixels(), anchors[static_cast<int>(position)]);
    }

    TestAdView view{{}};
    AdSize size;
    Position position = Position::Bottom;
    bool isWanted = false;
};

class EmbeddedSecondNetwork::CoveringAd : public Unit<SecondNetworkAd> {
public:
    CoveringAd(EmbeddedSecondNetwork& network, std::string adUnit, FullScreenAd::Format format, AdListener listener)
        : Unit(network, std::move(adUnit), labels[static_cast<int>(format)], std::move(listener)),
          hasReward(format == FullScreenAd::Format::Rewarded || format == FullScreenAd::Format::RewardedInterstitial) {}

    void Show() override {
        // Goes straight to the timers and not through Deliver, so a suspended game does not delay
        // it. The ad must be kept until then, or nothing is shown.
        network.timers.After(0s, WhileAlive([this] { Present(); }));
    }

private:
    static constexpr const char* labels[] = {"Interstitial", "Reward video", "Rewarded interstitial", "App open"};

    void Present() {
        const char* refusal = !IsLoaded() || IsExpired()      ? "The ad is not ready."
                              : TestAdScreen::IsOpen()        ? "Another ad is on the screen."
                              : network.conditions.failedShow ? "The ad could not be shown."
                                                              : nullptr;
        // Destroy clears the load time and the request number, so the refusal and the creative
        // have to be worked out before it. It runs on refusal too, so the ad must be loaded again
        // after a failed show.
        const TestAd creative = Creative();
        Destroy();
        if (refusal) return Tell({Kind::ShowFailed, refusal});

        TestAdScreen::Listeners listeners;
        // These do nothing once the ad object is gone, so the caller must hold it until the screen
        // has closed to hear of the reward.
        if (hasReward) listeners.rewarded = WhileAlive([this] { Tell({Kind::Rewarded}); });
        listeners.closed = WhileAlive([this] {
            if (!network.conditions.lostCloseEvent) Tell({Kind::Closed});
        });
        TestAdScreen::Open(creative, std::move(listeners));
        Tell({Kind::Opened});
    }

    bool hasReward;
};

void EmbeddedSecondNetwork::Initialize(const std::string& appID, bool isDebugLog, std::function<void()> done) {
    if (isDebugLog) Log::Debug("The second network starts for the application {}", appID);
    // Neither the connection nor the other conditions are consulted, so `done` is called offline
    // as well.
    Deliver(conditions.latency, std::move(done));
}

std::shared_ptr<SecondNetworkBanner> EmbeddedSecondNetwork::CreateBanner(const std::string& adUnit, AdSize size,
                                                                         AdListener listener) {
    return std::make_shared<Banner>(*this, adUnit, size, std::move(listener));
}

std::shared_ptr<SecondNetworkAd> EmbeddedSecondNetwork::CreateFullScreen(const std::string& adUnit,
                                                                         FullScreenAd::Format format,
                                                                         AdListener listener) {
    return std::make_shared<CoveringAd>(*this, adUnit, format, std::move(listener));
}

void EmbeddedSecondNetwork::Deliver(Seconds delay, std::function<void()> callback) {
    timers.After(delay, [this, callback = std::move(callback)] {
        // The timers also run while the game is suspended, so the callback is queued again frame
        // by frame until the game resumes. A delay of 2 s that ends during a 30 s suspension is
        // thus served just after it.
        if (Engine::Get().IsSuspended()) return Deliver(0s, callback);
        callback();
    });
}

}  // namespace kerbside
