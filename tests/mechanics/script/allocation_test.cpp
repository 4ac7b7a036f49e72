#include "mechanics/script/variable_binding.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// Counts the heap allocations of this test program while `counting` is set.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mechanics {
namespace {

TEST(BindingAllocations, APassOverAStillSceneTouchesNoHeap) {
    Experiment e;
    for (int i = 0; i < 49; ++i) fixture::add_ball(e, "ball" + std::to_string(i), 1.0 / (i + 3), 2.0 / 7);
    Measurement m;
    m.kind = MeasurementKind::quantity;
    m.quantity = Quantity::speed;
    m.variable_name = "speed";
    m.objects[0] = {MeasuredType::body, "ball1"};
    e.measurements.push_back(m);
    fixture::add_variable(e, "speed", "0");
    VariableBinding binding;
    // The first pass resolves and settles every text; the frames after it reuse all of that.
    binding.refresh_variables(e);
    binding.write_back_variables(e, true);
    binding.refresh_variables(e);
    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 10; ++frame) {
        binding.refresh_variables(e);
        binding.write_back_variables(e, true);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace mechanics
