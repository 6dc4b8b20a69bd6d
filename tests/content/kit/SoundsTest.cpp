/*
 * Gathers the radio songs, the two pieces of music, one spoken line and each effect named in the
 * table, then checks the loudness of every clip's samples.
 */
#include "content/kit/Sounds.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Table.h"

namespace kerbside {
namespace {

TEST(Sounds, EveryEffectTuneAndLineCanBeHeardAndNoneClips) {
    std::vector<AudioClipPtr> clips = sounds::RadioSongs();
    clips.insert(clips.end(), {sounds::MenuMusic(), sounds::EditorMusic(), sounds::Spoken("turnLeft")});
    for (const std::string& name : Table::Load("sounds/effects.json").Fields()) clips.push_back(sounds::Effect(name));

    for (const AudioClipPtr& clip : clips) {
        const auto [low, high] = std::ranges::minmax(clip->Samples());
        EXPECT_GT(high - low, 0.1f) << clip->Name();
        // Both ends are signed, so the louder side counts: samples from -0.97 to 0.5 give 0.97 and
        // fail.
        EXPECT_LT(std::max(high, -low), 0.95f) << clip->Name();
    }
}

}  // namespace
}  // namespace kerbside
