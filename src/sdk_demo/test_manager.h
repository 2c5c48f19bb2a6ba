#pragma once

#include <map>

#include "sdk_demo/widgets.h"

namespace tolltown::Harrowmere::Demo {

/// Runs the demo: it initialises the SDK, and keeps the test panels and their menu. One panel shows at a time.
class TestManager : public Manager<TestManager> {
public:
    Ref<Object> TestContainer;
    Ref<Object> Menu;
    Ref<Object> MenuContainer;
    Template MenuItemPrefab;
    Template PanelPrefab;

    /// An empty, hidden panel with an entry in the menu. Throws when the title is taken.
    Panel& CreateTest(const std::string& title);
    void ShowTest(const std::string& label);

    void OnMenuButtonClick() { Menu->SetActive(!Menu->IsActive()); }
    void HideMenu() { Menu->Hide(); }

    /// Reads a document into a record without members, and logs the record.
    void TestJson();

    /// Logs how a plain GET of `url` ends.
    Routine<> Request(std::string url);

    void OnCreate() override { StartRoutine(StartUp()); }
    void Start() override { HideMenu(); }

private:
    Routine<> StartUp();
    void AddTest(Panel& panel);

    std::map<std::string, Ref<Object>> _tests;
    Ref<Object> _currentTest;
};

/// A test panel that builds itself when it starts; the order of starting is the order of the menu.
class AbstractTest : public Component {
public:
    void Start() override { CreateTest(); }

protected:
    virtual void CreateTest() = 0;
};

}  // namespace tolltown::Harrowmere::Demo
