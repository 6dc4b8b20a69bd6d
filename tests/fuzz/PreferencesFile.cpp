// The saved game: a preferences file of any content, damaged or holding values of the wrong type, as it is opened at
// launch, read, written to and opened again.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Fuzzing.h"
#include "engine/core/Log.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;
using fuzzing::Expect;

/// This process's own, removed as it exits.
const fs::path& Folder() {
    struct Made {
        fs::path path = fs::temp_directory_path() / fmt::format("kerbside-fuzz-{}", getpid());

        Made() { fs::create_directories(path); }
        ~Made() { fs::remove_all(path); }
    };
    static const Made folder;
    return folder.path;
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void Play() {
    for (const auto& [key, value] : Preferences::All()) {
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
        Preferences::GetString(key);
        Preferences::AddInt(key, 0);
    }
    Preferences::AddInt("cash", 25);
    Preferences::SetString("name", "Zo\xc3\xab");
    Preferences::SetString("digits", "007");
    Preferences::SetFloat("whole", 2);
    Preferences::Remove("level");
}

}  // namespace
}  // namespace kerbside

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    const fs::path path = Folder() / "preferences.db";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Log::Clear();

    std::optional<Preferences::Values> played;
    fuzzing::Refusing([&] {
        Preferences preferences(path);
        if (!Log::Errors().empty()) {
            // What was refused as damaged is kept as it was found.
            Expect(Contents(Folder() / "preferences.db.damaged") == fuzzing::TextOf(data, size),
                   "a damaged file is kept whole");
        }
        Play();
        preferences.Commit();
        const auto isUnsaved = [](const std::string& error) { return error.find("could not be saved") != error.npos; };
        if (std::ranges::none_of(Log::Errors(), isUnsaved)) played = Preferences::All();
    });
    if (played) {
        // What a frame stored is what the next launch finds.
        fuzzing::Refusing([&] {
            const Preferences preferences(path);
            Expect(Preferences::All() == *played, "the next launch finds what was stored");
        });
    }
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
    return 0;
}
