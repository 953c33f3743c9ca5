/*
 * Checks that the version label is written on the first tick after injection, not by the injection
 * itself, and that the component copes with having no label.
 */
#include "framework/util/AppVersionText.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

using qv::drux::framework::utility::AppVersionText;

TEST(AppVersionTextTest, WhenItStartsTheLabelShowsTheInjectedVersion) {
    engine::FrameLoop loop;
    engine::Application application(loop, "1.4", "/nowhere");
    engine::GameObject& label = loop.scene().CreateObject("version");
    label.AddComponent<engine::ui::Canvas>();
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetText("version");
    auto& version = label.AddComponent<AppVersionText>();
    engine::GameObject& bare = loop.scene().CreateObject("no label");
    // This object has no Text, so its start during the tick must pass without one to write to.
    auto& lonely = bare.AddComponent<AppVersionText>();

    engine::ContainerBuilder builder;
    builder.RegisterInstance(application);
    builder.RegisterComponent(version);
    builder.RegisterComponent(lonely);
    const std::unique_ptr<engine::Container> container = builder.Build(&loop.scene());
    EXPECT_EQ(text.GetText(), "version") << "nothing before the start";
    // The first tick starts the components, and "1.4" from the application gains the prefix "v ".
    loop.Tick();
    EXPECT_EQ(text.GetText(), "v 1.4");
}

}  // namespace
