/*
 * Makes the random draws for treasure gifts and shop prices, passing raw numbers through the
 * rounding helpers of the class.
 */
#include "rewards/TreasureDraw.hpp"

#include <algorithm>

#include "engine/random/Random.hpp"

namespace velspan {

std::vector<int> TreasureDraw::FreshGifts(int a, int b) { return {SKIN, a, b, COINS, COINS, COINS, COINS, COINS, COINS}; }

std::vector<int> TreasureDraw::DrawFreshGifts() {
    engine::Random& random = engine::Random::Current();
    const int a = random.Range(HEARTS, COINS);
    const int b = random.Range(HEARTS, COINS);
    return FreshGifts(a, b);
}

int TreasureDraw::DrawIndex(int openTime, int giftsLeft) {
    // One gift needs no draw, and this also avoids a reversed range when none is left; index 0 is
    // then not a valid element.
    if (giftsLeft <= 1) return 0;
    // The first opening of nine gifts draws 1 to 8; the fourth, with six left, draws 0 to 5.
    return engine::Random::Current().Range(std::min(LowestIndex(openTime), giftsLeft - 1), giftsLeft - 1);
}

int TreasureDraw::DrawCoins() { return CoinsFromDraw(engine::Random::Current().Range(100, 500)); }
int TreasureDraw::DrawHearts() { return engine::Random::Current().Range(1, 2); }
int TreasureDraw::DrawShopCoins() { return ShopCoinsFromDraw(engine::Random::Current().Range(500, 1999)); }
int TreasureDraw::DrawHeartPrice() { return HeartPriceFromDraw(engine::Random::Current().Range(1000, 1999)); }

}  // namespace velspan
