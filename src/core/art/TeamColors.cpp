/*
 * Maps a team name to its main, dark and light shades; a name other than blue or gold gets the red
 * set.
 */
#include "core/art/TeamColors.hpp"

#include "core/art/ArtKit.hpp"

namespace velspan {

TeamColors TeamColors::For(std::string_view color) {
    if (color == "blue") return {art::Hex("#3C8CF0"), art::Hex("#2260B0"), art::Hex("#9CCBFF")};
    if (color == "gold") return {art::Hex("#FFC83A"), art::Hex("#D68A10"), art::Hex("#FFE9A0")};
    return {art::Hex("#F0463C"), art::Hex("#B02A22"), art::Hex("#FFA39A")};
}

}  // namespace velspan
