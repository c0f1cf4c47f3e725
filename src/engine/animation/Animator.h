#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorSystem.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimationSet;
struct Element;

/// Plays keyed clips on its node's descendants. Each clip is a state of the same name; timed events
/// reach `OnAnimationEvent` of the components beside it. See docs/templates.md.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// From its start. An unknown state is ignored, and so is a call while the node is inactive.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, Seconds fade);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Empty while nothing plays.
    std::string_view CurrentState() const;
    std::vector<std::string> ClipNames() const;
    /// 0 for an unknown clip.
    Seconds ClipLength(std::string_view name) const;

    void ReadChildren(const Element& element);
    void CopyChildren(const Animator& source);

    std::string defaultState;  ///< Played whenever the node becomes active.
    float speed = 1;           ///< 0 freezes.
    bool realTime = false;     ///< Ignores the game's time scale.

private:
    friend class AnimatorSystem;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(Seconds delta, const AnimatorSystem::Sight& sight);
    void TakeTransition();
    void Enter(int clip, Seconds fade);
    /// Unseen, it poses only what the game sees, and what it leaves out is posed once it is seen.
    void ShowPose(bool seen);
    /// Its clip is plain (it moves, turns and scales, each track its own part), and every other part rests:
    /// each pose writes only what the tracks give.
    bool PlaysOn() const;
    /// Poses a clip that plays on.
    void PoseOn(bool seen);
    /// Steps a clip that plays on in a loop.
    void LoopOn(Seconds delta, const AnimatorSystem::Sight& sight);
    bool IsSeen(const AnimatorSystem::Sight& sight);
    bool LookAgain(const AnimatorSystem::Sight& sight);
    /// Poses what was left out while it was not drawn.
    void CatchUp();
    /// Poses the parts that were left out while inactive and have become active.
    void ShowRevealed();
    /// Those after `from` and up to `to`. False when one of them changed the state.
    bool FireEvents(Seconds from, Seconds to);
    /// Has nothing to do in a frame until its state or a parameter changes.
    bool Resting() const;
    /// Takes its place among those that play again, once its state or a parameter changes.
    void Wake();

    std::shared_ptr<const AnimationSet> animations;
    std::unique_ptr<Playback> playback;
    std::map<std::string, float, std::less<>> parameters;
    /// The values of the parameters that the transitions read, by their slots in `slotsOf`.
    std::vector<float> slots;
    const AnimationSet* slotsOf = nullptr;
    std::uint64_t order = 0;  ///< When it last started to run: its place in the frame's walks.
    bool running = false;
    bool awake = false;   ///< Among those that the frame's walks visit.
    bool hiding = false;  ///< Among those whose parts that show again are posed.

    BOOST_DESCRIBE_CLASS(Animator, (), (defaultState, speed, realTime), (), ())
};

}  // namespace engine
