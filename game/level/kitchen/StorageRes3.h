#pragma once
// Restaurant 3's waiting plate: seafood and cream dishes through its own composer; the soup plates
// serve on a tap and never throw their dish away.
#include "level/kitchen/StorageBase.h"

class ConfigFoodRes3;

class StorageRes3 : public StorageBase {
public:
    engine::Handle<ConfigFoodRes3> _foodConfig;

    void InitFoodStorage(int ID) override;
    void ServerDone() override;
    void OnClickServe() override;
    // The soup plate's tap: serve, with no double tap.
    void OnClickServeSoup();

protected:
    bool ConfigureOwn(const engine::Json& props, std::string& error) override;
    std::vector<std::string_view> OwnKeys() const override { return {"_foodConfig", "soup"}; }
    void BindOwn() override;

private:
    std::string foodConfigPath_;
    bool soup_ = false;  // the template makes this a soup plate: its tap is the soup serve
};
