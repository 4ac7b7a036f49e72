/*
 * Includes four model headers together and checks that find_kind knows the body kind.
 */
#include "mechanics/model/geometry.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/object_clipboard.h"
#include "mechanics/model/run_snapshot.h"

#include <gtest/gtest.h>

TEST(Build, Links) { EXPECT_NE(mechanics::find_kind(mechanics::KindCode::body), nullptr); }
