/*
 * Poses a figure and paints it limb by limb. For each limb DrawFigure has the skeleton place both
 * ends in the stance, projects them to the screen, and sweeps over the pixels between them. One
 * record of nearness is shared by all limbs, so a limb hides what is behind it whatever the order
 * of the source. Shadows go through the same sweep but only onto pixels that are still clear.
 * Between works apart from this, making the stances that lie between key stances.
 */
#include "tools/datagen/figures/figure.h"

#include <algorithm>

#include "tools/datagen/chance.h"

namespace datagen {
namespace {

constexpr int Tenths = 10;

// Where a person's right hand rests.
constexpr Vector Grip{26, 0, 52};

// Thinner limbs would fall between the pixels.
constexpr int LeastRadius = 6;

// Looks up the sine and cosine once, so that one angle can be applied to the many points of a
// figure in whole numbers.
class Rotation {
public:
    explicit Rotation(int angle) : sine_(FineSine(angle)), cosine_(FineCosine(angle)) {}

    // Turns the second axis towards the first.
    void Apply(int& first, int& second) const {
        // Held back until the second axis is done, which still needs the old first one. A quarter
        // turn takes (0, 10) to (10, 0).
        const int turned = (first * cosine_ + second * sine_) / FullSwing;
        second = (second * cosine_ - first * sine_) / FullSwing;
        first = turned;
    }

private:
    int sine_;
    int cosine_;
};

// Finds the points of a figure in one stance: X to the east, Y to the north.
class Skeleton {
public:
    // Only a reference to the stance is kept, so the stance must outlive the skeleton.
    Skeleton(const Stance& stance, int turn)
        : stance_(stance),
          tilt_(stance.Tilt),
          roll_(stance.Roll),
          turn_(turn + stance.Spin),
          gunPitch_(stance.GunPitch),
          gunYaw_(stance.GunYaw) {}

    // The joint's own move comes first, then tilt, roll and shift, and the turn last, because the
    // others are measured along the figure's own axes.
    Vector PlaceOf(const LimbEnd& end) const {
        Vector place = end.Place;
        // The gun is pitched and yawed about the grip, and only the grip goes through the body's
        // tilt and roll. So a leaning body carries the gun along without changing its aim.
        if (end.Follows == Joint::Gun || end.Follows == Joint::Flash) {
            gunPitch_.Apply(place.Z, place.Y);
            gunYaw_.Apply(place.X, place.Y);
            place = place + WithBody(Grip + stance_.RightHand);
        } else {
            // The sign of the resting place tells left from right. A point at exactly 0 counts as
            // right.
            place = WithBody(place + MoveOf(end.Follows, place.X < 0));
        }
        turn_.Apply(place.X, place.Y);
        // Whatever a stance would push into the ground is laid flat on it.
        place.Z = std::max(place.Z, 0);
        return place;
    }

private:
    Vector WithBody(Vector place) const {
        tilt_.Apply(place.Y, place.Z);
        roll_.Apply(place.X, place.Z);
        // Added after the rotations, so that the shift is not tilted or rolled, though the turn
        // still swings it round.
        return place + stance_.Shift;
    }

    Vector MoveOf(Joint joint, bool left) const {
        const Vector hand = left ? stance_.LeftHand : stance_.RightHand;
        const Vector foot = left ? stance_.LeftFoot : stance_.RightFoot;
        switch (joint) {
            case Joint::Head: return stance_.Head;
            case Joint::Jaw: return stance_.Head + stance_.Jaw;
            case Joint::Tail: return stance_.Tail;
            case Joint::Hand: return hand;
            // Elbows and knees go half as far as the hand or foot, since the other end of the limb
            // stays with the body.
            case Joint::Elbow: return hand.Scaled(1, 2);
            case Joint::Foot: return foot;
            // A raised foot also bends the knee forwards: a foot moved by 20 ahead and 16 up moves
            // the knee by 10 + 12 = 22 ahead and 8 up.
            case Joint::Knee: return foot.Scaled(1, 2) + Vector{0, foot.Z * 3 / 4, 0};
            default: return {};
        }
    }

    const Stance& stance_;
    Rotation tilt_;
    Rotation roll_;
    Rotation turn_;
    Rotation gunPitch_;
    Rotation gunYaw_;
};

// A limb's end on the screen, in tenths of a pixel.
struct Ball {
    int X;
    int Y;
    // Greater is closer to the viewer.
    int Nearness;
    int Radius;
};

// Calls plot(x, y, nearness, shade) for each pixel of the limb between two balls. The shade runs from -2,
// facing the sun, to 2.
template <class Plot> void Sweep(const Picture& picture, const Ball& a, const Ball& b, Plot plot) {
    // The limb's box is cut to the picture, which keeps the plotted pixels inside it. The painting
    // code indexes its record with no check of its own.
    const int left = std::max(std::min(a.X - a.Radius, b.X - b.Radius) / Tenths, 0);
    const int top = std::max(std::min(a.Y - a.Radius, b.Y - b.Radius) / Tenths, 0);
    const int right = std::min(std::max(a.X + a.Radius, b.X + b.Radius) / Tenths, picture.Width - 1);
    const int bottom = std::min(std::max(a.Y + a.Radius, b.Y + b.Radius) / Tenths, picture.Height - 1);
    const Ball way{b.X - a.X, b.Y - a.Y, b.Nearness - a.Nearness, b.Radius - a.Radius};
    // The square of the length. It is at least 1, so that a limb whose ends fall together is drawn
    // as a ball instead of dividing by zero.
    const int length = std::max(way.X * way.X + way.Y * way.Y, 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int east = x * Tenths + Tenths / 2 - a.X;
            const int south = y * Tenths + Tenths / 2 - a.Y;
            // The nearest point of the limb's axis, in 64ths of the way from a to b. For an axis
            // 40 long, a pixel 10 along it gives 10 * 40 * 64 / 1600 = 16, a quarter of the way.
            // The clamp rounds off the ends.
            const int along = std::clamp((east * way.X + south * way.Y) * 64 / length, 0, 64);
            const int offX = east - way.X * along / 64;
            const int offY = south - way.Y * along / 64;
            const int radius = a.Radius + way.Radius * along / 64;
            // The square of the radius less that of the distance from the axis, so it is negative
            // outside the limb. With radius 20 and a pixel 12 to the east it is 256, which adds 12
            // to the nearness and gives shade 1. The two offsets together reach at most 1.41
            // radii, so the shade stays within 2.
            const int bulge = radius * radius - offX * offX - offY * offY;
            if (bulge < 0) continue;
            plot(x, y, a.Nearness + way.Nearness * along / 64 + bulge / radius, (offX + offY) * 2 / radius);
        }
    }
}

// Figures are seen from lower down than the ground is, or they would be all hat.
Ball Seen(Vector place, int radius, const FigureView& view) {
    place = place.Scaled(view.Percent, 100);
    // Going 30 north moves a point 20 up the screen, and rising by 10 moves it 9 up. Points
    // farther south or higher up count as nearer. The least radius also keeps Sweep from dividing
    // by zero.
    return {view.Feet.X * Tenths + Tenths / 2 + place.X,
            view.Feet.Y * Tenths - place.Y * 2 / 3 - place.Z * 9 / 10, place.Z / 2 - place.Y * 5 / 6,
            std::max(radius * view.Percent / 100, LeastRadius)};
}

Vector ShadowOf(Vector place) {
    // The shadow falls to the south-east: a point 30 high throws it 12 east and 10 south.
    return {place.X + place.Z * 2 / 5, place.Y - place.Z / 3, 0};
}

}  // namespace

Stance Between(std::initializer_list<Stance> keys, int step, int steps) {
    const int last = static_cast<int>(keys.size()) - 1;
    const int spans = std::max(steps - 1, 1);
    // Steps run from 0 to steps - 1 and there must be at least one key. With 4 keys and 8 steps,
    // step 3 gives 3 * 3 / 7 = 1 with 2 left over, so the stance is 2/7 of the way from key 1 to
    // key 2. Step 7 lands on the last key.
    const Stance& from = keys.begin()[step * last / spans];
    // At the last step there is no next key, so the last one is taken again.
    const Stance& to = keys.begin()[std::min(step * last / spans + 1, last)];
    const int part = step * last % spans;

    // Firing cannot be blended, so it stays that of the earlier key.
    Stance stance = from;
    for (const auto joint : {&Stance::LeftFoot, &Stance::RightFoot, &Stance::LeftHand, &Stance::RightHand,
                             &Stance::Head, &Stance::Jaw, &Stance::Tail, &Stance::Shift}) {
        stance.*joint = from.*joint + (to.*joint - from.*joint).Scaled(part, spans);
    }
    for (const auto angle :
         {&Stance::Tilt, &Stance::Roll, &Stance::Spin, &Stance::GunPitch, &Stance::GunYaw}) {
        stance.*angle += (to.*angle - from.*angle) * part / spans;
    }
    return stance;
}

Picture DrawFigure(const Figure& figure, const Stance& stance, const FigureView& view) {
    Picture picture(view.Width, view.Height);
    // Starts at the lowest value, so that the first limb to reach a pixel is painted.
    std::vector<int16_t> nearest(picture.Pixels.size(), INT16_MIN);
    const Skeleton skeleton(stance, view.Turn);
    for (const Limb& limb : figure.Limbs) {
        if (limb.From.Follows == Joint::Flash && !stance.Firing) continue;
        const Vector from = skeleton.PlaceOf(limb.From);
        const Vector to = skeleton.PlaceOf(limb.To);
        const auto paint = [&](int x, int y, int nearness, int shade) {
            int16_t& record = nearest[y * picture.Width + x];
            // At equal nearness the later limb wins, so the source's order still settles ties.
            if (nearness < record) return;
            record = static_cast<int16_t>(nearness);
            // The shade moves up to 2 places either way: a limb with step 6 uses colours 4 to 8 of
            // its ramp.
            picture.Set(x, y, limb.Colours[limb.Step + shade]);
        };
        Sweep(picture, Seen(from, limb.From.Radius, view), Seen(to, limb.To.Radius, view), paint);

        if (!view.GroundShadow) continue;
        const auto darken = [&](int x, int y, int, int) {
            // The record of nearness is left alone, so later limbs paint over a shadow, while a
            // shadow never covers a limb.
            if (picture.At(x, y) == Clear) picture.Set(x, y, Shadow);
        };
        Sweep(picture, Seen(ShadowOf(from), limb.From.Radius * 3 / 4, view),
              Seen(ShadowOf(to), limb.To.Radius * 3 / 4, view), darken);
    }
    return picture;
}

}  // namespace datagen
