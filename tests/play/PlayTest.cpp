#include "play/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Table.h"

namespace kerbside {

PlayTest::PlayTest() {
    options.game.platform.dataFolder = folder.Path();
}

void PlayTest::Launch(const std::function<void(Player&)>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Guarded([&] {
            Player player(options);
            play(player);
        });
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the game died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the launch failed; see above";
}

void PlayTest::SetRemoteConfig(std::string_view json) const {
    std::ofstream(folder.Path() / "remote-config.json") << json;
}

std::vector<std::string> PlayTest::EventNames() const {
    std::vector<std::string> names;
    std::ifstream file(folder.Path() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);)
        names.push_back(Table::Parse(line, "analytics.jsonl")["name"].Text());
    return names;
}

}  // namespace kerbside
