// A running frame allocates nothing: it counts every allocation the program makes.

#include "lab.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Counts calls of the operator new replaced below, and is atomic since that may be called from any
// thread. Memory taken straight from malloc is not counted.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of 0, which would be taken for a failure here, so one byte
    // is asked for instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both the plain and the sized delete
// must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mechanics::test {
namespace {

TEST(Allocation, AFrameOfEveryKindAllocatesNothing) {
    Lab lab;
    lab.e.settings.kernel_switches.fill(1);
    lab.ball(0, 0, 1, 0);
    lab.ball(0.5, 0.05, -1, 0);
    lab.ball(1, -1);
    lab.add(lab.e.fields.hanging_springs, KindCode::hanging_spring,
            {.anchor_y = 1, .natural_length = 0.5, .stiffness = 30});
    lab.add(lab.e.fields.hanging_strings, KindCode::hanging_string, {.anchor_x = 2, .in_use = 1, .body_slot = 2});
    lab.add(lab.e.fields.connecting_rods, KindCode::connecting_rod, {.body_a = 0, .body_b = 2, .in_use = 1});
    lab.add(lab.e.fields.arc_tracks, KindCode::arc_track, {.start_angle = 3, .end_angle = 6, .radius = 3});
    lab.add(lab.e.fields.damping_media, KindCode::damping_medium,
            {.left = -1, .bottom = -1, .right = 1, .top = 1, .coefficient = 0.1});
    lab.track(-3, -2, 3, -2.5);
    lab.e.nails.push_back({1, 1.5, -0.5, "钉子1"});
    const int plank = lab.block(BodyKind::plank, 0, -3, 2, 0.1, 2);
    const int slider = lab.block(BodyKind::slider, 0, -2.9, 0.2, 0.1, 1);
    lab.body(slider).support_slot = plank;
    lab.body(plank).applied_fx = 5;
    lab.start();
    // One frame runs before the count is read, so that anything allocated once in the first frame
    // is left out.
    lab.control.run_frame(lab.e);
    const long before = allocations.load();
    for (int frame = 0; frame < 10; ++frame) lab.control.run_frame(lab.e);
    EXPECT_EQ(allocations.load() - before, 0);
    const std::vector<int> counted(3); // the counter sees what this program allocates
    EXPECT_GT(allocations.load() - before, 0);
}

} // namespace
} // namespace mechanics::test
