#pragma once
// The button sounds of screens that AudioManage does not name yet; each plays its clip on the
// shared effect source when the sound player exists.
struct UiButtonSound {
    static void PlayButtonNormalClick();
};
