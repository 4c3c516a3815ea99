#pragma once

#include <QtGlobal>

// The number of a place typed with the digit keys. A digit alone names its place; typed within a
// second of the digit before, it extends that number when the pattern has a place of the longer
// number, so that 1 and 2 typed quickly name place 12 of a pattern of 36 places, and place 2 of
// a pattern of nine.
class PlaceKeys {
public:
    // The place named now by the digit typed at msecs (milliseconds of any steady clock), on a
    // pattern of count places numbered from 1; 0 for none.
    int type(int digit, qint64 msecs, int count);

private:
    int m_number = 0;
    qint64 m_typedAt = 0;
};
