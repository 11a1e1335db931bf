#pragma once
#include <cstdint>

#include "engine/time/Clock.hpp"

namespace velspan::testing {

// A settable clock in a zone with one daylight-saving period: standard offset outside
// [dstStart, dstEnd) (UTC instants), standard + 1 h inside. The zone can be moved at any time.
class ZoneClock final : public engine::Clock {
public:
    ZoneClock(int64_t now, int standardOffset, int64_t dstStart = 0, int64_t dstEnd = 0)
        : m_now(now), m_standard(standardOffset), m_dstStart(dstStart), m_dstEnd(dstEnd) {}

    void Set(int64_t now) { m_now = now; }
    void MoveZone(int standardOffset, int64_t dstStart = 0, int64_t dstEnd = 0) {
        m_standard = standardOffset;
        m_dstStart = dstStart;
        m_dstEnd = dstEnd;
    }
    int OffsetAt(int64_t utc) const { return m_standard + (utc >= m_dstStart && utc < m_dstEnd ? 3600 : 0); }

    int64_t UtcNowSeconds() const override { return m_now; }
    double UtcNow() const override { return static_cast<double>(m_now); }
    int TimeZoneOffsetSeconds() const override { return OffsetAt(m_now); }
    engine::LocalFields ToLocal(int64_t utc) const override { return engine::UtcFields(utc + OffsetAt(utc)); }

private:
    int64_t m_now;
    int m_standard;
    int64_t m_dstStart, m_dstEnd;
};

// New York in 2024: EST (UTC-5); EDT from 2024-03-10 07:00 UTC to 2024-11-03 06:00 UTC.
inline constexpr int NY_STANDARD = -5 * 3600;
inline constexpr int64_t NY_DST_START = 1710054000;
inline constexpr int64_t NY_DST_END = 1730613600;

}  // namespace velspan::testing
