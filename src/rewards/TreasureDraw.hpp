#pragma once
#include <vector>

namespace velspan {

// The treasure's and the special shop's draws, pure over the drawn numbers so tests can walk the
// whole range; the popups draw them from engine::Random::Current().
class TreasureDraw {
public:
    TreasureDraw() = delete;

    enum Gift : int { SKIN = 1, HEARTS = 2, COINS = 3 };
    static constexpr int GIFTS = 9;
    static constexpr int SKIN_FREE_OPENINGS = 3;  // the skin never comes in the first three

    /// A fresh treasure: [1, a, b, 3, 3, 3, 3, 3, 3], a and b each 2 or 3.
    static std::vector<int> FreshGifts(int a, int b);
    static std::vector<int> DrawFreshGifts();
    /// The lowest index an opening may draw: 1 while fewer than three were opened (the skin
    /// stands first until drawn), 0 after.
    static int LowestIndex(int openTime) { return openTime < SKIN_FREE_OPENINGS ? 1 : 0; }
    /// Index of the next opening among giftsLeft gifts; the range is lo..giftsLeft-1 (a single
    /// gift left with lo 1 can only be the skin and is drawn as such).
    static int DrawIndex(int openTime, int giftsLeft);

    /// A coin gift from a draw of 100..500: whole hundreds, 500 only for a draw of exactly 500.
    static int CoinsFromDraw(int draw) { return draw / 100 * 100; }
    static int DrawCoins();
    static int DrawHearts();  // 1 or 2

    /// The special shop's coin pack from a draw of 500..1999: 500 to 1900 in steps of 100.
    static int ShopCoinsFromDraw(int draw) { return draw / 100 * 100; }
    /// The heart price from a draw of 1000..1999: 1000 to 1900 in steps of 100.
    static int HeartPriceFromDraw(int draw) { return draw / 100 * 100; }
    static int DrawShopCoins();
    static int DrawHeartPrice();
};

}  // namespace velspan
