/*
 * Keeps the log in one book shared by all threads, with a mutex held around each use of its
 * contents. A written line is printed if its level is high enough and then remembered; errors go
 * into a second list as well. Readers get copies, which later writes cannot change.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace kerbside {
namespace {

// Limits both lists, but differently: when full, `recent` drops its oldest line, while `errors`
// takes no more and so keeps the earliest.
constexpr std::size_t linesKept = 2000;

struct Book {
    std::mutex mutex;
    std::deque<Log::Line> recent;
    std::vector<std::string> errors;
    Log::Level printedLevel = Log::Level::Warning;
};

// Never freed, so that a thread may still log while the process exits.
Book& TheBook() {
    static auto* book = new Book;
    return *book;
}

}  // namespace

void Log::Write(Level level, std::string text) {
    Book& book = TheBook();
    const std::scoped_lock lock(book.mutex);
    if (level >= book.printedLevel) {
        const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "debug";
        std::fprintf(stderr, "%s: %s\n", label, text.c_str());
    }
    // Copies the text, so it must come before the move into `recent` below.
    if (level == Level::Error && book.errors.size() < linesKept) book.errors.push_back(text);
    if (book.recent.size() == linesKept) book.recent.pop_front();
    book.recent.push_back({level, std::move(text)});
}

void Log::SetPrintedLevel(Level level) {
    const std::scoped_lock lock(TheBook().mutex);
    TheBook().printedLevel = level;
}

std::vector<Log::Line> Log::Recent() {
    const std::scoped_lock lock(TheBook().mutex);
    return {TheBook().recent.begin(), TheBook().recent.end()};
}

std::vector<std::string> Log::Errors() {
    const std::scoped_lock lock(TheBook().mutex);
    return TheBook().errors;
}

void Log::Clear() {
    const std::scoped_lock lock(TheBook().mutex);
    TheBook().recent.clear();
    TheBook().errors.clear();
}

}  // namespace kerbside
