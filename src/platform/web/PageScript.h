#pragma once

#include <memory>
#include <string>
#include <string_view>

struct duk_hthread;

namespace kerbside {

/// A page's JavaScript world. It can reach nothing outside itself. A web view owns it.
class PageScript {
public:
    PageScript();

    // Both give the result as text, and throw what the script throws.
    std::string Evaluate(std::string_view source);
    std::string Call(const char* function, std::string_view argument);

private:
    std::string TakeResult(int status);

    std::unique_ptr<duk_hthread, void (*)(duk_hthread*)> context;
};

}  // namespace kerbside
