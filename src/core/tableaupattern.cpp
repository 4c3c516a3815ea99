/*
 * Holds the fixed tables of the tableau window: its pattern options, the three bands of the
 * nine-card pattern and the seven places of the seven-card way. Each table is built once, on its
 * first call, and returned by reference.
 */
#include "core/tableaupattern.h"

const std::array<TableauPattern, 3>& TableauPattern::all() {
    static const std::array<TableauPattern, 3> patterns = {{
        {QStringLiteral("Große Tafel"), QStringLiteral("Opt_grtafel"), QRectF(120, 240, 2415, 315), false,
         false, QStringLiteral("\\texte\\tafeltext.rtf")},
        {QStringLiteral("9 Karten"), QStringLiteral("Opt_9karten"), QRectF(1440, 600, 1095, 315), false, true,
         QStringLiteral("\\texte\\anleitung-9karten.rtf")},
        {QStringLiteral("7er Weg"), QStringLiteral("Opt_7weg"), QRectF(120, 600, 1320, 315), true, false,
         QStringLiteral("\\texte\\anleitung-siebener-weg.rtf")},
    }};
    return patterns;
}

const std::array<TableauBand, 3>& TableauBand::all() {
    // The bands lie 2760 twips apart, the past at the bottom.
    const auto band = [](int number, QColor outline, const char* caption, QColor captionColor) {
        // Band 1 keeps the base positions and each higher band lies 2760 twips further up, so band
        // 3's outline top is 5640 - 5520 = 120.
        const double shift = 2760.0 * (number - 1);
        return TableauBand{number,
                           QRectF(1920, 5640 - shift, 5655, 2775),
                           outline,
                           QRectF(160, 6720 - shift, 1575, 615),
                           QString::fromUtf8(caption),
                           captionColor};
    };
    static const std::array<TableauBand, 3> bands = {{
        band(1, QColor(0, 192, 0), "Vergangenheit", QColor(0, 192, 0)),
        band(2, QColor(192, 192, 0), "Gegenwart\n", QColor(255, 255, 0)),
        band(3, QColor(192, 0, 0), "Zukunft\n", QColor(255, 0, 0)),
    }};
    return bands;
}

const std::array<TableauPlace, 7>& TableauPlace::all() {
    static const std::array<TableauPlace, 7> places = [] {
        std::array<TableauPlace, 7> row{};
        // Place i lies 1920 twips right of the one before it, so the seventh box starts at 600 +
        // 1920 × 6 = 12120; end is true only for numbers 1 and 2, which sit first and last in the
        // row.
        const int numbers[] = {1, 3, 4, 5, 6, 7, 2};
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = {numbers[i], QRectF(600 + 1920.0 * double(i), 2760, 615, 375), numbers[i] <= 2};
        return row;
    }();
    return places;
}
