#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace zorvik {

// What the two drawings show, as text for a screen reader: every value as
// its label rounds it, and a short summary that a long beam does not turn
// into a flood.

// A moment as the diagram's labels write it: "-45.00000kNm".
std::string MomentText(double m);

// Along the beam: each node's moment, each loaded span's value and each
// span's largest sagging moment with its place.
QStringList DiagramValueLines();
// The unit and sign convention, the largest moments of either sign and
// where they are, the sagging one found anywhere along the line; every value
// too for a beam of up to 7 spans.
QString DiagramDescription();

// Each span's rigidity and length.
QStringList PreviewValueLines();
// The span count and the total length; every span too for up to 7 spans.
QString PreviewDescription();

} // namespace zorvik
