// Text styles on plain texts, and the waving text animation.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/services/Timing.h"
#include "core/storage/StorageDictionary.h"
#include "engine/anim/AnimationCurve.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/TextStyleAssetCollection.h"
#include "ui/TextStyleView.h"
#include "ui/TextWaveAnimation.h"
#include "ui/UIStyleLibrary.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Checks text styles applied to plain texts, the loading of the style data, and a wave that moves
// a text's glyphs up and down. The style tests build a label whose view applies its initial style
// at the start, then compare the colour and effects with the settings held in the shared style
// collection. The data tests read the styles without a scene and look at what was kept and what
// was logged. The wave tests must call Initialize with a Timing before Play; after that, frames
// advance the wave and vertex offsets are measured against a still copy of the mesh.
class TextStyleViewTest : public UIFoundationTest {
protected:
    TextStyleViewTest() { AddStyleCollections(); }

    // The initial style is set inside Build's callback, before the view starts; the frame after it
    // runs the start that applies the style. The plain text is kept in the fixture's text member,
    // so a second call would replace it.
    TextStyleView* AddView(TextStyleType initial) {
        TextStyleView* view = nullptr;
        Build("Label", nullptr, {300, 60}, [&](GameObject& object) {
            text = object.AddComponent<UI::Text>();
            text->SetText("Styled");
            view = object.AddComponent<TextStyleView>();
            view->SetInitialTextStyle(initial);
        });
        Frames(1);
        return view;
    }
    static const TextStyleSettings& Style(TextStyleType type) {
        // The returned reference points into the shared collection, and the asset is dereferenced
        // unchecked. The constructor must therefore have added the collections, and the type must
        // have an entry.
        return *TextStyleAssetCollection::Instance()->GetAsset(type);
    }
    UI::Text* text = nullptr;
};

TEST_F(TextStyleViewTest, AppliesItsInitialStyleWhenItStarts) {
    TextStyleView* view = AddView(TextStyleType::PinkGradientHeader);
    const TextStyleSettings& pink = Style(TextStyleType::PinkGradientHeader);
    EXPECT_EQ(text->GetColor(), pink.TextColor());
    ASSERT_TRUE(view->GetShadow());
    ASSERT_TRUE(view->GetOutline());
    ASSERT_TRUE(view->GetGradient());
    EXPECT_EQ(view->GetShadow()->EffectColor(), pink.ShadowColor());
    EXPECT_EQ(view->GetOutline()->EffectDistance(), pink.OutlineSize());
    EXPECT_EQ(view->GetGradient()->TopColor(), pink.GradientTopColor());
    // Shadow, outline, gradient: the order a plain text's effects are added in.
    auto effects = text->GetGameObject()->GetComponents<UI::BaseMeshEffect>();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], view->GetShadow());
    EXPECT_EQ(effects[1], view->GetOutline());
    EXPECT_EQ(effects[2], view->GetGradient());
}

TEST_F(TextStyleViewTest, NoneLeavesTheTextAndAStyleWithoutEffectsRemovesThem) {
    TextStyleView* view = AddView(TextStyleType::BlueGradientHeader);
    const Color before = text->GetColor();
    view->ApplyStyle(TextStyleType::None);
    EXPECT_EQ(text->GetColor(), before);
    EXPECT_TRUE(view->GetGradient());

    view->ApplyStyle(TextStyleType::GreenSt);
    EXPECT_FALSE(view->GetGradient());
    EXPECT_FALSE(view->GetShadow());
    EXPECT_TRUE(view->GetOutline()) << "GreenSt keeps a stroke";
    // The outline is present under both styles, so its colour is what shows that the new style's
    // values were applied to it.
    EXPECT_EQ(view->GetOutline()->EffectColor(), Style(TextStyleType::GreenSt).OutlineColor());
    Frames(1);
    EXPECT_EQ(text->GetGameObject()->GetComponents<UI::BaseMeshEffect>().size(), 1u);
}

TEST(TextStylesDataTest, EveryStyleExistsAndIsDistinct) {
    const auto items = UIStyleLibrary::LoadTextStyles();
    // One less than the number of enum values, because None has no entry. Together with the lookup
    // by key below, this rules out both missing and surplus styles.
    ASSERT_EQ(items.size(), EnumNames<TextStyleType>::Values().size() - 1);
    std::vector<TextStyleSettings> seen;
    for (TextStyleType type : EnumNames<TextStyleType>::Values()) {
        if (type == TextStyleType::None) continue;
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->Key() == type; });
        ASSERT_NE(it, items.end()) << EnumNames<TextStyleType>::Name(type);
        const TextStyleSettings& style = *(*it)->Value();
        // Each style is compared with those already collected, so every pair is compared once. It
        // is added only after the check, or it would match itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), style), 0) << EnumNames<TextStyleType>::Name(type);
        seen.push_back(style);
    }
}

TEST(TextStylesDataTest, MalformedEntriesAreLoggedAndLeftOut) {
    LogCapture log;
    // Four entries, of which one is usable. The others fail for different reasons: an unknown
    // name, a colour that is not in hex form, and an outline that gives only its colour. That
    // makes one item and three errors, and a bad entry does not stop the reading of the rest.
    const auto items = UIStyleLibrary::ReadTextStyles(R"({
        "BlackDefault": {"color": "#102030"},
        "NoSuchStyle": {"color": "#102030"},
        "BlueDefault": {"color": "blue"},
        "GreenSt": {"color": "#FFFFFF", "outline": {"color": "#00FF00"}}
    })",
                                                      "test");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Key(), TextStyleType::BlackDefault);
    // Six hex digits carry no alpha, so it is filled in as 0xFF: "#102030" becomes 0x10, 0x20,
    // 0x30, 0xFF.
    EXPECT_EQ(items[0]->Value()->TextColor().ToColor32(), (Color32{0x10, 0x20, 0x30, 0xFF}));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("[UIStyles] test: 'NoSuchStyle' is not a known name"));
}

class TextWaveTest : public UIFoundationTest {
protected:
    TextWaveTest() : timing(StorageDictionary()) {
        Build("Wave", nullptr, {400, 80}, [&](GameObject& object) {
            text = object.AddComponent<UI::Text>();
            text->SetText("Hi yo");
            wave = object.AddComponent<TextWaveAnimation>();
            wave->SetTextElement(text);
            // A straight line from 0 to 1 makes the curve value equal to the progress, so expected
            // offsets can be written as progress times 100.
            wave->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        });
        UpdateCanvases();
        // A copy taken before the wave has been initialized. It has to be a copy, since the text's
        // own mesh changes as the glyphs move.
        still = text->Mesh().Vertices();
    }

    // The vertical offset each vertex of the text has from its still position.
    std::vector<float> Offsets() {
        UpdateCanvases();
        std::vector<float> offsets;
        const auto& moved = text->Mesh().Vertices();
        // Pairs vertices by index, so it is valid only while the text is still the one the copy
        // was taken from.
        for (std::size_t i = 0; i < moved.size(); ++i) offsets.push_back(moved[i].position.y - still[i].position.y);
        return offsets;
    }

    Timing timing;
    UI::Text* text = nullptr;
    TextWaveAnimation* wave = nullptr;
    std::vector<UI::UIVertex> still;
};

TEST_F(TextWaveTest, PlayBeforeInitializeWarnsAndLeavesTheTextStill) {
    LogCapture log;
    wave->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TextWaveAnimation was not Initialized before Play was called."));
    Frames(3);
    EXPECT_FALSE(wave->IsPlaying());
    for (float offset : Offsets()) EXPECT_EQ(offset, 0);
}

TEST_F(TextWaveTest, CharactersJumpOneAfterTheOther) {
    wave->Initialize(timing);
    wave->Play();
    const auto& data = wave->CharactersData();
    ASSERT_EQ(data.size(), 5u);
    // Five characters start 0.1 s apart and each moves for 1 s, so the last one starts at 4 * 0.1
    // = 0.4 s and ends at 1.5 s.
    EXPECT_FLOAT_EQ(wave->TotalAnimationDuration(), 1.5f);
    EXPECT_FLOAT_EQ(data[0].StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(data[4].StartTime(), 0.4f);
    EXPECT_FLOAT_EQ(data[4].Duration(), 1.0f);
    EXPECT_EQ(data[2].VertexCount, 0) << "the space owns no vertices";

    Frames(5, 0.1);
    // The wave's own clock is read instead of assuming 5 * 0.1 s. It has to be past 0.4 s, or the
    // last character would not have begun to move.
    const float t = wave->TotalAnimatedTime();
    ASSERT_GT(t, 0.4f);
    const std::vector<float> offsets = Offsets();
    ASSERT_EQ(offsets.size(), 16u);  // four glyphs
    // Glyph g is character index k: H 0, i 1, y 3, o 4 (the space keeps its slot).
    const int characterOf[] = {0, 1, 3, 4};
    for (int g = 0; g < 4; ++g) {
        // Time since the character's start over its duration of 1 s. At t = 0.5, for example, H
        // has reached 0.5 and an offset of 50, while o, starting at 0.4, has reached 0.1 and an
        // offset of 10.
        const float progress = std::clamp((t - 0.1f * characterOf[g]) / 1.0f, 0.0f, 1.0f);
        for (int v = 0; v < 4; ++v) EXPECT_NEAR(offsets[g * 4 + v], progress * 100, 1e-3f) << g;
    }
}

TEST_F(TextWaveTest, TheAnimationGroupsScaleSetsTheSpeed) {
    wave->Initialize(timing);
    wave->Play();
    const float start = wave->TotalAnimatedTime();
    Frames(4, 0.1);
    const float normal = wave->TotalAnimatedTime() - start;
    EXPECT_NEAR(normal, 0.4f, 1e-4f);
    // Doubles the speed of the animation time group only: the same four frames of 0.1 s now add
    // 0.8 s instead of 0.4 s.
    timing.SetTimeScale(DeltaTimeType::Animation, 2);
    Frames(4, 0.1);
    EXPECT_NEAR(wave->TotalAnimatedTime() - start - normal, 0.8f, 1e-4f);
}

TEST_F(TextWaveTest, ChangingTheTextRebuildsTheWaveAndKeepsItsTime) {
    wave->Initialize(timing);
    wave->Play();
    Frames(3, 0.1);
    const float before = wave->TotalAnimatedTime();
    text->SetText("Longer text");
    // No frame is run after SetText, so the rebuild happens as part of the text change. The 11
    // entries are the characters of the new string, with the space included.
    EXPECT_EQ(wave->CharactersData().size(), 11u);
    EXPECT_GE(wave->TotalAnimatedTime(), before);
    EXPECT_TRUE(wave->IsPlaying());
}

TEST_F(TextWaveTest, StopFinishesTheWaveThenResets) {
    wave->Initialize(timing);
    wave->Play();
    // One second in, which is still inside the 1.5 s of movement, so Stop arrives in the middle of
    // a wave.
    Frames(10, 0.1);
    wave->Stop();
    EXPECT_TRUE(wave->IsPlaying()) << "the current wave goes on";
    // 1.5 s of wave and 3 s of rest in all.
    Frames(40, 0.1);
    EXPECT_FALSE(wave->IsPlaying());
    EXPECT_TRUE(wave->CharactersData().empty());
    EXPECT_EQ(wave->TotalAnimatedTime(), 0.0f);
    for (float offset : Offsets()) EXPECT_EQ(offset, 0);
}

TEST_F(TextWaveTest, WithoutStopTheWaveStartsAgainAfterItsRest) {
    wave->Initialize(timing);
    wave->Play();
    // About 4.4 s, just short of the end of the 4.5 s cycle. The three frames that follow carry
    // the clock over it, and it starts again from near zero.
    Frames(44, 0.1);
    EXPECT_NEAR(wave->TotalAnimatedTime(), 4.5f, 0.15f);
    Frames(3, 0.1);
    EXPECT_LT(wave->TotalAnimatedTime(), 0.25f) << "a new wave";
    EXPECT_TRUE(wave->IsPlaying());
}

TEST(TextAnimationCharacterDataTest, ProgressIsClampedAndAJumpOfNoLengthEndsAtOnce) {
    TextAnimationCharacterData data('a', 1, 2);
    // The jump starts at 1 and lasts 2, so time 2 gives (2 - 1) / 2 = 0.5. Times before the start
    // are held at 0, and time 9, which would give 4, is held at 1.
    const std::pair<float, float> cases[] = {{0, 0}, {1, 0}, {2, 0.5f}, {3, 1}, {9, 1}};
    for (auto [time, progress] : cases) {
        data.UpdateProgress(time);
        EXPECT_FLOAT_EQ(data.Progress, progress) << time;
    }
    data.Reset();
    EXPECT_EQ(data.Progress, 0);
    // With a duration of 0 there is nothing to divide by: progress is 0 before the start time and
    // 1 from the start time on.
    TextAnimationCharacterData instant('b', 1, 0);
    instant.UpdateProgress(0.5f);
    EXPECT_EQ(instant.Progress, 0);
    instant.UpdateProgress(1);
    EXPECT_EQ(instant.Progress, 1);
    EXPECT_EQ(TextAnimationCharacterData(' ', 0, 1).VertexCount, 0);
    // U+3000 is the ideographic space, so white space beyond the ASCII blank must also own no
    // vertices.
    EXPECT_EQ(TextAnimationCharacterData(0x3000, 0, 1).VertexCount, 0);
}

}  // namespace
}  // namespace Korv
