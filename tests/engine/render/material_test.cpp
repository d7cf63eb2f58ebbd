/*
 * Checks a material as a store of named values, keywords and tags, some of which also drive its
 * blend state. Reads of unset names give defaults, and writes under certain integer names show up
 * through the blend and depth accessors. The tests use materials made on the spot, with no shader
 * or device, and finish with cloning, which has to carry all of this state across.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"

namespace evo {
namespace {

TEST(RenderMaterial, MissingPropertiesReadAsDefaultsAndWritesAreFoundAgain) {
    Material m;
    Material texture;
    EXPECT_EQ(m.GetColor(), Color::White());
    // The default depends on the name: white for the main colour, black for emission and clear for
    // a name with no default of its own.
    EXPECT_EQ(m.GetColor(kEmissionColorProperty), Color::Black());
    EXPECT_EQ(m.GetColor("_TintColor"), Color::Clear());
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0);
    EXPECT_EQ(m.GetInt("_ZWrite"), 0);
    EXPECT_EQ(m.GetTexture(kEmissionMapProperty), nullptr);
    EXPECT_FALSE(m.HasProperty("_Glossiness"));

    m.SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1});
    m.SetFloat("_Glossiness", 0.25f);
    m.SetInt("_Mode", 3);
    m.SetTexture(kEmissionMapProperty, &texture);
    // A second write to the same name replaces the first, so 0.75 is read back below.
    m.SetFloat("_Glossiness", 0.75f);

    EXPECT_EQ(m.GetColor("_TintColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetTexture(kEmissionMapProperty).Get(), &texture);
    EXPECT_TRUE(m.HasProperty("_Mode"));
    // The name holds a float of 0.75, yet reading it as an int gives the unset default 0, not a
    // converted value.
    EXPECT_EQ(m.GetInt("_Glossiness"), 0) << "kinds are kept apart";
}

TEST(RenderMaterial, ClearingATextureKeepsTheSlotEmptyUntilRestored) {
    Material m;
    Material texture;
    m.SetTexture(kEmissionMapProperty, &texture);
    // Keeps the reference taken before clearing, the way a caller would switch a map off and later
    // put it back.
    const Ref<Asset> remembered = m.GetTexture(kEmissionMapProperty);
    m.SetTexture(kEmissionMapProperty, nullptr);
    EXPECT_EQ(m.GetTexture(kEmissionMapProperty), nullptr);
    m.SetTexture(kEmissionMapProperty, remembered);
    EXPECT_EQ(m.GetTexture(kEmissionMapProperty).Get(), &texture);
}

TEST(RenderMaterial, KeywordsAreASet) {
    Material m;
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_ALPHABLEND_ON");
    EXPECT_EQ(m.Keywords().size(), 2u);
    m.DisableKeyword("_EMISSION");
    // This keyword was never enabled; disabling it must do nothing and leave the others alone.
    m.DisableKeyword("_ALPHATEST_ON");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST(RenderMaterial, FadeModeSettingsReachTheBlendState) {
    Material m;
    // An untouched material is opaque: the source replaces the destination, depth is written and
    // it draws in the geometry queue.
    EXPECT_EQ(m.SourceBlend(), BlendFactor::One);
    EXPECT_EQ(m.DestinationBlend(), BlendFactor::Zero);
    EXPECT_TRUE(m.ZWrite());
    EXPECT_EQ(m.RenderQueue(), kRenderQueueGeometry);

    m.SetOverrideTag("RenderType", "Transparent");
    // The factors are set by number, 5 for SrcAlpha and 10 for OneMinusSrcAlpha, and read back as
    // enum values.
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.SetRenderQueue(3000);

    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    EXPECT_EQ(m.SourceBlend(), BlendFactor::SrcAlpha);
    EXPECT_EQ(m.DestinationBlend(), BlendFactor::OneMinusSrcAlpha);
    EXPECT_FALSE(m.ZWrite());
    EXPECT_EQ(m.RenderQueue(), kRenderQueueTransparent);
}

TEST(RenderMaterial, BlendIntsOutsideTheFactorTableFallBack) {
    Material m;
    // 10 is accepted in the test above, so 11 checks just past it and -1 checks below zero. Each
    // falls back to the value an unset material has.
    m.SetInt("_SrcBlend", 11);
    m.SetInt("_DstBlend", -1);
    EXPECT_EQ(m.SourceBlend(), BlendFactor::One);
    EXPECT_EQ(m.DestinationBlend(), BlendFactor::Zero);
}

TEST(RenderMaterial, AnEmptyTagValueRemovesTheTag) {
    Material m;
    m.SetOverrideTag("RenderType", "Transparent");
    m.SetOverrideTag("RenderType", "");
    // The second argument is what a missing tag reads as, so getting it back shows that the tag is
    // gone and not stored as empty text.
    EXPECT_EQ(m.GetTag("RenderType", "Opaque"), "Opaque");
}

TEST(RenderMaterial, CloneCopiesEveryValueAndIsIndependent) {
    Material m;
    m.SetShader("Unlit");
    m.SetRenderQueue(2500);
    m.SetColor({1, 0, 0, 1});
    m.SetFloat("_Cutoff", 0.5f);
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_EMISSION");
    m.SetOverrideTag("RenderType", "TransparentCutout");
    m.SetPath("Materials/Red");

    // The copy takes the name given here and has an empty path, so it does not pass for the asset
    // at the original's path.
    auto copy = m.Clone("Copy");
    EXPECT_EQ(copy->Name(), "Copy");
    EXPECT_TRUE(copy->Path().empty());
    EXPECT_EQ(copy->Shader(), "Unlit");
    EXPECT_EQ(copy->RenderQueue(), 2500);
    EXPECT_EQ(copy->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetFloat("_Cutoff"), 0.5f);
    EXPECT_FALSE(copy->ZWrite());
    EXPECT_TRUE(copy->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy->GetTag("RenderType"), "TransparentCutout");

    // Changes the copy and then checks the original, for both a property and a keyword, since
    // state shared between the two would show in either.
    copy->SetColor({0, 1, 0, 1});
    copy->DisableKeyword("_EMISSION");
    EXPECT_EQ(m.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
}

}  // namespace
}  // namespace evo
