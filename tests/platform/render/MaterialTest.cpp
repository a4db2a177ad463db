/*
 * Checks that a material accepts values just for floats it declares, and that the current material
 * library lasts no longer than its engine.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

TEST(Material, DeclaredFloatsOnlyAndLibraryPerEngine) {
    Material material{"Ingot", {{"UV", 0.0f}}};
    material.SetFloat("UV", 3.0f);
    material.SetFloat("Gloss", 1.0f);
    EXPECT_EQ(material.GetFloat("UV"), 3.0f);
    EXPECT_FALSE(material.HasFloat("Gloss")) << "an undeclared property is not added";

    {
        TestEngine engine;
        MaterialLibrary::Current().Register(material);
        EXPECT_EQ(MaterialLibrary::Current().Find("Ingot"), material);
        // An unknown name yields a material that carries that name and no floats, so a lookup
        // always returns something to use.
        const Material unknown = MaterialLibrary::Current().Find("Nope");
        EXPECT_EQ(unknown.name, "Nope");
        EXPECT_TRUE(unknown.floats.empty());
        MeshRenderer& renderer = engine.Spawn<MeshRenderer>();
        renderer.SetMaterial(material);
        EXPECT_EQ(renderer.material().name, "Ingot");
    }
    // The first engine went away with the block above, so the two do not overlap.
    TestEngine next;
    EXPECT_TRUE(MaterialLibrary::Current().Find("Ingot").floats.empty()) << "a new Engine starts empty";
}
