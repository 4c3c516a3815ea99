#pragma once

#include "core/ownlayoutentry.h"
#include "table/tableaudeal.h"

#include <QObject>

#include <array>
#include <optional>

class AppHost;
class CardTable;
class ChildForm;
class OutlineShape;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dealt grid of the grand tableau on its window: the places drawn on the table, the frame
// with "Auslegen", the choice of 9×4 or 8×4+4, "Aufdecken", and "Eigene Karten" with the field in
// which the user enters the layout of a deck of their own.
class TableauGridPanel : public QObject {
    Q_OBJECT
public:
    // Lays its controls and the places on the form's surface, under the tiles made after it.
    TableauGridPanel(ChildForm& form, AppHost& host, CardTable& table);

    TableauDeal& deal() { return m_deal; }
    const TableauDeal& deal() const { return m_deal; }

    // The controls and the places show with the grand tableau's own pattern; another pattern
    // ends a deal and leaves the cards where they lie.
    void setAvailable(bool available);
    // "Auslegen"
    void dealCards();
    // "Aufdecken"
    void turnAll();
    // "Eigene Karten": every card onto the pile, the field for the first place.
    void startOwnCards();
    // The cards typed into the field onto the next places; a wrong or repeated card is reported
    // and stays in the field with the words after it.
    void enterOwnCards();
    // A layout kept in a reading file laid out again, with its querent.
    void open(const TableauLayout& layout);

    QLineEdit* entry() const { return m_entry; }
    QRadioButton* kindOption(GridKind kind) const;

private:
    QPushButton* addButton(const char* name, const QString& caption, const QRectF& place, void (TableauGridPanel::*command)());
    void showPlaces();
    void showEntry(bool shown);
    // Runs a step that shuffles the table on the way without ending the deal.
    template <class Step>
    void laying(Step step);

    ChildForm& m_form;
    AppHost& m_host;
    TableauDeal m_deal;
    QGroupBox* m_frame;
    QRadioButton* m_nine;
    QRadioButton* m_eight;
    QLabel* m_entryLabel;
    QLineEdit* m_entry;
    std::array<OutlineShape*, TableauGrid::placeCount> m_places{};
    std::optional<OwnLayoutEntry> m_own;
    bool m_laying = false;
};
