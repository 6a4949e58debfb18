// The registry of ports: a port reads empty once the object that implements it is gone, owns an
// implementation made for it, and names what is left unconnected; each engine has its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/testing/Driver.h"
#include "global/Context.h"

namespace Game::Logics::Global {
namespace {

// A port interface as a layer above this one declares it.
struct Answer {
    virtual ~Answer() = default;
    virtual int Value() = 0;
};
struct Fixed final : Answer {
    int value;
    explicit Fixed(int v) : value(v) {}
    int Value() override { return value; }
};

// A running engine with one scene of two objects, "A" and "B".
struct Game {
    engine::testkit::Driver driver;
    Game() {
        driver.engine().scenes().Register("two", [](engine::Scene& scene) {
            scene.CreateObject("A");
            scene.CreateObject("B");
        });
        driver.LoadScene("two");
    }
    engine::GameObject& Object(const char* name) { return *driver.FindObject(name); }
};

TEST(Context, APortReadsEmptyOnceItsObjectIsGoneAndOwnsWhatIsMadeForIt) {
    Game game;
    Context& context = Context::Current();
    engine::GameObject& a = game.Object("A");
    Context::catManual().Connect(a);
    EXPECT_EQ(Context::catManual().Get(), &a);
    engine::Destroy(a);
    game.driver.Step(1);
    EXPECT_EQ(Context::catManual().Get(), nullptr) << "a weak handle, like a Ref";

    Context::Of<Answer>().Connect(std::make_unique<Fixed>(42));
    ASSERT_TRUE(Context::Of<Answer>());
    EXPECT_EQ(Context::Of<Answer>()->Value(), 42);
    EXPECT_EQ(&Context::Of<Answer>(), &Context::Of<Answer>()) << "one port per interface";
    Context::Of<Answer>().Disconnect();
    EXPECT_FALSE(Context::Of<Answer>());

    // What is left unconnected is named, the optional ones aside.
    Context::OptionalOf<Fixed>();
    std::vector<std::string> left = context.Unconnected();
    EXPECT_NE(std::find(left.begin(), left.end(), "catManual"), left.end());
    EXPECT_NE(std::find_if(left.begin(), left.end(),
                           [](const std::string& n) { return n.find("Answer") != n.npos; }),
              left.end())
        << ::testing::PrintToString(left);
    EXPECT_EQ(std::find_if(left.begin(), left.end(),
                           [](const std::string& n) { return n.find("Fixed") != n.npos; }),
              left.end());
    try {
        context.RequireConnected();
        ADD_FAILURE() << "the check passed with ports left unconnected";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the port \"catManual\" is not connected"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Context, TwoEnginesInOneProcessHaveTwoRegistries) {
    auto first = std::make_unique<Game>();
    engine::GameObject& a = first->Object("A");
    Context::catManual().Connect(a);
    Context::Of<Answer>().Connect(std::make_unique<Fixed>(1));
    {
        Game second;  // current while it runs
        EXPECT_EQ(Context::catManual().Get(), nullptr);
        EXPECT_FALSE(Context::Of<Answer>());
        Context::catManual().Connect(second.Object("B"));
        Context::Of<Answer>().Connect(std::make_unique<Fixed>(2));
        EXPECT_EQ(Context::Of<Answer>()->Value(), 2);
    }
    // The first game's connections are its own, untouched by the second's.
    EXPECT_EQ(Context::catManual().Get(), &a);
    EXPECT_EQ(Context::Of<Answer>()->Value(), 1);
}

}  // namespace
}  // namespace Game::Logics::Global
