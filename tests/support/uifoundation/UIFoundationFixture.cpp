/*
 * Sets up an engine, a known screen and a root canvas, and builds the objects that tests hang
 * under it. The screen settings are global and outlive the engine, so the constructor sets them
 * before it creates objects and the destructor puts fixed defaults back. Build goes through
 * AddUIObject, so a null parent means the canvas there too.
 */
#include "support/uifoundation/UIFoundationFixture.h"

#include <filesystem>

#include "engine/render/Screen.h"
#include "ui/UIStyleLibrary.h"

namespace Korv::Testing {

UIFoundationTest::UIFoundationTest(int screenWidth, int screenHeight) : engine(std::make_unique<Engine>()) {
    Screen::SetSize(screenWidth, screenHeight);
    Screen::SetDpi(0);
    Screen::ClearSafeArea();
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<UI::Canvas>();
    UI::RectTransform::Of(canvasObject);
}

UIFoundationTest::~UIFoundationTest() {
    // Members are otherwise destroyed only after this body, which would leave the engine alive
    // while the screen changes.
    engine.reset();
    Screen::SetSize(1280, 720);
    Screen::SetDpi(0);
    Screen::ClearSafeArea();
}

GameObject* UIFoundationTest::AddUIObject(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent ? parent : canvasObject);
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    return object;
}

GameObject* UIFoundationTest::Build(const std::string& name, GameObject* parent, Vector2 size,
                                    const std::function<void(GameObject&)>& configure) {
    GameObject* object = AddUIObject(name, parent, size);
    object->SetActive(false);
    configure(*object);
    object->SetActive(true);
    return object;
}

GameObject* UIFoundationTest::AddStyleCollections() {
    GameObject* styles = GameObject::Create("UIStyles");
    UIStyleLibrary::AddCollections(*styles);
    return styles;
}

std::string TestOutputPath(const std::string& fileName) {
    std::error_code ec;
    // With an error code a failed read does not throw; the current directory is used instead.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path folder = ec ? std::filesystem::current_path() : exe.parent_path();
    return (folder / fileName).string();
}

}  // namespace Korv::Testing
