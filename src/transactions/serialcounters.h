#pragma once

#include <QString>
#include <array>

// The six counters behind the purchase entry's alternative serial. They run
// while the purchase entry is open and keep their values for the whole run,
// so two alternative serials taken a moment apart differ.
class SerialCounters {
public:
    // The steps of the counters, in the order their digits are joined.
    static constexpr std::array<int, 6> Steps{1, 2, 3, 4, 6, 7};
    static constexpr int Limit = 1000;

    // Advances every counter by its step; one that passes the limit starts
    // again at 0.
    void Tick();
    // "AU" and the first ten digits of the six counters joined.
    QString AlternativeSerial() const;

    const std::array<int, 6>& values() const { return m_values; }
    void setValues(const std::array<int, 6>& values) { m_values = values; }

    // The counters of this run.
    static SerialCounters& OfThisRun();

private:
    std::array<int, 6> m_values{};
};
