#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>

// The three patterns of the grand tableau and the marks they show on the table. Places and sizes
// are twips.
struct TableauPattern {
    QString name;         // caption of its option button
    QString optionName;   // Opt_grtafel, Opt_9karten, Opt_7weg
    QRectF option;        // its option button's place inside the frame "Legemuster"
    bool sevenPlaces;     // the numbered places sieben_01 … sieben_07
    bool nineBands;       // the bands rahmen1 … rahmen3 with their captions neunkarten1 … neunkarten3
    QString instructions; // content path

    static const std::array<TableauPattern, 3>& all();
};

// One band of three places of the nine-card pattern: its outline and the caption left of it.
struct TableauBand {
    int number;     // 1 past (bottom), 2 present, 3 future (top)
    QRectF outline; // rahmenN
    QColor outlineColor;
    QRectF captionBox; // neunkartenN
    QString caption;
    QColor captionColor;

    static const std::array<TableauBand, 3>& all();
};

// One numbered place of the seven-card way; the row reads 1, 3, 4, 5, 6, 7, 2 from the left.
struct TableauPlace {
    int number;
    QRectF box; // sieben_0N
    bool end;   // places 1 and 2, at the ends of the row

    static const std::array<TableauPlace, 7>& all();
};
