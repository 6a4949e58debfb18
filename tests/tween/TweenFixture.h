// The tween tests' scene: frames of exactly 1/8 s (so expected values stay exact) and one box
// to animate.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"

namespace tweentest {

inline engine::testkit::DriverOptions EighthSecond() {
    engine::testkit::DriverOptions o;
    o.dt = 0.125f;
    return o;
}

class TweenScene : public ::testing::Test {
  protected:
    engine::testkit::Driver driver{EighthSecond()};
    engine::GameObject& box = engine::CreateObject("Box");
};

}  // namespace tweentest
