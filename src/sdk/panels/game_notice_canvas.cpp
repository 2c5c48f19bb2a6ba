/*
 * Fills the notice board each time it is enabled until its pictures are in place. Setup clears the
 * board, has Load fetch the notice unless an earlier board already did, then downloads and stacks
 * the pictures. The notice is static and so shared by all boards, while the pictures and the
 * finished flag belong to one.
 */
#include "sdk/panels/game_notice_canvas.h"

#include "engine/scene/time.h"
#include "sdk/web/endpoints.h"
#include "sdk/web/http.h"

namespace tolltown::Harrowmere {

void Spinner::Update() {
    // Normalizing keeps rounding errors from building up over many frames.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(0, 0, -Speed * Time::Delta())));
}

Routine<> GameNoticeCanvas::Setup() {
    Pictures->Owner().DestroyChildren();
    _picturesHeight = 0;
    UpdateHeight();
    Loading->Show();
    NoNotice->Hide();
    if (!_notice) co_await Load();
    Loading->Hide();
    NoNotice->SetActive(!_notice);
    if (!_notice) co_return;

    // The transport speaks http and https only, so a notice cannot point at a local file.
    const std::vector<std::string> urls = _notice->images;
    // The list is a copy, as Forget may drop the shared notice during a download. Awaiting one
    // picture at a time keeps their order, and a failed one leaves no gap.
    for (int index = 0; index < std::ssize(urls); ++index) {
        auto download = Http::GetTexture2DAsync(urls[index]);
        const HttpResponse<PictureRef> picture = co_await download;
        if (picture.data) AddPicture(index, *picture.data);
    }
    UpdateHeight();
    _setUp = true;
}

Routine<> GameNoticeCanvas::Load() {
    using GameNoticeResponse = ApiDataResponse<GameNotice>;
    DevLog::Log("[GameNoticeCanvas] Load");
    const std::string url = Endpoints::ServiceHost() + "/game/notice/api/latest?appId=" + Http::QueryValue(GetAppId()) +
                            "&version=" + Http::QueryValue(GetAppVersion());
    DevLog::Log("[GameNoticeCanvas] URL: {}", ForLog(url));
    auto request = Http::GetAsync<GameNoticeResponse>(url);
    const auto response = co_await request;
    if (const auto failure = ApiFailure(response, " - ")) {
        co_return DevLog::Warn("[GameNoticeCanvas] Failed to load game notice: {}", *failure);
    }
    // An answer without a notice leaves this empty, which Setup shows as NoNotice.
    _notice = response.data->data;
}

void GameNoticeCanvas::AddPicture(int index, PictureRef picture) {
    const float width = Pictures->LocalRect().Size().x;
    const float height = width * static_cast<float>(picture->Height) / static_cast<float>(picture->Width);
    AddElement(Pictures->Owner(), fmt::format("notice-{}", index), TopBand(height, _picturesHeight))
        .Add<Image>()
        .Source = std::move(picture);
    _picturesHeight += height;
}

void GameNoticeCanvas::UpdateHeight() {
    // The stretched viewport's size is negative by its margins: -40 gives an inset of 40. With the
    // default limits, pictures 900 high then make a board of 940, none make one of 400, and 3000
    // stop at 1200.
    const float inset = -ViewPort->Size.y;
    Pictures->Size.y = std::max(_picturesHeight, MinHeight - inset);
    Board->Size.y = std::clamp(inset + Pictures->Size.y, MinHeight, MaxHeight);
}

}  // namespace tolltown::Harrowmere
