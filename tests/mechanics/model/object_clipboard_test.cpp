/*
 * Checks what copy_object returns for a charge, a body, a spring and a graph. The tests copy from
 * the same small scene and read the returned optional, where no value means that nothing was
 * copied. Of the kinds tried here, the point charge alone brings its display entry along.
 */
#include "mechanics/model/object_clipboard.h"

#include <gtest/gtest.h>

namespace mechanics {
namespace {

Experiment scene() {
    Experiment e;
    e.bodies.push_back(
        {.kind = BodyKind::ball, .mass = 2, .name = "运动对象1", .display_bitmap = PictureBytes({'B', 'M'})});
    e.fields.point_charges.push_back({"点电荷1", 1, 2, 3e-6});
    e.fields.hanging_springs.push_back({.name = "悬挂弹簧1"});
    e.display_entries.push_back({.kind = KindCode::hanging_spring, .name = "悬挂弹簧1"});
    // The spring's entry comes first, so the charge in slot 0 has its entry at index 1. A lookup
    // by slot number would return the wrong one.
    e.display_entries.push_back({.kind = KindCode::point_charge, .size = 12, .name = "点电荷1"});
    return e;
}

TEST(CopyObject, HoldsTheRecordAndItsDisplayEntry) {
    const Experiment e = scene();
    const auto clip = copy_object(e, KindCode::point_charge, 0);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->kind, KindCode::point_charge);
    ASSERT_TRUE(std::holds_alternative<PointCharge>(clip->object));
    EXPECT_EQ(std::get<PointCharge>(clip->object), e.fields.point_charges[0]);
    ASSERT_TRUE(clip->display_entry.has_value());
    EXPECT_EQ(clip->display_entry->size, 12);
}

TEST(CopyObject, CopiesABodyWithItsPicturesAndNoDisplayEntry) {
    const auto clip = copy_object(scene(), KindCode::body, 0);
    ASSERT_TRUE(clip.has_value());
    const Body& body = std::get<Body>(clip->object);
    EXPECT_EQ(body.mass, 2);
    EXPECT_EQ(body.display_bitmap.size(), 2u);
    EXPECT_FALSE(clip->display_entry.has_value());
}

TEST(CopyObject, KeepsOnlyTheCodeOfKindsItDoesNotHold) {
    const auto clip = copy_object(scene(), KindCode::hanging_spring, 0);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->kind, KindCode::hanging_spring);
    // A kind code alone counts as content, though the variant holds monostate.
    EXPECT_FALSE(clip->empty());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->object));
    EXPECT_FALSE(clip->display_entry.has_value());
}

TEST(CopyObject, LeavesTheClipboardAloneForGraphsAndEmptySlots) {
    Experiment e = scene();
    // The graph does exist in slot 0, so it is refused for its kind.
    e.function_graphs.push_back({.kind = 1});
    EXPECT_FALSE(copy_object(e, KindCode::function_graph, 0).has_value());
    // Slot 1 is one past the only charge.
    EXPECT_FALSE(copy_object(e, KindCode::point_charge, 1).has_value());
    EXPECT_FALSE(copy_object(e, KindCode::body, -1).has_value());
    EXPECT_TRUE(ObjectClipboard{}.empty());
}

} // namespace
} // namespace mechanics
