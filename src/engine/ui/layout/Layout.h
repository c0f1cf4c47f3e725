#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstring>

#include "engine/scene/Node.h"

namespace engine {

/// Its parent's layout leaves this node alone.
class IgnoreLayout final : public Component {};

/// Sizes its node or places its children, at the end of every frame in which it runs and in which
/// anything that it reads has changed.
class Layout : public Component {
public:
    /// Settles every enabled layout on and below `root` now, active or not.
    static void Rebuild(const Node& root);
    static void UpdateRunning();

    /// Whether the node takes the size of what is in it.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    /// Says whether anything moved. Nested layouts are applied again and again until nothing does.
    virtual bool Apply() = 0;
    /// The bytes of a layout's settings, compared from frame to frame.
    struct Settings {
        static constexpr std::size_t kMostBytes = 48;

        /// At `at`, where the caller has checked that there is room.
        template <class T>
        void Put(std::size_t at, const T& value) {
            static_assert(std::is_trivially_copyable_v<T>);
            std::memcpy(bytes.data() + at, &value, sizeof value);
        }
        bool operator==(const Settings&) const = default;

        std::array<char, kMostBytes> bytes{};
        std::size_t size = 0;
    };
    /// Adds the described settings of the layout's own class (`AddSettingsOf`), which the frame
    /// compares with those of the last `Apply`.
    virtual void AddSettings(Settings& settings) const = 0;
    /// Whether what `Apply` reads beyond its settings, its node's size and what its node's arrangement
    /// counts (`Node::ArrangementRevision`) is as it was at the last call, which it takes in its place.
    /// A layout is skipped while all of that stays the same.
    virtual bool ReadsTheRestAsBefore(bool arrangementAsBefore) {
        (void)arrangementAsBefore;
        return true;
    }

    template <class Self>
    static void AddSettingsOf(const Self& layout, Settings& settings) {
        namespace bd = boost::describe;
        using Members = bd::describe_members<Self, bd::mod_public | bd::mod_inherited>;
        // The bytes are counted once for each class, so a reading checks the room once.
        constexpr std::size_t kBytes = [] {
            std::size_t bytes = 0;
            boost::mp11::mp_for_each<Members>(
                [&](auto field) { bytes += sizeof(std::declval<const Self&>().*decltype(field)::pointer); });
            return bytes;
        }();
        static_assert(kBytes <= Settings::kMostBytes, "a layout has too many settings");
        if (settings.size + kBytes > Settings::kMostBytes)
            throw std::logic_error("a layout has too many settings");
        std::size_t at = settings.size;
        boost::mp11::mp_for_each<Members>([&](auto field) {
            const auto& value = layout.*field.pointer;
            settings.Put(at, value);
            at += sizeof value;
        });
        settings.size = at;
    }

    /// The children to place, in order; valid until the next call.
    const std::vector<Node*>& Items();
    /// Gives the node `size` along the fitted axes, and says whether that changed it.
    bool Fit(Vec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the last `Apply` read, unless it is to be applied whatever has changed.
    struct Reading {
        std::uint32_t arrangement = 0;
        Vec2 size{0};
        Settings settings;

        bool operator==(const Reading&) const = default;
    };
    /// Takes the reading, and says whether it is that of the last `Apply`.
    bool ReadsAsBefore();

    std::vector<Node*> items;
    Reading last;
    bool lastIsValid = false;

    BOOST_DESCRIBE_CLASS(Layout, (), (fitWidth, fitHeight), (), ())
};

/// Anchors `child` to its parent's top left, with its own top left `corner` units to the right and
/// down from there. Says whether that changed anything.
bool PlaceFromTopLeft(Node& child, Vec2 corner, Vec2 size);

}  // namespace engine
