/*
 * Checks that map A's packed paths, places and colliders fit together. The fixture loads the
 * prefab bundle into the asset library and instantiates five templates from it. The car tests join
 * path points into splines and step a car's outline along them, with Trips() as the shared list of
 * moves, while the worker and visitor tests compare path points with the places. The last two
 * tests cast rays at the places and run the lifts' animators. Nodes are looked up by names built
 * from kRows and a number, so the table and the prefabs must change together.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/PathTween.h"
#include "game/Game.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace engine;

/// Half the width and half the length of a car, and how far ahead of its centre it senses others.
constexpr Vec2 kHalfCar{1, 2};
constexpr float kHeadReach = 3.5f;
constexpr float kHalfHeadWidth = 0.6f;
// 5.5 units: at this distance the tip of a car's head trigger, 3.5 ahead of its centre, just meets
// the tail of the next car, 2 behind that one's centre.
constexpr float kQueueSpacing = kHeadReach + kHalfCar.y;
// Distance between two samples along a path. The contact checks and the limit on kinks both depend
// on it: a longer step can jump over a brief touch, and it packs more turning between two samples.
constexpr float kStep = 0.25f;
constexpr int kTapLayer = 8;

struct Row {
    // Together they name a node among the places, such as Repair/repair_3; the kind alone goes
    // into path names, such as repair_checkout_3.
    std::string kind, folder;
    // Places are numbered from 1 up to and including this number.
    int places;
    Vec3 heading;
};

/// In the order in which a car visits them.
const Row kRows[] = {{"stop", "Stop", 7, kForward},
                     {"repair", "Repair", 6, kForward},
                     {"paint", "Paint", 3, -kForward},
                     {"performance", "Performance", 3, -kForward},
                     {"wash", "Wash", 3, -kForward}};

// Stands for a parked car, for either end of a trip, or for a moving car at one sample of its
// path, which needs no name. The heading must be level and of length 1, or the projections in
// Covers() are no longer distances.
struct Spot {
    std::string name;
    Vec3 position, heading;

    // Projects the offset on the car's length and on its width, so a level heading makes height
    // irrelevant. With the car at the origin, a point 1.9 ahead and 0.9 aside is covered; one
    // exactly 2 ahead is not, as the edge is left out.
    bool Covers(Vec3 point) const {
        const Vec3 offset = point - position;
        return std::abs(glm::dot(offset, heading)) < kHalfCar.y &&
               std::abs(glm::dot(offset, glm::cross(kUp, heading))) < kHalfCar.x;
    }
    /// Points round the body of a car here, and at the tip of its head trigger.
    std::vector<Vec3> Outline() const {
        // Eight points: on each side the rear corner, the middle and the front corner, then one
        // 3.5 ahead and 0.6 aside.
        std::vector<Vec3> points;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 across = glm::cross(kUp, heading) * side;
            for (const float along : {-1.0f, 0.0f, 1.0f}) {
                points.push_back(position + across * kHalfCar.x + heading * along * kHalfCar.y);
            }
            points.push_back(position + across * kHalfHeadWidth + heading * kHeadReach);
        }
        return points;
    }
};

/// The paths that one move joins, and where it must begin and end.
struct Trip {
    // In driving order and never empty, as the tests name a trip by its first path.
    std::vector<std::string> paths;
    Spot from, to;
};

/// The map's packed templates in an empty world, with no game running on them.
class MapTest : public WorldTest {
protected:
    MapTest()
        : bundle(LoadPrefabs()),
          cars(Instantiate("GamePrefabs/CarWaypoint_Map_A.prefab")),
          workers(Instantiate("GamePrefabs/WorkerWaypoint_Map_A.prefab")),
          visitors(Instantiate("GamePrefabs/VisitorWaypoint_Map_A.prefab")),
          places(Instantiate("GamePrefabs/WorkSpace_MapA.prefab")),
          scene(Instantiate("GamePrefabs/Scene_MapA.prefab")) {}

    std::shared_ptr<Bundle> LoadPrefabs() {
        game::RegisterComponents(world->Single<ComponentRegistry>());
        auto prefabs = Bundle::FromFile(std::filesystem::path(FORECOURT_DATA_DIR) / kBundleFolder /
                                        "gameprefabs.assetbundle");
        // ASSERT macros cannot be used in a function that returns a value, so missing content ends
        // the test with an exception, before the null bundle is read.
        if (!prefabs) throw std::runtime_error("the content is not packed");
        auto& library = world->Single<AssetLibrary>();
        for (const std::string& name : prefabs->AssetNames()) {
            // Cutting off the package root leaves the short form that Instantiate() asks for, such
            // as GamePrefabs/Scene_MapA.prefab. Names must be at least as long as the root, or
            // substr throws.
            library.Add(name.substr(kPackageRoot.size()), prefabs->LoadAsset(name, library));
        }
        return prefabs;
    }
    Node& Instantiate(std::string_view path) {
        // The cast to a reference throws std::bad_cast if the asset at this path is not a
        // template.
        return dynamic_cast<const Template&>(*world->Single<AssetLibrary>().Find(path)).Instantiate();
    }

    static Vec3 First(const Node& path) { return path.Child(0).Position(); }
    static Vec3 Last(const Node& path) { return path.Child(path.ChildCount() - 1).Position(); }

    // Strings the points of all the paths into one curve, in the order given. Where two paths
    // meet, the shared point goes in twice, as the last of one and the first of the next.
    Spline Line(const std::vector<std::string>& paths) const {
        std::vector<Vec3> points;
        for (const std::string& path : paths) {
            for (const Ref<Node>& point : cars.At(path).Children()) points.push_back(point->Position());
        }
        return Spline(points);
    }
    Spot Place(const std::string& path, Vec3 heading) const {
        return {path, places.At(path).Position(), heading};
    }
    // The node's path also becomes the spot's name, which tells places apart in
    // NoTripTouchesACarThatStandsElsewhere.
    Spot Place(const Row& row, int n) const {
        return Place(fmt::format("{}/{}_{}", row.folder, row.kind, n), row.heading);
    }
    Spot EndOf(const std::string& path, Vec3 heading) const { return {path, Last(cars.At(path)), heading}; }

    /// Every move that a car can be asked to make.
    std::vector<Trip> Trips() const {
        // With the present table this gives 237 trips: 7 into the stops, 208 between places or
        // from a place to the exit, 20 at the roadside businesses and 2 from the tunnel.
        std::vector<Trip> trips;
        const Spot waiting = EndOf("start", -kRight), west = EndOf("end", -kRight),
                   east = EndOf("right_end", kRight);
        for (int n = 1; n <= kRows[0].places; ++n) {
            trips.push_back({{fmt::format("stop_in_{}", n)}, waiting, Place(kRows[0], n)});
        }
        for (const Row* from = kRows; from != std::end(kRows); ++from) {
            for (int a = 1; a <= from->places; ++a) {
                const std::string checkout = fmt::format("{}_checkout_{}", from->kind, a);
                trips.push_back({{checkout, "checkout_end_1", "end"}, Place(*from, a), west});
                // Starts at the row after the car's own, so a car may skip kinds of work but never
                // goes back or changes places within a kind. From repair place 2 to wash place 3
                // it takes repair_wash_2_3.
                for (const Row* to = from + 1; to != std::end(kRows); ++to) {
                    for (int b = 1; b <= to->places; ++b) {
                        const std::string path = fmt::format("{}_{}_{}_{}", from->kind, to->kind, a, b);
                        trips.push_back({{path}, Place(*from, a), Place(*to, b)});
                    }
                }
            }
        }
        for (int n = 1; n <= 4; ++n) {
            const Spot pump = Place(fmt::format("Gastations/GasStation_{}", n), kRight);
            const Spot kiosk = Place(fmt::format("Canteen/Canteen_{}", n), kRight);
            const Spot stand = Place(fmt::format("UsedCarmarketCarRoom/CarShow/CarShow_{}", n), -kForward);
            trips.push_back({{fmt::format("gas_{}_in", n)}, EndOf("start_g", kRight), pump});
            // The paths are spelled conteen and the places Canteen; each has to match its own
            // nodes.
            trips.push_back({{fmt::format("conteen_{}_in", n)}, EndOf("start_c", kRight), kiosk});
            trips.push_back({{fmt::format("gas_{}_out", n), "right_end"}, pump, east});
            trips.push_back({{fmt::format("conteen_{}_out", n), "right_end"}, kiosk, east});
            trips.push_back({{fmt::format("usd_sell_out_{}", n), "right_end"}, stand, east});
        }
        // No path ends here, so the spot is taken from the first point of left_start.
        const Spot tunnel{"tunnel", First(cars.At("left_start")), kRight};
        trips.push_back({{"left_start", "start_g"}, tunnel, EndOf("start_g", kRight)});
        trips.push_back({{"left_start", "start_c"}, tunnel, EndOf("start_c", kRight)});
        return trips;
    }

    /// The names of the spots whose cars one that drives along `line` would touch or stop for.
    static std::set<std::string> Touched(const Spline& line, const std::vector<Spot>& parked) {
        std::set<std::string> names;
        // Samples start at 0 and stop before the end: a line of length 10 gives 40 of them, the
        // last at 9.75. The set of names reports a car once, however many samples touch it.
        for (float along = 0; along < line.Length(); along += kStep) {
            const std::vector<Vec3> outline =
                Spot{"", line.PointAt(along), line.DirectionAt(along)}.Outline();
            for (const Spot& spot : parked) {
                if (std::ranges::any_of(outline, [&](Vec3 point) { return spot.Covers(point); }))
                    names.insert(spot.name);
            }
        }
        return names;
    }

    // Members are initialised in the order of their declaration, so this one must stay above the
    // nodes: LoadPrefabs() fills the library from which Instantiate() takes their templates.
    std::shared_ptr<Bundle> bundle;
    Node &cars, &workers, &visitors, &places, &scene;
};

TEST_F(MapTest, EveryTripIsUnbrokenAndArrivesWithItsPlacesHeading) {
    // The dot product of two unit vectors is the cosine of the angle between them, so a value
    // above this one, about 0.996, means less than 5 degrees apart.
    const float straightOn = std::cos(glm::radians(5.0f));
    for (const Trip& trip : Trips()) {
        SCOPED_TRACE(trip.paths.front());
        // Moves along the chain: each path must begin where the one before it ended, and the last
        // must end at the destination.
        Vec3 reached = trip.from.position;
        for (const std::string& path : trip.paths) {
            EXPECT_LT(glm::distance(reached, First(cars.At(path))), 0.01f) << path;
            reached = Last(cars.At(path));
        }
        EXPECT_LT(glm::distance(reached, trip.to.position), 0.01f);

        const Spline line = Line(trip.paths);
        EXPECT_GT(glm::dot(line.DirectionAt(0), trip.from.heading), straightOn);
        EXPECT_GT(glm::dot(line.DirectionAt(line.Length()), trip.to.heading), straightOn);
        // Starts at the cosine of no turn at all; the smallest cosine found belongs to the
        // sharpest turn. The limit of 15 degrees within 0.25 units rejects bends with a radius
        // below about 0.95.
        float sharpest = 1;
        for (float along = kStep; along < line.Length(); along += kStep) {
            sharpest = std::min(sharpest, glm::dot(line.DirectionAt(along - kStep), line.DirectionAt(along)));
        }
        EXPECT_GT(sharpest, std::cos(glm::radians(15.0f))) << "a kink";
    }
}

TEST_F(MapTest, NoTripTouchesACarThatStandsElsewhere) {
    const std::vector<Trip> trips = Trips();
    // Every spot that some trip leaves from, 38 in all. emplace keeps the first entry for a name,
    // so a place that many trips leave counts once. The exits are not among them, as no trip
    // starts there.
    std::map<std::string, Spot> standing;
    for (const Trip& trip : trips) standing.emplace(trip.from.name, trip.from);

    for (const Trip& trip : trips) {
        std::vector<Spot> others;
        for (const auto& [name, spot] : standing) {
            // A car overlaps its own start as it leaves and its destination as it arrives, so
            // neither can count as an obstacle.
            if (name != trip.from.name && name != trip.to.name) others.push_back(spot);
        }
        EXPECT_THAT(Touched(Line(trip.paths), others), testing::IsEmpty()) << trip.paths.front();
    }
}

TEST_F(MapTest, AQueueOfFiveHoldsUpNoOtherTraffic) {
    const std::vector<std::string> routes[] = {{"start"},
                                               {"left_start", "start_g"},
                                               {"left_start", "start_c"},
                                               {"left_start", "right_end"},
                                               {"car_npc_1"},
                                               {"car_npc_2"}};
    for (const std::string queue : {"start", "start_g", "start_c"}) {
        const Spline line = Line({queue});
        std::vector<Spot> queued;
        for (const float place : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
            // Counted back from the head of the queue at the end of the line. The fifth car is 22
            // units back and must still be more than 5.5 from the start, so the line has to be
            // longer than 27.5.
            const float along = line.Length() - place * kQueueSpacing;
            ASSERT_GT(along, kQueueSpacing) << queue;
            // All five carry the queue's name, so a failure lists it once, whichever of them is
            // touched.
            queued.push_back({queue, line.PointAt(along), line.DirectionAt(along)});
        }
        for (const auto& route : routes) {
            // Traffic bound for this queue is meant to meet it. For start_g this skips the route
            // that ends there but still checks the one to start_c.
            if (route.back() == queue) continue;
            EXPECT_THAT(Touched(Line(route), queued), testing::IsEmpty()) << route.back();
        }
    }
}

TEST_F(MapTest, OnlyCarsThatPayPassTheCheckoutAndOnlyThoseThatEnterRaiseTheGate) {
    const auto touches = [&](const std::string& path, const std::string& trigger) {
        // The corners follow the world's axes and use the collider's size as it stands, without
        // the node's rotation or scale.
        const Vec3 centre = places.At(trigger).Position(), half = places.At<BoxCollider>(trigger).size / 2.0f;
        // Tests the trigger's points against the car's body. The centre is needed too, since a car
        // can pass between the corners of a wide trigger.
        std::vector<Vec3> points{centre};
        for (const Vec3 corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            points.push_back(centre + corner * half);
        }
        const Spline line = Line({path});
        for (float along = 0; along < line.Length(); along += kStep) {
            const Spot car{"", line.PointAt(along), line.DirectionAt(along)};
            if (std::ranges::any_of(points, [&](Vec3 point) { return car.Covers(point); })) return true;
        }
        return false;
    };
    EXPECT_EQ(places.At("OutCollider").tag, "Out");
    for (const std::string path : {"start", "stop_in_1", "stop_in_7", "checkout_end_1", "end", "car_npc_1"}) {
        // Comparing with a condition checks both directions: the named path must touch the trigger
        // and the other five must not.
        EXPECT_EQ(touches(path, "OutCollider"), path == "checkout_end_1") << path;
        EXPECT_EQ(touches(path, "InCollider"), path.starts_with("stop_in")) << path;
    }
}

TEST_F(MapTest, WorkersWalkRoundTheirCarToItsBonnet) {
    for (const Row& row : kRows) {
        for (int n = 1; n <= row.places; ++n) {
            const Spot car = Place(row, n);
            SCOPED_TRACE(car.name);
            const Node& walk = workers.At(fmt::format("worker_{}_{}", row.kind, n));
            // The walk should end 2.75 ahead of the car's centre, 0.75 clear of its front. The
            // tolerance of 0.3 still keeps the worker outside the body, at 2.45 or more.
            EXPECT_LT(glm::distance(Last(walk), car.position + car.heading * (kHalfCar.y + 0.75f)), 0.3f);
            // At a stop a second path takes over exactly where the walk ends and leads past the
            // car's side towards +x. Elsewhere the walk must instead begin where the patrol of the
            // same place begins.
            if (row.kind == "stop") {
                const Node& round = workers.At(fmt::format("bezier_stop_{}", n));
                ASSERT_EQ(round.ChildCount(), 4);
                EXPECT_EQ(First(round), Last(walk));
                EXPECT_GT(Last(round).x, car.position.x + kHalfCar.x);
            } else {
                EXPECT_EQ(First(walk), First(workers.At(fmt::format("worker_{}_patrol_{}", row.kind, n))));
            }
            // Takes the points of every worker's path, not just those that belong to this car.
            for (const Ref<Node>& path : workers.Children()) {
                for (const Ref<Node>& point : path->Children())
                    EXPECT_FALSE(car.Covers(point->Position())) << path->name;
            }
        }
    }
    for (const char* patrol : {"worker_stop_patrol_1", "worker_stop_patrol_2"})
        EXPECT_EQ(workers.At(patrol).ChildCount(), 2);
}

TEST_F(MapTest, VisitorsReachTheirShowcaseAndFindTheWayOut) {
    int path = 0;
    // Listed in the order of the visitors' paths: Visitor_2 leads to showcase 5 and Visitor_3 to
    // showcase 2. EXPECT_LT evaluates its arguments once, so path advances by one for each
    // showcase.
    for (const int showcase : {1, 5, 2, 3, 4}) {
        const Vec3 car = places.At(fmt::format("Rest/bookParent/bookCar_{}", showcase)).Position();
        EXPECT_LT(glm::distance(Last(visitors.At(fmt::format("Visitor_{}", ++path))), car), 4) << showcase;
    }
    // Path 6 runs on into 7 and 7 into 8; path 9 joins at the start of 8 as well.
    for (const auto& [before, after] : {std::pair{6, 7}, {7, 8}, {9, 8}}) {
        EXPECT_EQ(Last(visitors.At(fmt::format("Visitor_{}", before))),
                  First(visitors.At(fmt::format("Visitor_{}", after))));
    }
}

TEST_F(MapTest, ATapOnAPlaceReachesThatPlace) {
    const Vec3 view = FromEuler({50, -25, 0}) * kForward;
    const auto tapped = [&](Vec3 point) {
        // The ray starts 100 units before the point, against the view, and reaches 400 beyond it,
        // so a collider of another place in front of the target can be found.
        const auto hit = Raycast({point - view * 100.0f, view}, 500, LayerMask(kTapLayer));
        return hit ? hit->collider->GetNode().Path() : "nothing";
    };
    places.At("Stop/stop_1").SetActive(false);
    for (const Ref<BoxCollider>& box : places.GetAllInChildren<BoxCollider>()) {
        const Node& target = box->GetNode();
        // The supermarket's marker covers it until it is built.
        if (target.layer != kTapLayer || &target == &places.At("Market/OnClick")) continue;
        EXPECT_EQ(tapped(target.Position()), target.Path());
    }
}

TEST_F(MapTest, EveryLiftRisesAndComesDownWithinASecond) {
    for (const Ref<Node>& place : scene.At("Scenes/Building/WorkshopFloor/Repair").Children()) {
        place->At("UnLock").SetActive(true);
        for (const char* star : {"UnLock/Star_1", "UnLock/Star_2", "UnLock/Star_3"}) {
            Node& look = place->At(star);
            look.SetActive(true);
            // Up comes first: a lift that never moved would pass the check for down, but not this
            // one.
            for (const bool up : {true, false}) {
                look.At<Animator>("WorkshopItems_1").SetBool("UP", up);
                Run(1);
                EXPECT_NEAR(look.At("WorkshopItems_1/WorkshopItems_01_UD").Position().y, up ? 0.9f : 0, 0.01f)
                    << look.Path();
            }
        }
    }
}

}  // namespace
}  // namespace game
