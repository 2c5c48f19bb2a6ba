/*
 * Fills the screen shown after a race and clears it again once the chest is collected. Opening the
 * overlay records whether the city's canvases were active, hides them, has the chest choose a look
 * and writes the player's place. Collecting pays through RaceManager and hides the overlay, then
 * hands back the recorded canvas state.
 */
#include "traffic/race/race_overlay_panel.h"

#include "traffic/race/race_manager.h"

namespace tolltown {

void RaceOverlayPanel::OnEnable() {
    // Read before the next line hides them, or RestoreCanvases would put back a hidden state.
    _canvasesWereShown = Canvases && Canvases->IsActive();
    SetActive(Canvases, false);
    if (auto* chest = ChestPrize ? ChestPrize->Get<RaceChestPrize>() : nullptr) chest->SetPrize();
    SetActive(StarParticles, false);
    if (!PlayerPlaceText) return;
    switch (RaceManager::Instance->GetPlayerPlace()) {
        case 1:
            PlayerPlaceText->Set("你赢得了比赛 <br> 恭喜!");
            SetActive(StarParticles, true);
            break;
        case 2: PlayerPlaceText->Set("你赢得了<size=25px>第二名</size> <br>下次加油!"); break;
        case 3: PlayerPlaceText->Set("你赢得了第三名 <br>下次加油!"); break;
        case 4: PlayerPlaceText->Set("你赢得了第四名 <br>下次加油!"); break;
        case 5: PlayerPlaceText->Set("你赢得了<size=90><color=yellow>第五名</color></size> <br>下次加油!"); break;
        default: break;
    }
}

void RaceOverlayPanel::RestoreCanvases() {
    // Another screen, such as the printer's, may have had the city's screen hidden when the race ended.
    SetActive(Canvases, _canvasesWereShown);
}

void RaceChestPrize::SetPrize() {
    // The look plays no part in the payment, which RaceManager works out by itself.
    if (ChestPrizeImage)
        ChestPrizeImage->Set(_looks.Range(0, 2) == 1 ? ChestPrizeSpriteDiamonds : ChestPrizeSpriteCoins);
}

void RaceChestPrize::CollectPrize() {
    RaceManager::Instance->CollectPrize();
    auto* overlay = RaceOverlayPanel ? RaceOverlayPanel->Get<tolltown::RaceOverlayPanel>() : nullptr;
    SetActive(RaceOverlayPanel, false);
    if (overlay) {
        overlay->RestoreCanvases();
    } else {
        SetActive(Canvases, true);
    }
}

}  // namespace tolltown
