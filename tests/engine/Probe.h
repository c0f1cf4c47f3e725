/*
 * Lets a test see in which order a component's hooks ran. Each probe appends an entry to a log
 * shared with the fixture, then runs the closure the test stored under that hook's name, if there
 * is one. The fixture owns the log, gives it to the probes it adds, and empties it at each
 * reading.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "support/WorldTest.h"

namespace engine {

using Log = std::vector<std::string>;

/// Notes each hook as "<node>.<hook>", and lets a test act inside one.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<Log> log) : log(std::move(log)) {}

    std::map<std::string, std::function<void()>> inside;

private:
    // The entry is written before the closure runs, so hooks that the closure sets off are logged
    // after the one that caused them. Closures are found by the whole hook text: one for a trigger
    // with node "Wall" belongs under "enter Wall", not "enter".
    void Note(const std::string& hook) {
        log->push_back(GetNode().name + "." + hook);
        if (inside.contains(hook)) inside.at(hook)();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnBegin() override { Note("begin"); }
    void Tick() override { Note("tick"); }
    void OnDisable() override { Note("disable"); }
    void OnDispose() override { Note("dispose"); }
    void OnQuit() override { Note("quit"); }
    void OnTriggerEnter(BoxCollider& other) override { Note("enter " + other.GetNode().name); }
    void OnTriggerExit(BoxCollider& other) override { Note("exit " + other.GetNode().name); }
    void OnAnimationEvent(std::string_view name) override { Note(std::string(name)); }

    std::shared_ptr<Log> log;
};

class ProbeTest : public WorldTest {
protected:
    Probe& AddProbe(Node& node) { return node.Add<Probe>(log); }
    Probe& NewProbe(std::string name, Ref<Node> parent = {}) { return AddProbe(Node::Create(name, parent)); }
    /// What was noted since the last call.
    Log Noted() { return std::exchange(*log, {}); }
    /// The same without the hooks of every component's life.
    Log NotedEvents() {
        // The hook is what follows the first dot: "lift.a" gives "a" and stays, "lift.tick" gives
        // "tick" and goes. An animation event named like one of these hooks would be dropped too.
        std::erase_if(*log, [](const std::string& entry) {
            const std::string hook = entry.substr(entry.find('.') + 1);
            return std::set<std::string>{"create", "enable", "begin", "tick", "disable", "dispose"}.contains(
                hook);
        });
        return Noted();
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
};

// Holds for vectors less than 0.01 apart, an absolute distance whatever their length.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-2f;
}

}  // namespace engine
