/*
 * Checks the picture loader with its own packed format and with IFF forms, and the chunk search
 * below it. Helpers build chunks byte by byte, and the fixture serves them as a file called
 * PICTURE. Page and palette start out filled with dots, so a test can tell a byte that was left
 * alone from one that was written. Files made by ppmtoilbm check the loader against an independent
 * writer.
 */
#include "core/picture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "core/iff.h"
#include "core/text.h"
#include "tests/support/core_stand_ins.h"
#include "tests/support/game_folder.h"
#include "tests/support/served_files.h"
#include "tools/formats/picture_writer.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string Chunk(std::string_view id, const std::string& data) {
    ByteWriter chunk;
    chunk.Append(BytesOf(id));
    chunk.BigU32(static_cast<uint32_t>(data.size()));
    chunk.Append(BytesOf(data));
    // IFF pads a chunk to an even length without counting the pad byte in its size.
    chunk.Zeros(data.size() % 2);
    return std::string(TextOf(chunk.Data()));
}

std::string BitmapHeader(uint16_t width, uint16_t height, uint8_t planes, uint8_t masking,
                         uint8_t compression) {
    ByteWriter header;
    header.BigU16(width);
    header.BigU16(height);
    // These four bytes are the picture's position. The nine at the end bring the header to its
    // standard 20 bytes.
    header.Zeros(4);
    header.Append(ByteBuffer{planes, masking, compression});
    header.Zeros(9);
    return Chunk("BMHD", std::string(TextOf(header.Data())));
}

class Pictures : public testing::Test {
protected:
    ~Pictures() override { CoreStandIn = {}; }

    bool Load(Bytes file) {
        // The file is served only while this object lives, which covers the load.
        const ServedFiles served = {{"PICTURE", file}};
        return LoadIffPicture("PICTURE", page_, palette_);
    }
    bool LoadForm(const std::string& contents) { return Load(BytesOf(Chunk("FORM", contents))); }
    std::string_view Pixels(size_t x, size_t y, size_t count) const {
        // The page is 320 pixels wide, so a count that passes the row's end goes on into the next
        // row.
        return TextOf(page_).substr(y * 320 + x, count);
    }

    ByteBuffer page_ = ByteBuffer(64000, '.');
    ByteBuffer palette_ = ByteBuffer(768, '.');
};

TEST_F(Pictures, PackedPictureMatchesBytesWorkedOutByHand) {
    // 16 is the length of what follows the first two bytes. The 7 is the unpacked size and the 3
    // the length of the palette, which stands before the packed pixels.
    const ByteBuffer file = {16, 0, 4, 0, 7, 0, 0, 0, 3, 0, 'r', 'g', 'b', 0xFE, 7, 0, 'x', 0x80};
    EXPECT_EQ(formats::PackPicture(BytesOf("xxxxxxx"), BytesOf("rgb")), file);

    CoreStandIn.UsesPalette = false;
    EXPECT_TRUE(Load(file));
    EXPECT_EQ(Pixels(0, 0, 8), "xxxxxxx.");
    // Without UsesPalette the pixels load but the palette is left alone.
    EXPECT_EQ(palette_[0], '.');

    CoreStandIn.UsesPalette = true;
    Load(file);
    EXPECT_EQ(TextOf(palette_).substr(0, 4), "rgb.");
}

TEST_F(Pictures, AFullPageMayBeStoredOrHaveNoData) {
    ByteBuffer noise(64000);
    std::generate(noise.begin(), noise.end(), std::mt19937(1));
    const ByteBuffer empty = formats::PackPicture(noise, {}, PictureMethod::NoData);
    // The stream starts after the leading length word. Without data the full size is reported, yet
    // the page keeps its dots.
    EXPECT_EQ(UnpackPicture(Bytes(empty).subspan(2), page_), 64000u);
    EXPECT_EQ(Pixels(0, 0, 3), "...");

    EXPECT_TRUE(Load(formats::PackPicture(noise, ByteBuffer(768))));
    EXPECT_TRUE(page_ == noise);
}

TEST_F(Pictures, DamagedSizesLoadNothing) {
    EXPECT_FALSE(Load(ByteBuffer{}));
    // Each file breaks one size: a length of 99 with 9 bytes following, two pixels with data for
    // one, and a palette of 65535 bytes.
    EXPECT_FALSE(Load(ByteBuffer{99, 0, 0, 0, 1, 0, 0, 0, 0, 0, 'x'}));
    EXPECT_FALSE(Load(ByteBuffer{9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 'x'}));
    EXPECT_FALSE(Load(ByteBuffer{9, 0, 4, 0, 1, 0, 0, 0, 0xFF, 0xFF, 'x'}));

    const std::string body = Chunk("BODY", std::string(1000, 'x'));
    // Each header fails on one point: width, height, planes, masking, an unknown compression, and
    // a body that runs out long before 64000 pixels. The last form has no header.
    for (const std::string& header :
         {BitmapHeader(336, 1, 8, 0, 0), BitmapHeader(2, 201, 8, 0, 0), BitmapHeader(2, 1, 24, 0, 0),
          BitmapHeader(2, 1, 8, 3, 0), BitmapHeader(2, 1, 8, 0, 2), BitmapHeader(320, 200, 8, 0, 1), ""s}) {
        EXPECT_FALSE(LoadForm("PBM " + header + body));
    }
    // This header is valid; the form type alone is wrong.
    EXPECT_FALSE(LoadForm("8SVX" + BitmapHeader(2, 1, 8, 0, 0) + body));
    EXPECT_EQ(Pixels(0, 0, 3), "...");
}

TEST_F(Pictures, ByteRunsAndColoursOfAChunkyPicture) {
    // 3 copies four bytes, 0x80 does nothing, and 0x81 repeats q 128 times, of which the second
    // row takes four. The colour map is longer than the palette and is cut to fit.
    ASSERT_TRUE(LoadForm("PBM " + BitmapHeader(4, 2, 8, 0, 1) + Chunk("CMAP", std::string(999, '\xFF')) +
                         Chunk("BODY", "\x03wxyz\x80\x81q")));
    EXPECT_EQ(Pixels(0, 0, 5), "wxyz\0"s);
    EXPECT_EQ(Pixels(0, 1, 5), "qqqq\0"s);
    // Colours go from 8 bits to 6, so 255 becomes 63.
    EXPECT_THAT(palette_, testing::Each(63));
}

TEST_F(Pictures, TheMaskPlaneIsDropped) {
    ASSERT_TRUE(LoadForm("ILBM" + BitmapHeader(16, 2, 2, 1, 0) +
                         Chunk("BODY",
                               "\xA0\0\x60\0\xFF\xFF"
                               "\0\0\x80\0\xFF\xFF"s)));
    // Plane 0 holds the bits 1010 and plane 1 holds 0110. Read from the lowest plane up, they give
    // 1, 2, 3, 0; the third pair of bytes is the mask.
    EXPECT_EQ(Pixels(0, 0, 4), "\1\2\3\0"s);
    EXPECT_EQ(Pixels(0, 1, 4), "\2\0\0\0"s);
}

TEST_F(Pictures, ReadsWhatPpmtoilbmWrites) {
    const GameFolder folder;
    const struct {
        int width, height, colours;
        const char* packing;
    } cases[] = {{320, 6, 200, "-compress"},
                 {320, 6, 200, "-nocompress"},
                 {21, 5, 7, "-compress"},
                 {21, 5, 7, "-nocompress"}};
    for (const auto& [width, height, colours, packing] : cases) {
        SCOPED_TRACE(Formatted("%d wide, %s", width, packing));
        std::string source;
        for (int i = 0; i < width * height; ++i) {
            const int colour = i / 5 % colours;
            // Multiples of 4 survive the cut to 6 bits, so the comparison below can be exact.
            source += {static_cast<char>(colour % 64 * 4), static_cast<char>(colour / 64 * 4), 100};
        }
        folder.Write("in.ppm", Formatted("P6 %d %d 255\n", width, height) + source);
        ASSERT_EQ(
            std::system(Formatted("ppmtoilbm -quiet -maxplanes 8 %s in.ppm > OUT.LBM", packing).c_str()), 0)
            << "ppmtoilbm comes with netpbm";
        ASSERT_TRUE(LoadIffPicture("OUT.LBM", page_, palette_));

        std::string shown;
        for (int i = 0; i < width * height * 3; ++i) {
            // i / 3 is the pixel and i % 3 its colour component. Rows lie 320 apart on the page,
            // whatever the picture's width.
            shown += static_cast<char>(palette_[page_[i / 3 / width * 320 + i / 3 % width] * 3 + i % 3] * 4);
        }
        EXPECT_TRUE(shown == source);
    }
}

TEST(IffFile, FindsChunksInAnyOrderAndSkipsWhatDoesNotFit) {
    ServedFiles served;
    served.Add("PLAIN", "not a form");
    // The size of LOOP plus its 8 header bytes is 0 in 32 bits, so a search that trusted the sum
    // would stay on that chunk forever.
    served.Add("FORM",
               Chunk("FORM", "TEST" + Chunk("ODD ", "12345") + Chunk("NEXT", "ab") + "LOOP\xFF\xFF\xFF\xF8"));
    EXPECT_EQ(OpenIffFile("PLAIN"), FileHandle::None);

    const FileHandle form = OpenIffFile("FORM");
    ByteBuffer buffer(3);
    EXPECT_EQ(FindIffChunk(form, "NEXT"), 2u);
    // 12 bytes of form header and 14 for the padded first chunk put the header of NEXT at 26. The
    // search for the earlier chunk must start again from the front.
    EXPECT_EQ(SeekFileHandle(form, 0, SeekFrom::Current), 26u);
    EXPECT_EQ(ReadIffChunk(form, "ODD ", buffer), 3u);
    EXPECT_EQ(SeekFileHandle(form, 0, SeekFrom::Current), 26u);
    EXPECT_EQ(ReadIffChunk(form, "NEXT", buffer), 2u);
    // The chunk has two bytes, so the third keeps its value from the read before.
    EXPECT_THAT(buffer, ElementsAre('a', 'b', '3'));
    EXPECT_EQ(FindIffChunk(form, "LOOP") + FindIffChunk(form, "NONE"), 0u);
    CloseIffFile(form);
}

// Low bytes with their top bit set land in the sign position, where sign extension would spoil the
// result.
static_assert(SwapBytes16(0x12F4) == 0xF412 && SwapBytes32(0x123456F8) == 0xF8563412);

}  // namespace
