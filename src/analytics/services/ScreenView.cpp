/*
 * Keeps one process-wide record of open screens and derives the current name from it. Pushing,
 * popping and setting the bottom screen change the record and then recompute the name, which
 * readers get from a stored copy.
 */
#include "analytics/services/ScreenView.h"

#include <algorithm>

#include "core/GlobalState.h"

namespace Korv {

namespace {

struct State {
    std::vector<std::string> stack;
    std::string bottom;
    std::string current = ScreenView::NoScreen;
};

// Created on first use, so a call made while other static objects are being initialized still
// finds it.
State& S() {
    static State state;
    return state;
}

// Searches from the oldest entry. With the stack a, b, a, removing a leaves b, a, and the current
// screen is still a.
bool RemoveFirst(const std::string& name) {
    auto& stack = S().stack;
    auto it = std::find(stack.begin(), stack.end(), name);
    if (it == stack.end()) return false;
    stack.erase(it);
    return true;
}

}  // namespace

void ScreenView::PushScreenView(const std::string& screenName) {
    S().stack.push_back(screenName);
    UpdateCurrentScreenView();
}

void ScreenView::PopScreenView(const std::string& screenName) {
    if (RemoveFirst(screenName)) UpdateCurrentScreenView();
}

// The new name goes on top, not into the old one's place: replacing a by c in a, b gives b, c.
void ScreenView::UpdateScreenView(const std::string& oldScreenName, const std::string& newScreenName) {
    if (!oldScreenName.empty()) RemoveFirst(oldScreenName);
    PushScreenView(newScreenName);
}

void ScreenView::SetBottomScreenView(const std::string& screenName) {
    S().bottom = screenName;
    UpdateCurrentScreenView();
}

void ScreenView::RemoveBottomScreenView(const std::string& screenName) {
    if (S().bottom == screenName) S().bottom.clear();
}

void ScreenView::UpdateCurrentScreenView() {
    State& s = S();
    if (!s.stack.empty())
        s.current = s.stack.back();
    else if (!s.bottom.empty())
        s.current = s.bottom;
    else
        s.current = NoScreen;
}

const std::string& ScreenView::CurrentScreen() { return S().current; }

const std::vector<std::string>& ScreenView::ScreenStack() { return S().stack; }

void ScreenView::Reset() { S() = State{}; }

namespace {
// The constant exists for its initializer, which registers the reset when the program loads.
const bool registeredReset = GlobalState::Register("ScreenView", [] { ScreenView::Reset(); });
}  // namespace

}  // namespace Korv
