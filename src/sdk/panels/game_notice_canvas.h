#pragma once

#include "engine/ui/ui.h"

namespace tolltown::Harrowmere {

/// Turns its object clockwise.
class Spinner : public Component {
public:
    float Speed = 360;  ///< Degrees per second.

    void Update() override;
};

/// The publisher's notice board: the pictures of this app's latest notice, one below the other. The notice is fetched
/// once a run; after a failure each opening tries again.
class GameNoticeCanvas : public Component {
public:
    struct GameNotice {
        std::vector<std::string> images;
        std::string date;

        void Fields(auto&& field) {
            field("images", images);
            field("date", date);
        }
    };

    float MinHeight = 400;  ///< Of the scroll view, which follows its content in between.
    float MaxHeight = 1200;
    Ref<UiRect> Board;     ///< The scroll view with its margins.
    Ref<UiRect> ViewPort;  ///< Stretched inside the board.
    Ref<UiRect> Pictures;
    Ref<Object> Loading;
    Ref<Object> NoNotice;

    static std::string GetAppId() { return "tolltown"; }
    static std::string GetAppVersion() { return "1.0.0"; }

    /// Another run will fetch the notice again.
    static void Forget() { _notice.reset(); }

    /// The pictures come once; until they have, each opening tries again.
    void OnEnable() override {
        if (!_setUp) StartRoutine(Setup());
    }

private:
    Routine<> Setup();
    Routine<> Load();
    void AddPicture(int index, PictureRef picture);
    void UpdateHeight();

    static inline std::optional<GameNotice> _notice;
    float _picturesHeight = 0;
    bool _setUp = false;  // The notice and its pictures are shown.
};

}  // namespace tolltown::Harrowmere
