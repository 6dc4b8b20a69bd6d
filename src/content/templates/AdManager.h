#pragma once

namespace kerbside {

class Object;

/// The ad manager, set up from assets/ads.json, with its loading-ad overlay and its native full-screen page.
void BuildAdManager(Object& root);

}  // namespace kerbside
