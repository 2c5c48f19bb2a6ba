/*
 * Runs the pop-ups that pay a boost for adding the game to a host. A view refreshes from two saved
 * flags, step added and reward claimed, when it opens and shortly after the player returns from
 * the host. Each host's view decides what its go button does: turn to the host, mark the step as
 * added or claim. A claim saves its flag, grants the boost named in the type's table entry and
 * closes the view.
 */
#include "monetisation/capabilities/capability_views.h"

#include <array>

#include "engine/scene/scene.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/utilities.h"

namespace tolltown {
namespace {

// What sets one type's reward apart. KeyName is part of the saved keys, so changing it would
// forget what players have added and claimed.
struct Capability {
    const char* KeyName;
    const char* Event;
    const char* Label;
    void (SubIAPManager::*GrantBoost)(int);
    int Seconds;
};

// By CapabilityType.
constexpr std::array<Capability, 4> Capabilities{{
    {"AddFavorite", "收藏", "领取收藏奖励", &SubIAPManager::GrantAutoClick, 180},
    {"AddDesktop", "加桌", "领取加桌奖励", &SubIAPManager::GrantIncome, 180},
    {"Sidebar", "侧边栏", "领取侧边栏奖励", &SubIAPManager::GrantIncome, 90},
    {"DyAddDesktop", "加桌", "领取加桌奖励", &SubIAPManager::GrantAutoClick, 180},
}};

bool IsDesktop(CapabilityType type) {
    return type == CapabilityType::AddDesktop || type == CapabilityType::DyAddDesktop;
}

// Success only tells the player to come back in from the desktop to collect; neither outcome marks
// the step as added.
void AskForDesktop() {
    HRM::AddToDesktop([] { HRM::ShowToast("添加桌面成功,请从桌面进入领取奖励"); },
                      [] { HRM::ShowToast("添加桌面失败，请开启权限"); });
}

}  // namespace

CapabilityView& CapabilityView::Create(const std::string& path, CapabilityType type, Action onClose) {
    CapabilityView& view = *SpawnFromPath(Scene::Root(), path).GetInChildren<CapabilityView>();
    // Set before Show, because the refresh on opening picks its art and saved keys by type.
    view._type = type;
    view._viewClosed = std::move(onClose);
    view.Owner().Show();
    return view;
}

void CapabilityView::OnEnable() {
    HRM::OnShow(this, [this] { DelayUpdateUI(); });
    UpdateUI();
    Tweens::Scale(Booster->Owner(), 1.1f, 1).Looped(Tween::Forever, Loop::Yoyo);
    if (MenuHand) PlayHandCursorSequence();
}

// Ends what OnEnable started: the booster's pulse and the hand loop have no end of their own.
void CapabilityView::OnDisable() {
    HRM::OffShow(this);
    HandCursorSequence.Kill();
    Tweens::KillInside(Owner());
}

// Each hand rests 0.5 s, goes down and up in 0.25 s each and rests another 0.5 s, so a round over
// both lasts 3 seconds.
void CapabilityView::PlayHandCursorSequence() {
    constexpr float PressedScale = 0.8f;
    constexpr float PressSeconds = 0.25f;
    constexpr float RestSeconds = 0.5f;
    const auto step = [this](bool onMenu) {
        return [this, onMenu] {
            SetActive({MenuHand, MenuCursor}, onMenu);
            SetActive({AddHand, AddCursor}, !onMenu);
        };
    };
    const auto press = [](Object& hand) {
        return std::pair{Tweens::Scale(hand, PressedScale, PressSeconds), Tweens::Scale(hand, 1, PressSeconds)};
    };
    step(true)();
    Sequence sequence(this);
    for (const bool onMenu : {true, false}) {
        const auto [down, up] = press(onMenu ? *MenuHand : *AddHand);
        sequence.Call(step(onMenu)).Pause(RestSeconds).Append(down).Append(up).Pause(RestSeconds);
    }
    HandCursorSequence = sequence.Looped(Tween::Forever);
}

void CapabilityView::DelayUpdateUI() {
    After(0.5f, [this] { UpdateUI(); });
}

void CapabilityView::UpdateUI() {
    // A type without an entry in Data keeps the art it already shows.
    if (const auto data = std::ranges::find(Data, _type, &PlatformCapabilityData::Type); data != Data.end()) {
        Bg->Set(data->BgSprite);
        Booster->Set(data->BoosterSprite);
    }
    const bool claimable = IsAdded() && !IsClaimed();
    SetActive(GOButtonImage, !claimable);
    SetActive(ClaimButtonImage, claimable);
    SetActive(ClaimTips, HRM::OS() == RuntimeOS::Ios);
    SetActive(DailyClaimTips, HRM::OS() != RuntimeOS::Ios);
    RewardClaimedImage->SetActive(IsClaimed());
    GoButton->Owner().SetActive(!IsClaimed());
}

std::string CapabilityView::KeyName() const {
    return Capabilities[static_cast<int>(_type)].KeyName;
}

bool CapabilityView::IsAdded() const {
    return Prefs::GetFlag("CapabilityAdded" + KeyName());
}

void CapabilityView::MarkAdded() const {
    Prefs::SetFlag("CapabilityAdded" + KeyName(), true);
}

// On iOS the desktop's reward is paid once ever, so its key has no date.
std::string CapabilityView::ClaimKey() const {
    const DateParts today = ToParts(Clock::Now());
    const bool once = IsDesktop(_type) && HRM::OS() == RuntimeOS::Ios;
    // On 14 March 2024 the sidebar's key is "CapabilityRewardGotSidebar2024-3-14". The next day
    // gives a new key with no flag yet, which is what makes the reward claimable again.
    return "CapabilityRewardGot" + KeyName() +
           (once ? "" : fmt::format("{}-{}-{}", today.Year, today.Month, today.Day));
}

bool CapabilityView::IsClaimed() const {
    return Prefs::GetFlag(ClaimKey());
}

void CapabilityView::Claim() {
    if (IsClaimed()) return;
    const Capability& capability = Capabilities[static_cast<int>(_type)];
    // Saved before the grant and the close, so that a second press finds the reward claimed and
    // stops.
    Prefs::SetFlag(ClaimKey(), true);
    Analytics::LogEvent(capability.Event, {{"label", capability.Label}}, 0);
    std::invoke(capability.GrantBoost, *SubIAPManager::Instance, capability.Seconds);
    Close();
}

void CapabilityView::Close() {
    // The callback is taken out before it is called, so a repeated Close has none left to notify.
    Notify(std::exchange(_viewClosed, {}));
    Owner().Destroy();
}

CapabilityView& DyPlatformCapabilityView::Create(CapabilityType type, Action onClose) {
    return CapabilityView::Create("DyPlatformCapabilityView", type, std::move(onClose));
}

void DyPlatformCapabilityView::GoButtonClick() {
    if (_type != CapabilityType::DyAddDesktop) return Claim();
    const RuntimeOS os = HRM::OS();
    // Android turns to the host on each press, either to check the shortcut or to ask for it. On
    // iOS and Windows the first press marks the step and closes, and a press in a later pop-up
    // claims.
    if (os == RuntimeOS::Android) return IsAdded() ? StartRoutine(ClaimIfStillOnDesktop()) : AskForDesktop();
    if (IsAdded() || (os != RuntimeOS::Ios && os != RuntimeOS::Windows)) return Claim();
    MarkAdded();
    Close();
    HRM::AddToDesktop();
}

// The added flag can outlive the shortcut, so the host is asked before paying; if the shortcut is
// gone, the player is asked to add it again.
Routine<> DyPlatformCapabilityView::ClaimIfStillOnDesktop() {
    const bool onDesktop = co_await HRM::HasAddedToDesktop();
    onDesktop ? Claim() : AskForDesktop();
}

CapabilityView& SideBarPlatformCapabilityView::Create(Action onClose) {
    return CapabilityView::Create("SidebarPlatformCapabilityView", CapabilityType::DySidebar, std::move(onClose));
}

void SideBarPlatformCapabilityView::GoButtonClick() {
    if (IsAdded()) return Claim();
    // The pop-up stays open here, and the next press claims.
    if (HRM::OS() == RuntimeOS::Windows) return MarkAdded();
    HRM::NavigateToSideBar();
    Close();
}

CapabilityView& WxPlatformCapabilityView::Create(CapabilityType type, Action onClose) {
    return CapabilityView::Create("WxPlatformCapabilityView", type, std::move(onClose));
}

void WxPlatformCapabilityView::UpdateUI() {
    // Must come first: the base sets both tips by system alone, and the lines below narrow them to
    // the desktop types, so that a favourite shows neither.
    CapabilityView::UpdateUI();
    ClaimButton->Interactable = IsAdded() && !IsClaimed();
    ClaimButton->Owner().SetActive(!IsClaimed());
    Lock->SetActive(!ClaimButton->Interactable);
    ClaimTips->SetActive(IsDesktop(_type) && HRM::OS() == RuntimeOS::Ios);
    DailyClaimTips->SetActive(IsDesktop(_type) && HRM::OS() == RuntimeOS::Android);
    // Refreshes repeat while the pop-up is open, and without the check each would start another
    // endless loop on the arrow.
    if (!Tweens::IsTweening(Arrow)) Tweens::LocalMoveAxis(Arrow, 1, 70, 0.3f).Looped(Tween::Forever, Loop::Yoyo);
}

// Where the host cannot report the step, the player's word is taken for it.
void WxPlatformCapabilityView::GoButtonClick() {
    // For the desktop this means iOS; for the other types, a base library up to and including
    // 2.29.1. Once marked, the claim button is unlocked at the next refresh.
    const bool unreported =
        IsDesktop(_type) ? HRM::OS() == RuntimeOS::Ios : HRM::CompareVersion(HRM::BaseLibraryVersion(), "2.29.1") <= 0;
    if (unreported) MarkAdded();
    Close();
}

}  // namespace tolltown
