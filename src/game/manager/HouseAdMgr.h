// The cross-promotion banner: one picture of another game, chosen by weight from the server's list, which lies over the
// title screen for a few seconds and opens that game's link when touched.
#pragma once

#include "engine/display/Alert.h"
#include "engine/display/Node.h"
#include "game/views/HouseAdMgrView.h"

namespace mirrowen {

class Bitmap;

class HouseAdMgr : public Node, public HouseAdMgrView {
public:
    HouseAdMgr();

    void init(const std::vector<HouseAd>& ads, std::string_view imageBase, int seconds,
              double alertProbability) override;
    void show();
    void hide();

    // The system's alert. Its answers' actions belong to the banner.
    void showAlert(std::string_view title, std::string_view message, Alert::Answer first,
                   std::optional<Alert::Answer> second = {});

private:
    struct Entry {
        std::string code;
        std::string url;
        std::string img;
        std::string title;
        double weight; // all of them add up to 1
    };

    void choose();
    void download(const Entry& entry);
    void display(Bitmap picture, const std::string& url);

    std::vector<Entry> dataList_;
    std::size_t idx_ = 0;
    std::string path_;
    int time_ = 0;
    Handle timer_;
};

} // namespace mirrowen
