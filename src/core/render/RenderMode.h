#pragma once
// What a render is for. The documents say which mode their print command
// draws in, so this stands apart from the render's other types.
namespace krevol {

enum class RenderMode {
    Preview, // the preview images: too wide texts outlined in red, no emblem or seal
    Print,   // as printed: the emblem and the seal drawn
    Measure, // nothing drawn: only the texts that would be cut on paper are found
};

} // namespace krevol
