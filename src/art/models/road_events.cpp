/*
 * Builds the models for roadside and repair scenes from blocks, rods, turned profiles and flat
 * tiles, with each function passing its building steps to Cached. Where a model has variants, the
 * parameters that its steps read are also given to Cached as the key, so a new parameter has to
 * join them there. Parts are stacked by written-out heights, one often starting where another
 * ends, so a changed height means moving whatever rests on it. Flat details lie slightly above the
 * surface they mark, which keeps the two from coinciding. The wheel, the screw and the jacked-up
 * car all turn their detailed side toward -x.
 */
#include "art/models/road_events.h"

#include "art/models/toy_builder.h"

namespace tolltown::Models {
using namespace Paint;

namespace {

constexpr Color Rubber = Color::Hex(0x33353F);
constexpr Color Rim = Color::Hex(0xC9D1DB);
// The same value as Asphalt in the town's header but defined apart, so a change to one has to be
// repeated in the other if they are to match.
constexpr Color FreshTarmac = Color::Hex(0x4A5160);
constexpr Color Drum = Color::Hex(0xF2A93B);

/// Parts that are turned about the upright axis, laid on the x axis with their top toward -x.
void OnAxle(ToyBuilder& toy, const std::function<void()>& parts) {
    toy.Within({.Turn = {0, 0, 90}}, parts);
}

}  // namespace

MeshRef WarningTriangle() {
    return Cached([](ToyBuilder& toy) {
        // The three sides share their end points, so moving a corner means changing it in two
        // calls.
        const auto side = [&](Vec3 from, Vec3 to) { toy.Rod(from, to, 0.07f, Red, 4); };
        side({-0.45f, 0.1f, 0}, {0.45f, 0.1f, 0});
        side({-0.45f, 0.1f, 0}, {0, 0.85f, 0});
        side({0.45f, 0.1f, 0}, {0, 0.85f, 0});
        toy.Block({0, 0, 0.15f}, {0.6f, 0.05f, 0.3f}, Charcoal);
    });
}

MeshRef SmokePuff() {
    return Cached([](ToyBuilder& toy) {
        toy.Blob({0, 0, 0}, 0.55f, 0.8f, Silver.Lighter(0.4f), 7);
        toy.Blob({0.35f, 0.45f, 0.1f}, 0.4f, 0.6f, Silver.Lighter(0.2f), 6);
        toy.Blob({-0.3f, 0.6f, -0.1f}, 0.35f, 0.5f, White, 6);
    });
}

MeshRef RoadWorkSign() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, 0, 0}, {0.7f, 0.08f, 0.5f}, Slate);
        toy.Block({0, 0.08f, 0}, {0.08f, 1.1f, 0.08f}, Steel);
        toy.Prism({{-0.55f, 0}, {0.55f, 0}, {0, 0.95f}}, -0.06f, 0.06f, Red, Red);
        toy.Within({.At = {0, 1.1f, -0.08f}, .Turn = {-90, 0, 0}}, [&] {
            toy.Prism({{-0.42f, 0.08f}, {0.42f, 0.08f}, {0, 0.8f}}, 0, 0.03f, White, White);
            toy.Block({0, 0.03f, -0.28f}, {0.1f, 0.02f, 0.25f}, Charcoal);
        });
    });
}

MeshRef Debris() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0.4f, 0, 0.2f}, {0.9f, 0.12f, 0.25f}, Red);
        toy.Block({-0.5f, 0, -0.3f}, {0.5f, 0.08f, 0.3f}, Silver);
        // The glass lies at 0.03, lower than the tops of the blocks at 0.12 and 0.08, so both
        // pieces are kept clear of them; under a block they would be hidden.
        toy.Tile({0.1f, 0.03f, -0.6f}, {0.7f, 0.5f}, Glass.Lighter(0.3f));
        toy.Tile({-0.7f, 0.03f, 0.5f}, {0.4f, 0.3f}, Glass.Lighter(0.3f));
    });
}

MeshRef ArrowSwitchBoard() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, 0, 0}, {0.3f, 2.6f, 0.3f}, Steel);
        toy.Turned({0, 2.6f, 0}, {{2.1f, 0}, {2.1f, 0.35f}}, Navy, 20);
        // The white face starts at 2.6 + 0.35 = 2.95, on top of the navy disc, and is 0.2 smaller
        // in radius, which leaves a navy rim. The arrow is a mesh of its own, so it can be lit
        // apart from the board.
        toy.Turned({0, 2.95f, 0}, {{1.9f, 0}, {1.9f, 0.05f}}, White, 20);
    });
}

MeshRef SwitchArrow(bool lit) {
    return Cached(lit, [lit](ToyBuilder& toy) {
        const Color color = lit ? Green : Silver;
        const float height = lit ? 0.25f : 0.12f;
        // The origin lies in the shaft, 0.2 from the tail and 1.6 from the tip. Turned about the
        // middle of the board, the arrow therefore stays within the white face's radius of 1.9.
        // Shaft and head meet at 0.75 and share one height, so they read as a single piece.
        toy.Prism({{-0.28f, -0.2f}, {0.28f, -0.2f}, {0.28f, 0.75f}, {-0.28f, 0.75f}}, 0, height, color,
                  color.Darker(0.2f));
        toy.Prism({{-0.7f, 0.75f}, {0.7f, 0.75f}, {0, 1.6f}}, 0, height, color, color.Darker(0.2f));
    });
}

MeshRef Wheel(bool broken) {
    return Cached(broken, [broken](ToyBuilder& toy) {
        OnAxle(toy, [&] {
            // This is the radius at the tyre's two edges only; the middle of the tread keeps
            // WheelRadius either way. A sound tyre thus has a flat tread, while a broken one
            // changes radius toward its edges.
            const float tyre = broken ? 0.34f : WheelRadius;
            toy.Turned({0, -0.13f, 0}, {{tyre, 0}, {WheelRadius, 0.05f}, {WheelRadius, 0.21f}, {tyre, 0.26f}},
                       broken ? Rubber.Lighter(0.15f) : Rubber, 16);
            // The layers follow on along the axle: the tyre spans -0.13 to 0.13, the rim goes on
            // to 0.16 and the hub to 0.19. OnAxle then turns that end to -x.
            toy.Turned({0, 0.13f, 0}, {{0.26f, 0}, {0.22f, 0.03f}}, broken ? Steel : Rim, 12);
            toy.Turned({0, 0.16f, 0}, {{0.09f, 0}, {0.07f, 0.03f}}, Slate, 8);
        });
        // These blocks are added outside OnAxle, so their y is the real upright.
        if (broken) {
            toy.Block({-0.05f, 0.3f, -0.05f}, {0.3f, 0.06f, 0.1f}, Red);  // A tear in the tread.
            toy.Block({-0.05f, -0.36f, 0.1f}, {0.3f, 0.05f, 0.28f}, Rubber.Darker(0.3f));
        }
    });
}

MeshRef Screw() {
    return Cached([](ToyBuilder& toy) {
        OnAxle(toy, [&] {
            // The shank ends at -0.02 + 0.05 = 0.03, where the wider head begins. As on the wheel,
            // the outer end faces -x.
            toy.Turned({0, -0.02f, 0}, {{0.025f, 0}, {0.025f, 0.05f}}, Steel, 6);
            toy.Turned({0, 0.03f, 0}, {{0.06f, 0}, {0.06f, 0.04f}}, Gold, 6);
        });
    });
}

MeshRef CarOnJack() {
    return Cached([](ToyBuilder& toy) {
        constexpr Color Body = Coral;
        toy.Block({0, 0.55f, 0}, {1.8f, 0.6f, 5}, Body);
        toy.Block({0, 1.15f, -0.3f}, {1.6f, 0.6f, 2.6f}, Body.Lighter(0.1f), Body);
        // Each pane sits 0.01 outside the cabin, whose side is at x = -0.8 and whose front is at z
        // = -0.3 + 1.3 = 1. Flush with the wall, they would coincide with it.
        toy.Pane({-0.81f, 1.45f, -0.3f}, {2.2f, 0.4f}, -AxisX, Windscreen);
        toy.Pane({0, 1.45f, 1.01f}, {1.4f, 0.4f}, AxisZ, Windscreen);
        toy.Block({-0.91f, 0.5f, 2.4f}, {0.02f, 0.15f, 0.15f}, Lamplight);
        toy.Block({-0.91f, 0.5f, -2.4f}, {0.02f, 0.15f, 0.15f}, Red);
        // The near wheel arches, and the far wheels.
        for (float z : {-1.6f, 1.6f}) toy.Block({-0.91f, 0.25f, z}, {0.04f, 0.45f, 1}, Charcoal);
        // There are three wheels only: the place at x = -0.6, z = -1.6 stays empty, and the jack
        // stands there.
        toy.Block({-0.6f, 0.1f, 1.6f}, {0.3f, 0.4f, 0.8f}, Rubber);
        toy.Block({0.6f, 0.1f, 1.6f}, {0.3f, 0.4f, 0.8f}, Rubber);
        toy.Block({0.6f, 0.1f, -1.6f}, {0.3f, 0.4f, 0.8f}, Rubber);
        // The jack under the sill.
        toy.Block({-0.3f, 0, -1.6f}, {0.8f, 0.12f, 0.5f}, Red);
        toy.Block({-0.3f, 0.12f, -1.6f}, {0.15f, 0.33f, 0.15f}, Steel);
    });
}

MeshRef Workshop() {
    return Cached([](ToyBuilder& toy) {
        // Far wider than the bench, so that a wide window sees wall and floor to its edges.
        constexpr float Across = 48;
        toy.Block({0, -0.1f, 0}, {14, 0.1f, Across}, Paving.Darker(0.08f));
        // The joints run to 18 * 1.3 = 23.4 either way, just inside the floor's half width of 24.
        // A wider floor needs more of them.
        for (int i = -18; i <= 18; ++i) toy.Tile({0, 0.01f, float(i) * 1.3f}, {14, 0.06f}, Paving.Darker(0.15f));
        toy.Block({5, 0, 0}, {0.3f, 5, Across}, Sky.Lighter(0.3f));
        // The board's back touches the wall's face at x = 4.85, and the tools in turn touch the
        // board's front at 4.75, so the three have to be moved together.
        toy.Block({4.8f, 2.2f, 1.8f}, {0.1f, 1.6f, 3.2f}, Wood);
        for (int i = 0; i < 4; ++i)
            toy.Block({4.7f, 2.5f + 0.35f * float(i % 2), 0.6f + 0.75f * float(i)}, {0.1f, 0.7f, 0.12f},
                      i % 2 ? Steel : Red);
        toy.Block({4.2f, 0, -3}, {1.2f, 1, 2}, Red.Darker(0.1f), Red);
        toy.Block({4.2f, 1, -3}, {1, 0.05f, 1.8f}, Charcoal);
    });
}

MeshRef Toolbox() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, 0, 0}, {0.9f, 0.45f, 0.45f}, Red, Red.Lighter(0.1f));
        toy.Block({0, 0.45f, 0}, {0.85f, 0.05f, 0.4f}, Red.Darker(0.2f));
        toy.Block({0, 0.5f, 0}, {0.4f, 0.08f, 0.06f}, Charcoal);
        toy.Block({0.2f, 0.5f, 0.1f}, {0.3f, 0.04f, 0.06f}, Steel);
    });
}

MeshRef Mixer() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, 0.35f, 0}, {1.9f, 0.35f, 5.2f}, Slate);
        toy.Block({0, 0.7f, 1.7f}, {1.9f, 1.5f, 1.4f}, Yellow, Yellow.Darker(0.1f));
        toy.Pane({0, 1.75f, 2.41f}, {1.6f, 0.6f}, AxisZ, Windscreen);
        for (float z : {-1.6f, 1.7f}) {
            for (float x : {-0.95f, 0.95f}) toy.Block({x, 0, z}, {0.3f, 0.7f, 0.7f}, Rubber);
        }
        // The drum's profile is 2.8 long and starts at -1.4, so the tilt turns it about its own
        // middle and leaves that at `At`.
        toy.Within({.At = {0, 1.2f, -0.5f}, .Turn = {-70, 0, 0}}, [&] {
            toy.Turned({0, -1.4f, 0}, {{0.5f, 0}, {1.05f, 0.8f}, {1.05f, 1.8f}, {0.45f, 2.8f}}, Drum, 12);
        });
        // The chute, from the drum's mouth down over the cab.
        toy.Rod({0, 2.4f, 0.6f}, MixerChute, 0.18f, Steel, 6);
    });
}

MeshRef AsphaltLoad() {
    return Cached([](ToyBuilder& toy) {
        toy.Blob({0, 0, 0}, 0.8f, 0.5f, Charcoal, 8);
        toy.Blob({0.2f, 0.3f, 0.1f}, 0.45f, 0.4f, Charcoal.Lighter(0.1f), 6);
    });
}

MeshRef Meadow() {
    return Cached([](ToyBuilder& toy) {
        toy.Block({0, -0.6f, 0}, {150, 0.3f, 100}, Lawn);  // To the edges of a wide window.
        for (int i = 0; i < 36; ++i) {
            // Multiplying and wrapping scatters the patches without a random stream, so the meadow
            // is the same each time: patch 1 lies at (-28, 13) and patch 2 at (9, -14). The ranges
            // stop 10 or more short of the edges, and -0.28 is just above the grass at -0.3.
            const Vec3 at{float((i * 37) % 130 - 65), -0.28f, float((i * 53) % 80 - 40)};
            toy.Tile(at, {1.6f, 1.2f}, i % 2 ? Lawn.Lighter(0.15f) : Leaves);
        }
    });
}

MeshRef RoadPatch(float length, float width) {
    // Length comes first in the parameters and the key, but the tile takes its x size first, so
    // the two are swapped there and the patch runs along z.
    return Cached(std::pair(length, width), [&](ToyBuilder& toy) { toy.Tile({0, 0.02f, 0}, {width, length}, White); });
}

MeshRef BrokenRoad(float length, float width) {
    return Cached(std::pair(length, width), [&](ToyBuilder& toy) {
        // The verge reaches 3 past the road on each side, and everything runs on 5 past each end
        // of `length`. Its top at -0.1 is where the tarmac starts, which brings the road's surface
        // to 0.
        toy.Block({0, -0.4f, 0}, {width + 6, 0.3f, length + 10}, Lawn);
        toy.Block({0, -0.1f, 0}, {width, 0.1f, length + 10}, FreshTarmac);
        // The offset is half the strip's width, so its inner edge meets the road's edge exactly.
        // It rises to 0.1 above the tarmac.
        for (float x : {-1.0f, 1.0f}) toy.Block({x * (width / 2 + 0.2f), -0.1f, 0}, {0.4f, 0.2f, length + 10}, Paving);
        for (int i = 0; i < 6; ++i) {
            // Six marks span the length with five gaps, stepping through x = -0.8, 0 and 0.8: for
            // a length of 10 they lie at z = -5, -3, -1, 1, 3 and 5. At 0.005 they stay below a
            // RoadPatch, which lies at 0.02 above the same origin.
            const float z = -length / 2 + length * float(i) / 5;
            toy.Tile({float(i % 3 - 1) * 0.8f, 0.005f, z}, {0.15f, 1.2f}, Charcoal);
        }
    });
}

}  // namespace tolltown::Models
