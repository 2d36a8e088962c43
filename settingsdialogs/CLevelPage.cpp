// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsdialogs/CLevelPage.h"

#include "engine/kestrune.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

namespace {
// Level 2 sits at 150 (bottom), 3 at 100, 4 at 50, 5 at 0 (top).
constexpr int LowestLevel = 2, HighestLevel = 5;
// Maps four playing levels to slider stops 50 apart and stores the level chosen when the slider is
// released. The release handler turns the position into a level and moves the slider back onto
// that level's exact stop.
constexpr int SliderPosOfLevel(int level) { return 50 * (HighestLevel - level); }
// The division drops the remainder, so a position between two stops counts as the one above: 70
// gives 5 - 1 = 4, whose stop is 50.
constexpr int LevelOfSliderPos(int pos) { return HighestLevel - pos / 50; }
}  // namespace

CLevelPage::CLevelPage() : SettingsPage(IDD_PAGE_LEVEL) {
    HandleSliderRelease(IDC_LV_SLIDER, [this] {
        ui::Slider slider = GetSlider(IDC_LV_SLIDER);
        Opt[SearchDepth] = LevelOfSliderPos(slider.GetPos());
        slider.SetPos(SliderPosOfLevel(Opt[SearchDepth]));
        Deep_Look = Opt[SearchDepth];
    });
}

bool CLevelPage::OnInitDialog() {
    ui::Slider slider = GetSlider(IDC_LV_SLIDER);
    slider.SetRange(SliderPosOfLevel(HighestLevel), SliderPosOfLevel(LowestLevel));
    slider.SetPos(SliderPosOfLevel(Opt[SearchDepth]));
    return true;
}
