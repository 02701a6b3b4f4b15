/*
 * ShowAll hands the two counts to the enabled readouts, and a readout rebuilds its text in its
 * next Update if a count has changed. OnEnable joins the list that ShowAll walks.
 */
#include "game/player/AmmoText.h"

#include <string>

namespace game {

void AmmoText::ShowAll(int clip, int reserve) {
    LiveReadouts<AmmoText>::ForEach([clip, reserve](AmmoText& readout) {
        readout.ammoGui = clip;
        readout.ammoGui2 = reserve;
    });
}

void AmmoText::OnEnable() {
    LiveReadouts<AmmoText>::Join(this);
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    SizeFont();
    // A value the counts do not normally hold, so the first Update after enabling rebuilds the
    // text even when the counts are the same as before.
    lastAmmo = -512;
    lastAmmo2 = -512;
}

void AmmoText::Update() {
    if (ammoGui == lastAmmo && ammoGui2 == lastAmmo2) return;
    lastAmmo = ammoGui;
    lastAmmo2 = ammoGui2;
    PlaceAt(horizontalOffsetAmt, verticalOffsetAmt);
    text = "Ammo : " + std::to_string(ammoGui) + " / " + std::to_string(ammoGui2);
    shownColor = textColor;
}

void AmmoText::Describe(engine::TypeBuilder<AmmoText>& t) {
    DescribeReadout(t);
    t.Field("horizontalOffsetAmt", &AmmoText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &AmmoText::verticalOffsetAmt);
}

}  // namespace game
