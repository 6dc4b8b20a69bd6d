/*
 * Runs JavaScript in a Duktape heap of its own. Evaluate and Call each leave one value on its
 * stack, a result or an error, and TakeResult removes it, so the stack is level between calls.
 */
#include "platform/web/PageScript.h"

#include <duktape.h>

#include "engine/core/Log.h"

namespace kerbside {

PageScript::PageScript() : context(duk_create_heap_default(), duk_destroy_heap) {
    if (!context) Fail("the web view has no memory for its script");
}

std::string PageScript::Evaluate(std::string_view source) {
    return TakeResult(duk_peval_lstring(context.get(), source.data(), source.size()));
}

std::string PageScript::Call(const char* function, std::string_view argument) {
    // The function must be pushed before its argument. An unknown name pushes undefined, and the
    // protected call then fails.
    duk_get_global_string(context.get(), function);
    duk_push_lstring(context.get(), argument.data(), argument.size());
    return TakeResult(duk_pcall(context.get(), 1));
}

std::string PageScript::TakeResult(int status) {
    // Copied before the pop, after which Duktape may free the text.
    std::string result = duk_safe_to_string(context.get(), -1);
    duk_pop(context.get());
    if (status != DUK_EXEC_SUCCESS) Fail("the web page's script failed: {}", result);
    return result;
}

}  // namespace kerbside
