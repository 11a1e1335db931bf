#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar instant as a person reads it in some time zone.
struct LocalFields {
    int year = 1970;
    int month = 1;      ///< 1-12
    int day = 1;        ///< 1-31
    int dayOfYear = 1;  ///< 1-366
    int hour = 0;       ///< 0-23
    int minute = 0;
    int second = 0;
    int weekday = 4;  ///< 0 = Sunday .. 6 = Saturday (1970-01-01 was a Thursday)

    bool operator==(const LocalFields&) const = default;
};

/// The one source of wall-clock time: UTC now, the time zone and UTC-to-local conversion.
/// Everything that reads the date goes through Clock::Current(), so a test or a headless run
/// can put a ManualClock in its place with a ClockScope.
class Clock {
public:
    /// Instants are clamped to years 1-9999, the range every calendar conversion here can hold.
    static constexpr int64_t MIN_SECONDS = -62135596800;  ///< 0001-01-01 00:00:00 UTC
    static constexpr int64_t MAX_SECONDS = 253402300799;  ///< 9999-12-31 23:59:59 UTC

    virtual ~Clock() = default;

    /// @return whole seconds since 1970-01-01 00:00:00 UTC, rounded down.
    virtual int64_t UtcNowSeconds() const = 0;
    /// @return seconds since 1970-01-01 00:00:00 UTC with their fraction.
    virtual double UtcNow() const = 0;
    /// @return local time minus UTC now, in seconds (east of Greenwich is positive).
    virtual int TimeZoneOffsetSeconds() const = 0;
    /// @return the local calendar fields of @p utcSeconds in this clock's time zone.
    virtual LocalFields ToLocal(int64_t utcSeconds) const = 0;

    LocalFields LocalNow() const { return ToLocal(UtcNowSeconds()); }

    /// The UTC instant whose local fields are @p local (year to second; dayOfYear and weekday
    /// are ignored). Fields out of their range carry over (hour 24 is the next day's 0).
    /// A local time skipped or repeated by a daylight-saving change maps to one of its neighbours.
    int64_t LocalToUtc(const LocalFields& local) const;

    /// The clock everything reads; a SystemClock unless a ClockScope is active.
    static Clock& Current();

private:
    friend class ClockScope;
    static Clock* s_current;
};

/// The machine's wall clock and time zone.
class SystemClock final : public Clock {
public:
    int64_t UtcNowSeconds() const override;
    double UtcNow() const override;
    int TimeZoneOffsetSeconds() const override;
    LocalFields ToLocal(int64_t utcSeconds) const override;
};

/// A clock that moves only when told: tests and headless runs.
/// The zone is a fixed offset from UTC, with no daylight-saving changes.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t utcSeconds = 0, int zoneOffsetSeconds = 0);

    void SetUtcSeconds(int64_t utcSeconds);
    /// Non-finite values are ignored.
    void SetUtc(double utcSeconds);
    /// Moves the clock by @p seconds (negative goes back). Non-finite values are ignored.
    void Advance(double seconds);
    void SetTimeZoneOffsetSeconds(int offsetSeconds) { m_offset = offsetSeconds; }

    int64_t UtcNowSeconds() const override { return m_seconds; }
    double UtcNow() const override { return static_cast<double>(m_seconds) + m_fraction; }
    int TimeZoneOffsetSeconds() const override { return m_offset; }
    LocalFields ToLocal(int64_t utcSeconds) const override;

private:
    // Whole seconds and a fraction in [0, 1), so long runs keep whole-second reads exact.
    int64_t m_seconds = 0;
    double m_fraction = 0.0;
    int m_offset = 0;
};

/// Makes @p clock the current one for the scope's life, then restores the previous one.
/// Scopes must end in the reverse order of their start.
class ClockScope {
public:
    explicit ClockScope(Clock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* m_previous;
};

/// Calendar fields of @p utcSeconds read in UTC itself (the conversion behind ManualClock).
LocalFields UtcFields(int64_t utcSeconds);

/// "YYYY-MM-DD HH:MM:SS" of @p utcSeconds in the local time of @p clock; independent of the locale.
std::string FormatLocalDateTime(int64_t utcSeconds, const Clock& clock = Clock::Current());
/// Reads text made by FormatLocalDateTime back into UTC seconds. Anything else (other layouts,
/// surrounding spaces, impossible dates such as February 30) gives nullopt.
std::optional<int64_t> ParseLocalDateTime(std::string_view text, const Clock& clock = Clock::Current());

/// The shortest text that reads back to exactly @p value ("0.1", "1e+20", "nan"); locale independent.
std::string FormatDouble(double value);
/// Reads a double written by FormatDouble (or any plain decimal or exponent form). Surrounding
/// ASCII white space is allowed; any other stray character, or a value out of range, gives nullopt.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
