#include "drive/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "drive/Offers.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "game/data/GameDataMgr.h"
#include "game/framework/windows/UIMgr.h"
#include "game/home/screen/HomeUI_UICtrl.h"
#include "game/workshop/cars/CarCtrl.h"
#include "game/workshop/money/SpaceMoneyBase.h"

namespace drive {
namespace {

using game::GameDataMgr;
using game::UIMgr;

/// Seconds between two looks at the workshop.
constexpr double kGlance = 3;
/// A player empties the pockets this often, or when one is full.
constexpr double kCollectionInterval = 60;
/// An offer whose taps bought nothing is left alone this long.
constexpr double kRefusalPause = 120;
constexpr int kMostPurchasesAtOnce = 20;
/// Money a second below which the workshop is taken to earn this much, for the time that saving takes.
constexpr double kLeastIncome = 1;
// What takes longer than this to pay for itself is not worth buying. The longer the player has played,
// the more patient it is.
constexpr double kLeastPatience = 600;
constexpr double kPatienceShare = 0.5;
/// When nothing is worth buying, money of this many times a price buys it all the same, once it is more
/// than so many seconds of income.
constexpr double kIdleMoneyShare = 10;
constexpr double kIdleIncome = 600;
constexpr int kMostWindowTaps = 40;
/// Seconds that a customer may take: at the gate for 999, in each of five places for 180 and a job, and
/// the drives between.
constexpr double kLongestVisit = 999 + 5 * 240 + 300;
constexpr double kLongestWindowWait = 5;
constexpr std::string_view kListContent = "Viewport/Content/";
constexpr int kMostListDrags = 12;
constexpr float kListDrag = 250;

/// Buttons that close a window or take what it gives, best first. None of them plays a video.
// The treasure hunt offers no way out but its cards: the player turns one and collects what it gave.
constexpr std::string_view kTakers[] = {"Claim",    "GetBtn",   "GetButton",       "Btn_Collect",
                                        "OkButton", "OKButton", "GetRewardButton", "Card_Back"};
constexpr std::string_view kClosers[] = {"NoButton", "LaterBtn",  "CloseButton", "Close",
                                         "CloseUI",  "TipsClose", "Top_Close",   "OnClose",
                                         "No",       "BG",        "GiveupButton"};

/// The windows, newest first, that stand between the player and the home screen.
std::vector<Ref<Node>> OpenWindows() {
    std::vector<Ref<Node>> windows;
    const UIMgr& ui = UIMgr::Instance();
    for (const Ref<Node>& layer : {ui.TipsContent, ui.OffLineContent, ui.UIContent}) {
        auto children = layer->Children();
        std::ranges::reverse(children);
        for (const Ref<Node>& child : children) {
            // A toast holds no control, and goes by itself.
            if (child->IsActive() && !child->GetAllInChildren<Control>().empty()) windows.push_back(child);
        }
    }
    return windows;
}

/// The first active button below `root` of any of those names, by their order.
template <std::size_t N>
Ref<Node> FindButton(const Node& root, const std::string_view (&names)[N]) {
    for (const std::string_view name : names) {
        for (const auto& control : root.GetAllInChildren<Control>()) {
            Node& node = control->GetNode();
            if (node.name == name && CanBeTapped(node)) return node;
        }
    }
    return {};
}

/// Any other button that says it closes.
Ref<Node> FindAnyCloser(const Node& root) {
    for (const auto& control : root.GetAllInChildren<Control>()) {
        std::string name = control->GetNode().name;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("close") != std::string::npos && CanBeTapped(control->GetNode()))
            return control->GetNode();
    }
    return {};
}

bool TutorialIsUp() {
    return UIMgr::Instance().UIGuildContent->ChildCount() > 0;
}

double Money() {
    return std::stod(game::GameUtils::ListToDigits(GameDataMgr::Instance().Money()));
}

}  // namespace

Ref<Node> WayOut() {
    for (const Ref<Node>& window : OpenWindows()) {
        // A phone chat asks before the player leaves it, and there the cancel button is the way out.
        const Ref<Node> leave = window->Find("Content/TipsChooseUI/Content/CancelButton");
        if (leave && leave->IsActive()) return leave;
        if (const Ref<Node> taker = FindButton(*window, kTakers)) return taker;
        if (const Ref<Node> closer = FindButton(*window, kClosers)) return closer;
        if (const Ref<Node> closer = FindAnyCloser(*window)) return closer;
    }
    return {};
}

void Player::Play(double seconds) {
    const double end = game.SecondsPlayed() + seconds;
    while (game.SecondsPlayed() < end) {
        Glance();
        game.Wait(std::min(kGlance, std::max(end - game.SecondsPlayed(), 0.0)));
    }
    Json::Array left;
    for (const Offer& offer : WorkshopOffers()) {
        left.emplace_back(Json::Members{{"what", offer.what},
                                        {"price", offer.price},
                                        {"gain", offer.gain},
                                        {"level", offer.level},
                                        {"parts", offer.needsParts}});
    }
    Log(Json::Members{{"seconds", game.SecondsPlayed()}, {"left", std::move(left)}});
}

void Player::Glance() {
    WatchCars();
    if (const int now = GameDataMgr::Instance().Level(); now != level) {
        level = now;
        Log(Json::Members{{"seconds", game.SecondsPlayed()},
                          {"level", level},
                          {"popularity", GameDataMgr::Instance().Popularity()}});
    }
    GoHome();
    Collect();
    Claim();
    for (int purchases = 0; purchases < kMostPurchasesAtOnce && BuyBest(); ++purchases) GoHome();
    GoHome();
}

void Player::GoHome() {
    for (int taps = 0;; ++taps) {
        if (taps >= kMostWindowTaps) throw Failure("the windows do not close");
        if (TutorialIsUp()) {
            FollowTutorials(game, hand);
            continue;
        }
        if (const Ref<Node> button = WayOut()) {
            hand.TapAt(ScreenPosition(*button));
            continue;
        }
        if (OpenWindows().empty()) return;
        // What is left offers nothing to tap yet, such as a window on its way in or out.
        if (!game.RunUntil([] { return OpenWindows().empty() || WayOut() || TutorialIsUp(); },
                           kLongestWindowWait)) {
            const Ref<Node> window = OpenWindows().front();
            std::string offered;
            for (const auto& control : window->GetAllInChildren<Control>()) {
                if (CanBeTapped(control->GetNode())) offered += " " + UniqueName(control->GetNode());
            }
            throw Failure(fmt::format("{} cannot be closed; it offers:{}", window->Path(),
                                      offered.empty() ? " nothing to tap" : offered));
        }
    }
}

void Player::Collect() {
    const bool due = game.SecondsPlayed() - lastCollection >= kCollectionInterval;
    for (const Ref<Node>& bubble : FindActive("UIItemContent/WorkSpaceMoney")) {
        if (!bubble || !IsShown(*bubble)) continue;
        const Ref<game::SpaceMoneyBase> pocket = bubble->Get<game::SpaceMoneyBase>();
        const bool full = pocket && pocket->IsFull();
        if (!due && !full) continue;
        // The bubble stays with its worker for the whole run.
        const auto* place = bubble.Get();
        try {
            hand.TapAt(hand.Reach(bubble));
        } catch (const Failure&) {
            continue;  // A car or a window in the way: the next look will find it.
        }
        const auto last = emptied.find(place);
        if (full && last != emptied.end()) {
            Log(Json::Members{{"seconds", game.SecondsPlayed()},
                              {"full", "pocket"},
                              {"after", game.SecondsPlayed() - last->second}});
        }
        emptied[place] = game.SecondsPlayed();
    }
    if (due) lastCollection = game.SecondsPlayed();
}

void Player::Claim() {
    TryTap("HomeUI/Down/MissionInfoUI/Btn_Collect");
    GoHome();
    for (const Ref<Node>& dot : FindActive("TipsImage")) {
        if (!dot || !dot->IsWithin(UIMgr::Instance().homeUI->GetNode()) || !IsShown(*dot)) continue;
        const Ref<Node> button = dot->Parent();
        // The car book's dot marks a car not looked at yet, not a reward.
        if (button->name == "BooksList" || !CanBeTapped(*button)) continue;
        hand.TapAt(ScreenPosition(*button));
        for (const Ref<Node>& window : OpenWindows()) ClaimAll(window->name);
        GoHome();
    }
}

void Player::ClaimAll(std::string_view window) {
    for (int taps = 0; taps < kMostWindowTaps; ++taps) {
        const Ref<Node> root = FindShown(window);
        if (!root) return;
        const Ref<Node> button = FindButton(*root, kTakers);
        if (!button) return;
        hand.TapAt(ScreenPosition(*button));
        // A claim may open its reward's window over this one.
        for (const Ref<Node>& over : OpenWindows()) {
            if (over.Get() == root.Get()) break;
            if (const Ref<Node> take = FindButton(*over, kTakers)) hand.TapAt(ScreenPosition(*take));
        }
    }
}

bool Player::BuyBest() {
    const GameDataMgr& data = GameDataMgr::Instance();
    const double money = Money();
    const double now = game.SecondsPlayed();
    const double income = std::max(IncomeOf(*data.workshopData), kLeastIncome);
    const double patience = kLeastPatience + kPatienceShare * now;
    std::vector<Offer> offers = WorkshopOffers();
    std::erase_if(offers, [&](const Offer& offer) {
        const auto refusal = refused.find(offer.what);
        return offer.level > data.Level() || offer.needsParts ||
               (refusal != refused.end() && refusal->second > now);
    });
    std::vector<Offer> worth = offers;
    std::erase_if(worth, [&](const Offer& offer) { return offer.Payback() > patience; });
    NoteAffordable(std::ranges::any_of(worth, [&](const Offer& offer) { return offer.price <= money; }));

    const Offer* choice = nullptr;
    if (!worth.empty()) {
        // The best is what has paid for itself soonest from now, counting the time to save for it. When
        // that is not yet affordable, the player saves rather than buy anything worse.
        const auto soonest = [&](const Offer& offer) {
            return std::max(offer.price - money, 0.0) / income + offer.Payback();
        };
        choice = &*std::ranges::min_element(worth, {}, soonest);
    } else if (!offers.empty()) {
        // Nothing pays for itself in time, and money that would lie idle buys the cheapest of the rest.
        const Offer& cheapest = *std::ranges::min_element(offers, {}, &Offer::price);
        if (cheapest.price * kIdleMoneyShare <= money && money >= kIdleIncome * income) choice = &cheapest;
    }
    if (choice == nullptr || choice->price > money) return false;
    const Offer& best = *choice;

    for (const std::string& path : best.taps) {
        if (!TryTap(path)) break;
    }
    const bool bought = Money() < money;
    if (!bought) {
        refused[best.what] = now + kRefusalPause;
        return false;
    }
    Log(Json::Members{{"seconds", game.SecondsPlayed()},
                      {"bought", best.what},
                      {"price", best.price},
                      {"payback", best.Payback()},
                      {"money", Money()},
                      {"popularity", data.Popularity()},
                      {"income", IncomeOf(*data.workshopData)}});
    return true;
}

void Player::WatchCars() {
    const double now = game.SecondsPlayed();
    std::erase_if(cars, [](const auto& entry) { return !entry.second.first; });
    for (const Ref<game::CarCtrl>& car : Scene::Current().Top().GetAllInChildren<game::CarCtrl>()) {
        const auto [entry, added] = cars.try_emplace(car.Get(), car, now);
        if (now - entry->second.second > kLongestVisit) {
            throw Failure(fmt::format("{} has been on its way for {:.0f} s", car->GetNode().Path(),
                                      now - entry->second.second));
        }
    }
}

void Player::NoteAffordable(bool affordable) {
    const double now = game.SecondsPlayed();
    if (!affordable) {
        if (!unaffordableSince) unaffordableSince = now;
        return;
    }
    if (unaffordableSince) {
        Log(Json::Members{{"seconds", now}, {"affordable after", now - *unaffordableSince}});
        unaffordableSince.reset();
    }
}

void Player::Log(Json line) const {
    if (log != nullptr) *log << line.ToString() << '\n';
}

bool Player::TryTap(std::string_view path) {
    try {
        // A list makes only the cells in view, so a later one appears as the list is dragged up.
        const auto cells = path.find(kListContent);
        for (int drags = 0;
             cells != std::string_view::npos && drags < kMostListDrags && FindActive(path).empty(); ++drags) {
            const auto viewport = FindShown(std::string(path.substr(0, cells)) + "Viewport");
            if (!viewport) break;
            hand.Drag(ScreenPosition(*viewport), {0, kListDrag});
        }
        hand.Tap(path);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

}  // namespace drive
