// Stored progress as a damaged disk could leave it: the three entries of a player store and the
// pending-change document, read, changed and written back.
#include "FuzzSupport.h"
#include "data/store/DataManagerBase.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    const std::string_view text = fuzzsupport::Text(data, size);
    engine::Prefs::SetString("fz_i", text);
    engine::Prefs::SetString("fz_f", text);
    engine::Prefs::SetString("fz_s", text);
    engine::Prefs::SetString(DataSyncUtils::PendingKey, text);
    DataSyncUtils::ReloadPending();

    DataManagerBase store("fz");
    store.HasKey("a");
    store.SetInt("a", 1);
    store.SetFloat("b", 0.5f);
    store.SetString("c", text);
    store.Delete("a");
    store.IntValuesToJson();
    store.FloatValuesToJson();
    store.StringValuesToJson();
    DataManagerBase copy("fz");
    copy.LoadAllDatas(text, text, text);

    DataSyncUtils::ToJsonLite();
    DataSyncUtils::BeginPushLite();
    DataSyncUtils::PushFailed();
    DataSyncUtils::ToJsonLite();
    DataSyncUtils::ClearSyncDatas();
    engine::Prefs::DeleteAll();
    fuzzsupport::EndInput();
    return 0;
}
