// Beasts in their attitudes, heads, faces and demi-beasts, facing and
// turning: each blazon against the picture file the interpreter chose and
// facts about the pixels painted (the charge's trace: what differs from the
// plain field).
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

// The pixels a blazon's charges paint over its field: the shield drawn with
// the charge, against the field drawn alone.
struct trace {
    int left = 9999, top = 9999, right = -1, bottom = -1;
    long pixels = 0;
    long upper_left = 0, upper_right = 0; // pixels of the upper half, each side of the middle
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    // In true proportions: the screen's pixels are 1.37 times as tall as wide.
    bool taller_than_wide() const { return height() * 1.3714 > width(); }
    // Where the head is, in a beast or a head in profile: the upper half's
    // mass lies to that side.
    bool faces_dexter() const { return upper_left > upper_right; }
    bool operator==(const trace&) const = default;
};

class Beasts : public Pipeline {
  protected:
    std::vector<uint8_t> shield_pixels() {
        std::vector<uint8_t> out;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) out.push_back(uint8_t(shield(x, y)));
        return out;
    }
    // The charges' trace of "FIELD, CHARGES", the field being the blazon's
    // first word.
    trace traced(const std::string& blazon_text) {
        std::string field = blazon_text.substr(0, blazon_text.find(','));
        SetUp();
        interpret(field);
        std::vector<uint8_t> plain = shield_pixels();
        SetUp();
        interpret(blazon_text);
        std::vector<uint8_t> drawn = shield_pixels();
        trace t;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) {
                size_t i = size_t(y) * 280 + size_t(x);
                if (plain[i] == drawn[i]) continue;
                ++t.pixels;
                t.left = std::min(t.left, x);
                t.right = std::max(t.right, x);
                t.top = std::min(t.top, y);
                t.bottom = std::max(t.bottom, y);
            }
        int mid_x = (t.left + t.right) / 2, mid_y = (t.top + t.bottom) / 2;
        for (int y = t.top; y <= mid_y; ++y)
            for (int x = t.left; x <= t.right; ++x) {
                size_t i = size_t(y) * 280 + size_t(x);
                if (plain[i] == drawn[i]) continue;
                (x < mid_x ? t.upper_left : t.upper_right) += 1;
            }
        charge_pixels = drawn;
        field_pixels = plain;
        return t;
    }
    std::vector<uint8_t> charge_pixels, field_pixels;
    bool at(int x, int y) const {
        size_t i = size_t(y) * 280 + size_t(x);
        return charge_pixels[i] != field_pixels[i];
    }
    // How far in from the trace's edge, along its middle line, the first
    // pixel of the charge lies: the open side of a crescent is far.
    int gap(const trace& t, int dx, int dy) const {
        int x = dx > 0 ? t.left : dx < 0 ? t.right : (t.left + t.right) / 2;
        int y = dy > 0 ? t.top : dy < 0 ? t.bottom : (t.top + t.bottom) / 2;
        int n = 0;
        while (x >= t.left && x <= t.right && y >= t.top && y <= t.bottom && !at(x, y)) {
            x += dx;
            y += dy;
            ++n;
        }
        return n;
    }
    // The picture file of the coat's first charge.
    static std::string first_file() {
        for (int i = 0; i < blazon_coat.paint_count; ++i)
            if (blazon_coat.paints[i].op == PAINT_CHARGE) return blazon_coat.paints[i].path;
        return "";
    }
};

// The common beasts, the picture name each is drawn from, and whether its
// head is where the upper half's mass is (the winged beasts' wings and the
// stag's antlers rise behind, over the sinister side).
struct beast {
    const char* word;
    const char* picture;
    bool head_outweighs_the_back;
};
constexpr beast BEASTS[] = {
    {"lion", "lion", true},        {"wolf", "wolf", true},          {"boar", "boar", true},
    {"stag", "buck", false},       {"greyhound", "greyhoun", true}, {"talbot", "talbot", true},
    {"griffin", "griffin", false}, {"bear", "bear", true},          {"horse", "horse", true},
    {"unicorn", "unicorn", true},  {"dragon", "dragon", false},
};

// Each attitude, its picture digit, and the shape of a beast in it.
struct attitude {
    const char* word;
    char digit;
    bool tall;
};
constexpr attitude ATTITUDES[] = {
    {"rampant", '1', true},  {"passant", '2', false}, {"statant", '5', false},
    {"salient", '6', true},  {"sejant", '4', true},   {"couchant", '7', false},
    {"courant", '0', false},
};

TEST_F(Beasts, EachCommonBeastShowsEachAttitudeFacingDexter) {
    for (const beast& b : BEASTS)
        for (const attitude& a : ATTITUDES) {
            std::string blazon = std::string("Argent, a ") + b.word + " " + a.word + " sable";
            trace t = traced(blazon);
            EXPECT_EQ(first_file(), std::string("pics\\") + b.picture + "." + a.digit) << blazon;
            EXPECT_EQ(t.taller_than_wide(), a.tall)
                << blazon << ": " << t.width() << " x " << t.height();
            std::string turned =
                std::string("Argent, a ") + b.word + " " + a.word + " contourne sable";
            trace back = traced(turned);
            EXPECT_EQ(back.width(), t.width()) << turned;
            if (!b.head_outweighs_the_back) continue;
            EXPECT_TRUE(t.faces_dexter()) << blazon;
            EXPECT_FALSE(back.faces_dexter()) << turned;
        }
}

TEST_F(Beasts, AnAttitudeWithoutItsPictureTakesTheNearestOfTheSameBeast) {
    struct row {
        const char* blazon;
        const char* drawn;
    };
    const row rows[] = {
        {"Argent, two wolves passant sable", "pics\\wolf.2"},
        {"Argent, a boar passant guardant sable", "pics\\boar.2"}, // no guardant boar: in profile
        {"Argent, a wolf statant guardant sable", "pics\\wolf.5"}, // nor a wolf statant guardant
        {"Argent, a lion passant guardant sable", "pics\\lion.23"},
        {"Argent, a griffin segreant sable", "pics\\griffin.1"},
        {"Argent, a dragon segreant sable", "pics\\dragon.1"},
        {"Argent, a lion couchant guardant sable", "pics\\lion.7"},
        {"Argent, a stag courant sable", "pics\\buck.0"},
        {"Argent, a stag trippant sable", "pics\\buck.2"}, // a deer's own words
        {"Argent, a buck springing sable", "pics\\buck.6"},
        {"Argent, a stag lodged sable", "pics\\buck.7"},
        {"Argent, a lion dormant sable", "pics\\lion.7"},
    };
    for (const row& r : rows) {
        traced(r.blazon);
        EXPECT_EQ(first_file(), r.drawn) << r.blazon;
    }
}

TEST_F(Beasts, CombatantBeastsFaceEachOther) {
    trace t = traced("Argent, two wolves combatant sable");
    ASSERT_EQ(blazon_coat.charge_count, 2);
    EXPECT_TRUE(blazon_coat.charges[0].mirrored) << "the dexter wolf turned to face sinister";
    EXPECT_FALSE(blazon_coat.charges[1].mirrored) << "the sinister wolf faces dexter, to it";
    // Drawn mirrored, the sinister wolf is not the dexter one moved over.
    trace same_way = traced("Argent, two wolves rampant sable");
    EXPECT_FALSE(t == same_way);
}

TEST_F(Beasts, HeadsFacesAndDemiBeastsAreNotTheWholeBeast) {
    struct row {
        const char* part;
        const char* whole;
        const char* drawn;
    };
    const row rows[] = {
        {"Argent, three leopards' faces sable", "Argent, three leopards sable", "pics\\leopard.hd"},
        {"Argent, a boar's head couped sable", "Argent, a boar sable", "pics\\boar.hd"},
        {"Argent, three boars heads erased sable", "Argent, three boars sable", "pics\\boar.hd"},
        {"Argent, a griffin's head sable", "Argent, a griffin sable", "pics\\griffin.hd"},
        {"Argent, a talbot's head sable", "Argent, a talbot sable", "pics\\talbot.hd"},
        {"Argent, a stag's head sable", "Argent, a stag sable", "pics\\buck.hd"},
        {"Argent, a greyhound's head sable", "Argent, a greyhound sable", "pics\\greyhoun.hd"},
        {"Argent, a demi wolf rampant sable", "Argent, a wolf rampant sable", "pics\\dwolf.1"},
        {"Argent, a demi griffin sable", "Argent, a griffin sable", "pics\\dgriffin.blz"},
        {"Argent, a demi horse sable", "Argent, a horse sable", "pics\\dhorse.blz"},
    };
    for (const row& r : rows) {
        trace whole = traced(r.whole);
        trace part = traced(r.part);
        EXPECT_EQ(first_file(), r.drawn) << r.part;
        EXPECT_FALSE(part == whole) << r.part << " draws as " << r.whole;
    }
    // A demi beast is the upper half: shorter than the whole beast for its width.
    trace whole = traced("Argent, a wolf rampant sable");
    trace demi = traced("Argent, a demi wolf rampant sable");
    EXPECT_LT(demi.height() * whole.width(), whole.height() * demi.width());
}

TEST_F(Beasts, CrescentsAndFishAreTurnedAsBlazoned) {
    struct row {
        const char* blazon;
        const char* drawn;
        int open_dx, open_dy; // the side a crescent's horns point to, seen from its middle
    };
    const row crescents[] = {
        {"Azure, a crescent argent", "pics\\crescent.blz", 0, -1},
        {"Azure, a crescent increscent argent", "pics\\crescent.2", -1, 0},
        {"Azure, a crescent decrescent argent", "pics\\crescent.3", 1, 0},
    };
    for (const row& r : crescents) {
        trace t = traced(r.blazon);
        EXPECT_EQ(first_file(), r.drawn) << r.blazon;
        // From the open side the first pixel of the crescent is a long way
        // in; from the opposite side it is at the edge.
        int open = gap(t, -r.open_dx, -r.open_dy), closed = gap(t, r.open_dx, r.open_dy);
        EXPECT_GT(open, 10) << r.blazon;
        EXPECT_LT(closed, 3) << r.blazon;
    }
    trace hauriant = traced("Azure, a fish hauriant argent");
    EXPECT_EQ(first_file(), "pics\\fish.1");
    EXPECT_TRUE(hauriant.taller_than_wide());
    trace naiant = traced("Azure, a fish naiant argent");
    EXPECT_EQ(first_file(), "pics\\fish.blz");
    EXPECT_FALSE(naiant.taller_than_wide());
}

TEST_F(Beasts, BendwiseAndFesswiseTurnACharge) {
    trace upright = traced("Gules, a sword argent");
    EXPECT_TRUE(upright.taller_than_wide());
    trace across = traced("Gules, a sword fesswise argent");
    EXPECT_EQ(first_file(), "pics\\sword.4");
    EXPECT_FALSE(across.taller_than_wide());
    EXPECT_LT(across.left, upright.left); // its point reaches to dexter
    trace turned = traced("Gules, three swords bendwise argent");
    int charges = 0;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        EXPECT_TRUE(blazon_coat.charges[i].bendwise) << "charge " << i;
        ++charges;
    }
    EXPECT_EQ(charges, 3);
    trace plain = traced("Gules, three swords argent");
    EXPECT_FALSE(turned == plain);
    // One sword turned is wider and shorter than one upright.
    trace one = traced("Gules, a sword bendwise argent");
    EXPECT_GT(one.width(), upright.width());
    EXPECT_LT(one.height(), upright.height());
}

} // namespace
