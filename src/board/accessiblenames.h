#pragma once

// What a screen reader hears. Labels, buttons and check boxes speak their captions; this file
// gives a voice to what has none of its own:
//
//   cells          role Button, "Železo, 26"; while a test hides the names, only what the
//                  pupil sees: "perioda 4, sloupec 8", "Fe, perioda 4, sloupec 8" once
//                  uncovered, "Lanthanoidy, 1. místo, mimo test" where the test leaves it out
//   clickable labels  role Button with a press action (the ownership notice, the legend of the
//                  discovery periods, the hour-of-truth picture); a legend that takes no click
//                  stays text
//   Blank, BlankA  the focus sinks read as the window they stand for, not as an empty box
//   text boxes     named after the caption or picture beside them; their value is their text
//
// The roles come from one factory that Qt asks only when an assistive technology asks for an
// object, so a window nobody reads pays nothing for it at start-up. The configuration view's
// orbital boxes have a factory of their own (OrbitalLabel::installAccessible).

class Board;

namespace AccessibleNames {

// Installs the factory, once per process. Called before the first control is made: a reader
// that listens from the start asks for each control as it changes, and Qt keeps that answer.
void installFactory();
// Names the window's shared controls.
void nameControls(Board &board);

} // namespace AccessibleNames
