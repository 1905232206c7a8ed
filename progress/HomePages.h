#pragma once
// The four pages of the home screen's strip, each 720 × kHeight layout units, wired to the controller.
namespace engine {
class RectNode;
}  // namespace engine
class HomeController;

class HomePages {
public:
    HomePages() = delete;
    static constexpr float kHeight = 1010;

    static void AddSettings(engine::RectNode& page, HomeController& home);
    static void AddPacks(engine::RectNode& page, HomeController& home);
    static void AddHome(engine::RectNode& page, HomeController& home);
    static void AddQuests(engine::RectNode& page);
};
