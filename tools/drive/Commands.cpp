/*
 * Defines the commands of a script as a table that pairs a name with an argument pattern, the need
 * for a running game, and a function. The functions act through the script's game and hand or look
 * at the scene, and a check that does not hold throws Failure. Word 0 of the line they get is the
 * first argument, not the command's name. Command::Takes uses the same patterns to decide how many
 * words a command accepts.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "drive/Monkey.h"
#include "drive/Player.h"
#include "drive/Reports.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataMgr.h"

namespace drive {
namespace {

constexpr double kDefaultWait = 30;

/// A `*` in the pattern stands for any text.
bool Matches(std::string_view text, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries each length for the star's text, from none to all that is left, and matches the rest
    // of the pattern behind it. For "Level 12" and "Level *" it succeeds at 8, where both rests
    // are empty; this is why the loop includes the size itself.
    for (std::size_t from = star; from <= text.size(); ++from) {
        if (Matches(text.substr(from), pattern.substr(star + 1))) return true;
    }
    return false;
}

void Hold(Script& script, const Line& line) {
    const double seconds = line.Duration(1);
    script.hand.TapAt(script.hand.Reach(line.Word(0)), seconds);
}

void Drag(Script& script, const Line& line) {
    const Vec2 offset(line.Number(0), line.Number(1));
    const Vec2 middle = kScreenSize / 2.f;
    script.hand.Drag(line.WordCount() > 2 ? script.hand.Reach(line.Word(2)) : middle, offset);
}

void Zoom(Script& script, const Line& line) {
    constexpr double kMostNotches = 1000;
    // Clamped while still a double, because a Line lets through numbers of almost 1e10 and casting
    // one that does not fit an int is undefined.
    script.hand.Zoom(static_cast<int>(std::clamp(line.Number(0), -kMostNotches, kMostNotches)));
}

void Until(Script& script, const Line& line) {
    const double limit = line.WordCount() > 1 ? line.Duration(1) : kDefaultWait;
    // The path is looked up afresh on each test, so a node that is created during the wait is
    // found too.
    if (!script.game.RunUntil([&] { return static_cast<bool>(FindShown(line.Word(0))); }, limit)) {
        throw Failure(fmt::format("it is not visible after {} s", limit));
    }
}

void Absent(Script&, const Line& line) {
    if (const Ref<Node> node = FindShown(line.Word(0))) throw Failure(node->Path() + " is visible");
}

void Expect(Script&, const Line& line) {
    std::string others;
    for (const Ref<Node>& node : FindActive(line.Word(0))) {
        const auto text = IsShown(*node) ? TextOf(*node) : std::nullopt;
        // Hidden nodes and nodes without text neither match nor show up in the failure. One match
        // among the others is enough.
        if (!text) continue;
        if (Matches(*text, line.Word(1))) return;
        others += " " + Json(*text).ToString();
    }
    throw Failure(others.empty() ? "no such text is visible" : "it reads" + others);
}

void Show(Script& script, const Line& line) {
    const auto roots = line.WordCount() > 0 ? FindActive(line.Word(0)) : Scene::Current().Top().Children();
    if (roots.empty()) throw Failure("there is no such active node");
    for (const Ref<Node>& root : roots) script.out << Outline(*root);
}

void Where(Script& script, const Line& line) {
    const Vec2 point = script.hand.Reach(line.Word(0));
    script.out << fmt::format("{:.0f} {:.0f}\n", point.x, point.y);
}

void Clear(Script& /*script*/, const Line& line) {
    const Ref<Node> node = FindShown(line.Word(0));
    if (!node) throw Failure("there is no such visible node");
    // A shown node may still be partly covered, so finding it is not enough here.
    if (const auto hider = WhatHides(*node)) throw Failure("part of it is hidden by " + *hider);
}

void Stored(Script& script, const Line& line) {
    const Json section = script.game.Load(line.Word(0));
    Json patched = section;
    // A patch that changes nothing is one whose values are already there, so fields that it does
    // not name are ignored. A section {"a":1,"b":2} passes for {"a":1} and fails for {"a":3}. A
    // null in the patch asks for the field to be absent.
    patched.Merge(line.JsonFrom(1));
    if (patched != section) throw Failure("it holds " + section.ToString());
}

void Tutorial(Script& script, const Line& line) {
    if (line.WordCount() == 0) {
        FollowTutorials(script.game, script.hand);
        return;
    }
    const int wanted = static_cast<int>(std::clamp<double>(line.Number(0), 0, kMostTutorialTaps));
    const int taps = FollowTutorials(script.game, script.hand, wanted);
    // A count given in the script is a demand: a tutorial that ends sooner is a failure. Without a
    // count, any number of taps will do.
    if (taps < wanted) throw Failure(fmt::format("it is over after {} taps", taps));
}

void Play(Script& script, const Line& line) {
    Player(script.game, script.hand, &script.out).Play(line.Duration(0));
}

/// Afterwards the player must still find the way home, with nothing below zero, and the workshop must
/// still serve its customers.
void MonkeyAround(Script& script, const Line& line) {
    constexpr double kServing = 120;
    // The monkey starts from the seed in the options, which stays the same over launches, while
    // the world's seed goes up with each.
    Monkey(script.game, script.hand, script.game.Seed()).Play(line.Duration(0));
    RequireSoundCurrencies();
    // Read only after the monkey has finished, so that just the gain during the serving time
    // counts.
    const auto popularity = game::GameDataMgr::Instance().Popularity();
    Player(script.game, script.hand).Play(kServing);
    if (game::GameDataMgr::Instance().Popularity() <= popularity) {
        throw Failure(fmt::format("no customer has been served in the {} s after it", kServing));
    }
}

void Shot(Script& script, const Line& line) {
    script.game.Shot(line.Word(0));
    WarnOfLayoutFaults();
}

constexpr bool kAnyTime = false;
constexpr bool kInGame = true;

// The pattern must change together with the words that the function reads, since it is what Takes
// goes by. The commands on saved sections may run at any time because the save store can be opened
// without a game.
const Command kCommands[] = {
    {"launch", "", kAnyTime, [](Script& s, const Line&) { s.game.Launch(); }},
    {"quit", "", kInGame, [](Script& s, const Line&) { s.game.Quit(); }},
    {"kill", "", kInGame, [](Script& s, const Line&) { s.game.Kill(); }},
    {"wait", "S", kInGame, [](Script& s, const Line& line) { s.game.Wait(line.Duration(0)); }},
    {"away", "S", kAnyTime, [](Script& s, const Line& line) { s.game.Away(line.Number(0)); }},
    {"tap", "PATH", kInGame, [](Script& s, const Line& line) { s.hand.Tap(line.Word(0)); }},
    {"hold", "PATH S", kInGame, &Hold},
    {"drag", "DX DY [PATH]", kInGame, &Drag},
    {"zoom", "N", kInGame, &Zoom},
    {"type", "TEXT", kInGame, [](Script& s, const Line& line) { s.hand.Type(line.Word(0)); }},
    {"until", "PATH [S]", kInGame, &Until},
    {"absent", "PATH", kInGame, &Absent},
    {"expect", "PATH TEXT", kInGame, &Expect},
    {"show", "[PATH]", kInGame, &Show},
    {"where", "PATH", kInGame, &Where},
    {"clear", "PATH", kInGame, &Clear},
    {"load", "SECTION", kAnyTime,
     [](Script& s, const Line& line) { s.out << s.game.Load(line.Word(0)).ToString() << '\n'; }},
    {"store", "SECTION JSON", kAnyTime,
     [](Script& s, const Line& line) { s.game.Store(line.Word(0), line.JsonFrom(1)); }},
    {"stored", "SECTION JSON", kAnyTime, &Stored},
    {"tutorial", "[TAPS]", kInGame, &Tutorial},
    {"play", "S", kInGame, &Play},
    {"monkey", "S", kInGame, &MonkeyAround},
    {"shot", "FILE.png", kInGame, &Shot},
    {"stats", "", kInGame, [](Script& s, const Line&) { s.out << Stats(s.game).ToString() << '\n'; }},
    {"include", "FILE", kAnyTime, [](Script& s, const Line& line) { s.RunFile(line.Word(0)); }},
};

}  // namespace

bool Command::Takes(std::size_t argumentCount) const {
    const std::size_t most = Line(arguments).WordCount();
    // Each bracket marks one word that may be left out: "DX DY [PATH]" gives a most of 3 and a
    // least of 2. JSON with blanks in it is split into several words, so a pattern that ends in
    // "JSON" has no upper bound.
    const std::size_t least = most - std::ranges::count(arguments, '[');
    return argumentCount >= least && (argumentCount <= most || arguments.ends_with("JSON"));
}

std::span<const Command> Commands() {
    return kCommands;
}

}  // namespace drive
