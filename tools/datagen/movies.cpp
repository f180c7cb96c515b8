// The title pictures, and the cards of data/movies.txt that stand in for movies.
#include "core/names.h"
#include "core/profile.h"
#include "graphics/colours.h"
#include "graphics/surface.h"
#include "tools/datagen/art/backdrop.h"
#include "tools/datagen/sound/sound_book.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"
#include "tools/formats/movie_writer.h"
#include "tools/formats/picture_writer.h"

namespace datagen {
namespace {

// A card is still, but every frame carries all of its pointers: few frames a second keep the cards small.
constexpr int FrameRate = 3;
// At three frames a second, a fade takes one second.
constexpr int FadeFrames = 3;
constexpr int CardHorizon = 172;
constexpr int TextWidth = 280;
constexpr int LineHeight = 12;
constexpr int StarlessMargin = LineHeight / 2;  // a star further off is too far from the letters to join them

constexpr EnumArray<Sky, std::string_view> SkyNames = {"night", "dawn", "embers"};

struct Card {
    Sky Behind = Sky::Night;
    std::string Sound;
    int Seconds = 0;
    std::string Heading;
    std::string Text;
};

// Works on its own copy, so the card's palette stays whole for the next level. The product is
// formed as an int and narrowed only after the division: a primary of 60 at level 1 of 3 gives 20.
// The level must lie between 0 and `levels`.
PaletteFile Dimmed(PaletteFile palette, int level, int levels) {
    for (uint8_t& primary : palette) primary = static_cast<uint8_t>(primary * level / levels);
    return palette;
}

// Around all that is drawn, and `margin` beyond.
Rect DrawnArea(const Picture& picture, int margin) {
    // The edges start crossed over, so the first drawn pixel sets all four.
    int left = picture.Width;
    int top = picture.Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y) == Clear) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // A drawn pixel makes `right` at least 1, so 0 means that the picture is blank. The area is
    // then empty, without any margin.
    if (right == 0) return {};
    // `right` and `bottom` lie one past the last drawn pixel. Columns 10 to 19 with a margin of 6
    // give a left edge of 4 and a width of 22.
    return {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin};
}

// Holds the face and the sound book that the cards share, so they are set up once for a whole run.
// It keeps a reference to the Build, which must outlive it.
class Studio {
public:
    explicit Studio(Build& build) : build_(build), face_(LoadFace(build, "large")), sounds_(build) {}

    void Shoot(std::string_view name, const Card& card) {
        const Backdrop still = Paint(card);
        const Picture& picture = still.Scene;
        formats::MovieWriter movie(picture.Width, picture.Height, FrameRate);
        const int frames = card.Seconds * FrameRate;
        for (int frame = 0, shown = -1; frame < frames; ++frame) {
            // The smallest of three counts: frames since the start, frames left, and full
            // brightness. A card of two seconds has six frames with the levels 1, 2, 3, 2, 1, 0,
            // so it ends in black. A card of one second gets only 1, 1, 0 and never reaches full
            // brightness.
            const int level = std::min({frame + 1, frames - frame - 1, FadeFrames});
            // The picture itself never changes; the fade is made by palettes alone, and one is set
            // only when the level differs from the last. `shown` starts at -1, which no level
            // equals, so the first frame gets its palette.
            if (level != shown) movie.SetPalette(Dimmed(still.Palette, level, FadeFrames));
            shown = level;
            movie.AddFrame(picture.Pixels);
        }
        movie.SetSound(PlainBytes(sounds_.Play(card.Sound), 16), {.Rate = SampleRate, .Bits = 16});
        build_.Add(Archive::Movies, std::string(name) + ".KFM", movie.Build());
    }

private:
    // Fills each line with as many words as fit. A single colon, semicolon, exclamation or
    // question mark, which French sets apart by a space, never begins a new line, even if it makes
    // the line wider than TextWidth. A word that is too wide by itself gets a line of its own and
    // is not split.
    std::vector<std::string> Wrapped(std::string_view text) const {
        std::vector<std::string> lines;
        for (const std::string_view word : Words(text)) {
            const std::string longer = lines.empty() ? "" : lines.back() + " " + std::string(word);
            const bool standsAlone = word.size() > 1 || word.find_first_of(":;!?") != 0;
            if (lines.empty() || (standsAlone && LetteredWidth(face_, longer) > TextWidth)) {
                lines.emplace_back(word);
            } else {
                lines.back() = longer;
            }
        }
        return lines;
    }

    // The lettering is drawn first, so that the stars keep out of its way.
    Backdrop Paint(const Card& card) const {
        const std::vector<std::string> lines = Wrapped(card.Text);
        // A card with no text has room for a heading at the large scale.
        const int scale = lines.empty() ? 5 : 2;
        const int headingHeight = 14 * scale;
        // Centres heading and text between the top and 16 pixels above the horizon. Three lines
        // give (172 - 16 - 28 - 36) / 2 = 46. From eleven lines on the sum is negative and the
        // heading starts at the top edge.
        int y =
            std::max((CardHorizon - 16 - headingHeight - LineHeight * static_cast<int>(lines.size())) / 2, 0);

        Picture lettering(ScreenWidth, ScreenHeight);
        PaintHeading(lettering, face_, card.Heading, y, scale, HouseColours);
        y += headingHeight;
        for (const std::string& line : lines) {
            const int x = (lettering.Width - LetteredWidth(face_, line)) / 2;
            // The black copy, one pixel down and to the right, goes first so that the white
            // letters lie over their shadow.
            lettering.Letter(face_, line, {x + 1, y + 1}, BlackColour);
            lettering.Letter(face_, line, {x, y}, WhiteColour);
            y += LineHeight;
        }
        Backdrop still = PaintBackdrop(card.Behind, CardHorizon, DrawnArea(lettering, StarlessMargin));
        still.Scene.Paste(lettering, {0, 0});
        return still;
    }

    Build& build_;
    Face face_;
    SoundBook sounds_;
};

void ShootListedCards(Build& build, Studio& studio) {
    // Heading and text stand side by side for each language: French in columns 4 and 5, German in
    // 6 and 7, eight columns in all. Thus `heading + 1` below finds the text that goes with the
    // chosen heading.
    enum Column { Names, Behind, Sound, Seconds, French, German = French + 2, ColumnCount = German + 2 };

    for (const SourceLine& line : build.ReadLines("movies.txt")) {
        const std::vector<std::string_view> fields = Fields(line.Text, '|');
        // The count is tested first, since the sky's column can be read only if it is there.
        if (fields.size() != ColumnCount || FromName(SkyNames, fields[Behind]) == Sky::None) {
            build.Complain(line.Place, "this is no card");
            continue;
        }
        const int heading = build.InLanguage(French, German);
        // A length that is not a whole number gives a card of one second.
        const Card card{.Behind = FromName(SkyNames, fields[Behind]),
                        .Sound = std::string(fields[Sound]),
                        .Seconds = WholeNumber(fields[Seconds]).value_or(1),
                        .Heading = std::string(fields[heading]),
                        .Text = std::string(fields[heading + 1])};
        // The first column may list several names, and each gets a movie of its own from the same
        // card.
        for (const std::string_view name : Words(fields[Names])) studio.Shoot(name, card);
    }
}

// Joins the values of the scenario's section in the order of its keys. Each is followed by a
// space, so that the last word of one value does not run into the next.
std::string BriefingOf(std::string_view scenario, std::string_view briefings) {
    std::string text;
    for (const std::string& key : ProfileKeys(scenario, briefings)) {
        text += ProfileGetString(scenario, key, "", briefings) + " ";
    }
    return text;
}

// A scenario asks for its card by naming itself as one of its movies.
void ShootBriefings(Build& build, Studio& studio) {
    constexpr int LettersPerSecond = 28;
    const auto textOf = [&](std::string_view file) {
        return std::string(TextOf(build.Files().Find(Archive::General, file)));
    };

    // The briefings and the scenarios are read back from the General archive, so they must be in
    // it before AddMovies runs. The lines below are views into this string, which has to live as
    // long as the loop.
    const std::string briefings = textOf(build.TargetEdition().BriefingFile);
    for (const std::string_view line : Fields(briefings, '\n')) {
        if (!line.starts_with('[')) continue;
        // The closing bracket's position less one is the length of the name: in "[SCB01]" it
        // stands at 6, which leaves 5 characters.
        const std::string name(line.substr(1, line.find(']') - 1));
        // The equals sign and the carriage return make the name match a whole value, so that SCB1
        // is not found in a line that ends in "=SCB10". Scenarios must have carriage returns at
        // their line ends for this.
        if (textOf(name + ".INI").find("=" + name + "\r") == std::string::npos) continue;

        const std::string text = BriefingOf(name, briefings);
        // Three seconds, and one more for each full 28 characters: a text of 280 stays for 13
        // seconds.
        studio.Shoot(name, {.Behind = name.starts_with("SCB") ? Sky::Embers : Sky::Night,
                            .Sound = "Orders",
                            .Seconds = 3 + static_cast<int>(text.size()) / LettersPerSecond,
                            .Heading = build.InLanguage("OBJECTIF", "AUFTRAG"),
                            .Text = text});
    }
}

}  // namespace

void AddMovies(Build& build) {
    Studio studio(build);
    ShootListedCards(build, studio);
    ShootBriefings(build, studio);
}

void AddTitlePictures(Build& build) {
    const Face face = LoadFace(build, "large");
    const auto add = [&](std::string_view file, Sky sky, std::string_view heading, int top, int scale) {
        Backdrop backdrop = PaintBackdrop(sky, 128);
        PaintHeading(backdrop.Scene, face, heading, top, scale, HouseColours);
        build.Add(Archive::General, file, formats::PackPicture(backdrop.Scene.Pixels, backdrop.Palette));
    };
    add("TITLE.CPS", Sky::Dawn, "KORVANE", 138, 5);  // below the menu
    // An octal escape ends after three digits, so the C behind it stays a letter. A hexadecimal
    // escape would run on into it.
    add(build.TargetEdition().PreviewPicture, Sky::Night, build.InLanguage("PROCHAINEMENT", "DEMN\216CHST"),
        50, 3);
}

}  // namespace datagen
