#pragma once

#include <string_view>

#include "engine/core/Singleton.h"

namespace kerbside {

/// The persistent manager that asks the app store to show its rating prompt, one request at a time.
class InAppReviewManager : public Singleton<InAppReviewManager> {
public:
    bool isDebugLog = false;

    /// Does nothing offline, while a request is running, or when there is no manager.
    static void Review();
    static bool IsInternetConnection();
    void ShowDebugLog(std::string_view message) const;

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine RequestReview();

    RoutineHandle request;
};

}  // namespace kerbside
