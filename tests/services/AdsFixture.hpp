#pragma once
#include <string>
#include <vector>

#include "core/MainModel.hpp"
#include "services/AdsManager.hpp"
#include "services/AdsTestRecorder.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {

// A loaded player with 1000 coins and 5 hearts, a recorder of every menu event a video can
// cause, and MakeAds: device services started with the given settings and an AdsManager on them.
class AdsFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        recorder.Attach();
        MainModel::LoadUserInfo();
        MainModel::totalCoin = 1000;
        MainModel::totalHeart = 5;
    }

    AdsManager& MakeAds(const std::vector<std::string>& settings = {}, const std::string& platform = "android") {
        StartServices(settings, platform);
        return *runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    }

    AdsTestRecorder recorder;
};

}  // namespace velspan::testing
