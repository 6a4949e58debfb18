// Emoji already resized to a text's or an image's height, kept on disk between runs so a start
// neither decodes nor resizes them again. One file per emoji and height, in a folder per emoji
// font named by the font file's path, size and modification time: a changed font is never
// served from the files of the old one. Each file carries its size and a checksum of its
// pixels; a short, damaged or foreign file is logged, ignored and written anew. Files are
// written whole under a temporary name and renamed, so processes sharing the folder never read
// half a file. A start may ask only for a stored emoji's size (Size), reading its pixels when it
// is first drawn.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class EmojiStore {
  public:
    EmojiStore() = default;  // keeps nothing
    // Files under `folder` for emoji drawn from the font file `font`; keeps nothing when
    // `folder` is empty or the font file cannot be looked at.
    EmojiStore(const std::filesystem::path& folder, const std::filesystem::path& font);

    bool enabled() const { return !_fontFolder.empty(); }
    // The emoji `cluster` at `height` pixels as stored, or nothing (not stored, or damaged).
    std::optional<Bitmap> Find(std::string_view cluster, int height) const;
    // The size of the stored emoji `cluster` at `height` pixels, from its header alone (the
    // file's length checked against it), or nothing (not stored, or damaged). A damage only
    // the pixels show is found by Find.
    struct Size {
        int width = 0, height = 0;
    };
    std::optional<Size> SizeOf(std::string_view cluster, int height) const;
    // Stores `bitmap` (may be empty: the font has no such emoji). A failure is logged once.
    void Put(std::string_view cluster, int height, const Bitmap& bitmap) const;

    // The file `cluster` at `height` is kept in (empty when nothing is kept); for tests.
    std::filesystem::path FileOf(std::string_view cluster, int height) const;

  private:
    std::filesystem::path _fontFolder;
    mutable bool _writeFailed = false;
};

}  // namespace engine
