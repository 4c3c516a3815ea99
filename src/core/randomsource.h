#pragma once

#include <QList>

#include <random>

// The program's pseudo-random generator, giving values in [0, 1); the main window makes one for all
// its windows. The card table reseeds it from the time of day at every shuffle; the daily card draws
// from it without seeding. Tests seed it, or script the values it gives next.
class RandomSource {
public:
    double next();
    void seed(quint32 value);
    void seedFromTimeOfDay();

    // The next values returned, before the generator is used again. Values are clamped to [0, 1).
    void script(const QList<double>& values);
    // Scripted values not yet drawn.
    qsizetype scriptedLeft() const { return m_script.size(); }

private:
    std::mt19937 m_engine{5489u};
    QList<double> m_script;
};
