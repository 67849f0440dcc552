#pragma once

#if HALVORN_DEV_FEATURES

namespace halvorn {

// Where a panel first opens: the panels cascade from the top left, each sized to a share of the
// display, so that every title bar is in reach on a portrait phone window as on a desktop one. After
// that a panel stays where the developer moved it.
void PlaceNextPanel(int index, float widthShare, float heightShare);

}  // namespace halvorn

#endif
