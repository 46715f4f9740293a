/*
 * Carries each purchase from request through store answer to grant, with every stage kept in a
 * JSON receipts file. Buy saves a pending receipt and asks the store; Answer saves the outcome,
 * runs the grant and then marks it. Load brings in earlier receipts once and repairs damaged or
 * clashing ones. DeliverPending, called once the fulfiller is set, finishes what earlier runs left
 * open. All of it shares one StoreState without a lock, so calls from several threads must not
 * overlap.
 */
#include "engine/services/PurchaseService.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* ReceiptsFile = "purchases.json";

// A purchase the store has not answered yet. The callbacks live only in memory; after a restart
// DeliverPending rebuilds the entry with empty ones and the fulfiller does the granting.
struct Waiting {
    std::string productId;
    PurchaseService::Grant granted;
    std::function<void()> refused;
};

// `waiting` is keyed by the same id as the receipt in `purchases`, which also keeps finished ones.
// `loaded` and `delivered` make Load and DeliverPending run their work once; a reset clears them,
// so the receipts are read from disk again.
struct StoreState {
    std::vector<PurchaseRecord> purchases;
    std::map<int, Waiting> waiting;
    std::vector<StoreProduct> products;
    PurchaseService::Fulfiller fulfiller;
    PurchaseService::Sheet sheet;
    PurchaseAnswer answer = PurchaseAnswer::Confirm;
    int nextId = 1;
    bool loaded = false;
    bool delivered = false;
};

StoreState& State() {
    static StoreState state;
    static const bool hooked = [] {
        // The reset assigns into the same object, so a reference to the state stays valid while
        // its lists and callbacks are emptied.
        Engine::AddResetListener([] { State() = StoreState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

std::string ReceiptsPath() { return Files::Join(Application::persistentDataPath(), ReceiptsFile); }

void Save() {
    nlohmann::json list = nlohmann::json::array();
    for (const PurchaseRecord& r : State().purchases) {
        // An unanswered receipt is pending whatever its other flags say. The grant is written
        // separately, so "confirmed" with `granted` false marks a purchase that is still owed.
        const char* state = !r.answered ? "pending" : r.confirmed ? "confirmed" : r.cancelled ? "cancelled" : "refused";
        list.push_back({{"id", r.purchaseId}, {"product", r.productId}, {"state", state}, {"granted", r.granted}});
    }
    if (!Files::WriteTextAtomic(ReceiptsPath(), list.dump(1)))
        Log::Error("PurchaseService: the receipts could not be written to " + ReceiptsPath());
}

// Receipt ids stay far below the largest int, so that the next id never overflows.
constexpr int LargestReceiptId = 1000000000;
// Receipts files set aside are kept, the oldest first; past the last name the newest replaces it.
constexpr int SetAsideNames = 10;

// One receipt as Save writes it, or nothing when it does not read. An id out of range reads as 0.
std::optional<PurchaseRecord> ReadReceipt(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto id = item.find("id"), product = item.find("product"), state = item.find("state"),
               granted = item.find("granted");
    // `granted` may be absent and then reads as false, but with a type other than boolean it
    // rejects the whole receipt.
    if (id == item.end() || !id->is_number_integer() || product == item.end() || !product->is_string() ||
        state == item.end() || !state->is_string() || (granted != item.end() && !granted->is_boolean()))
        return std::nullopt;
    const std::string stateText = state->get<std::string>();
    if (stateText != "pending" && stateText != "confirmed" && stateText != "cancelled" && stateText != "refused")
        return std::nullopt;
    PurchaseRecord r;
    const long long number = id->get<long long>();
    // Compared as a wide integer before narrowing: 5000000000 becomes 0, which tells Load to
    // number the receipts afresh, rather than some unrelated int.
    r.purchaseId = number >= 1 && number <= LargestReceiptId ? static_cast<int>(number) : 0;
    r.productId = product->get<std::string>();
    r.answered = stateText != "pending";
    r.confirmed = stateText == "confirmed";
    r.cancelled = stateText == "cancelled";
    r.granted = granted != item.end() && granted->get<bool>();
    return r;
}

// The flat objects of a text that does not read whole (cut short, a stray byte): each that reads on its own.
std::vector<nlohmann::json> SalvageObjects(std::string_view text) {
    std::vector<nlohmann::json> found;
    // Each pass starts at an opening brace and seeks its end. From [{"id":1},{"id":2 the first
    // object is taken; the second never closes, so the scan reaches the end of the text and stops.
    for (size_t open = text.find('{'); open != std::string_view::npos;) {
        bool inString = false, escaped = false;
        size_t at = open + 1, next = std::string_view::npos;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (inString) {
                // Braces inside strings do not count, and a quote after a backslash does not end
                // the string, so a product id containing either is still cut at the right place.
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{') {
                next = at;  // a receipt holds no object: what began before this one is lost
                break;
            } else if (c == '}') {
                nlohmann::json item = ParseJson(text.substr(open, at - open + 1));
                if (item.is_object()) found.push_back(std::move(item));
                next = text.find('{', at + 1);
                break;
            }
        }
        if (at >= text.size()) break;
        open = next;
    }
    return found;
}

// The highest id any receipt in the text names, read or not.
int HighestIdIn(std::string_view text) {
    // Only the id has to be readable, so a receipt with a broken state still reserves its number.
    // With no usable id the result is 0, and callers that add one start at 1.
    int highest = 0;
    for (const nlohmann::json& item : SalvageObjects(text)) {
        const auto id = item.find("id");
        if (id != item.end() && id->is_number_integer()) {
            const long long n = id->get<long long>();
            if (n >= 1 && n <= LargestReceiptId) highest = std::max(highest, static_cast<int>(n));
        }
    }
    return highest;
}

std::string SetAsidePath(const std::string& path, int index) {
    // Index 0 gives ".bad", index 1 ".bad2" and index 9 ".bad10"; there is no ".bad1".
    return path + ".bad" + (index == 0 ? "" : std::to_string(index + 1));
}

// Keeps the file as it was beside the receipts, under the first free set-aside name; answers that name.
std::string SetAside(const std::string& path) {
    // The search stops at the last index without testing it, so with all ten names taken it is the
    // ".bad10" file that gives way.
    int index = 0;
    while (index + 1 < SetAsideNames && Files::Exists(SetAsidePath(path, index))) ++index;
    const std::string to = SetAsidePath(path, index);
    if (Files::Exists(to)) Files::Remove(to);
    Files::Rename(path, to);
    return to;
}

// Reads the receipts of earlier runs once. A receipts file that does not read whole is kept beside as
// ".bad" with a log line, and every receipt in it that reads goes on (a confirmed one not yet granted is
// granted once); new purchases are numbered above every id any receipts file named.
void Load() {
    StoreState& s = State();
    if (s.loaded) return;
    // Set before the reading, so a missing or unreadable file is not tried again until a reset.
    s.loaded = true;
    const std::string path = ReceiptsPath();
    // Every name is tried, since one may have been removed from the middle. A set-aside file whose
    // highest id is 7 moves the next id to at least 8.
    for (int i = 0; i < SetAsideNames; ++i) {
        std::string aside;
        if (Files::Exists(SetAsidePath(path, i)) && Files::ReadText(SetAsidePath(path, i), aside))
            s.nextId = std::max(s.nextId, HighestIdIn(aside) + 1);
    }
    std::string text;
    if (!Files::Exists(path) || !Files::ReadText(path, text)) return;
    const nlohmann::json list = ParseJson(text);
    std::string damage;
    std::vector<nlohmann::json> items;
    if (list.is_array()) {
        items.assign(list.begin(), list.end());
    } else {
        damage = "is not a list of receipts";
        items = SalvageObjects(text);
    }
    bool renumber = false, merged = false;
    for (const nlohmann::json& item : items) {
        std::optional<PurchaseRecord> read = ReadReceipt(item);
        if (!read) {
            if (damage.empty()) damage = "holds a receipt that does not read";
            continue;
        }
        PurchaseRecord r = std::move(*read);
        if (r.purchaseId == 0) renumber = true;
        // One purchase written twice is one purchase: what it reached in either copy holds, so a
        // grant made once is never made again.
        auto same = std::find_if(s.purchases.begin(), s.purchases.end(), [&](const PurchaseRecord& o) {
            return r.purchaseId != 0 && o.purchaseId == r.purchaseId;
        });
        // The same id with the same product is a second copy of one purchase. If one copy says
        // confirmed and the other also says granted, the merged receipt is granted. A confirmation
        // in either copy overrides a cancellation.
        if (same != s.purchases.end() && same->productId == r.productId) {
            same->answered = same->answered || r.answered;
            same->confirmed = same->confirmed || r.confirmed;
            same->cancelled = !same->confirmed && (same->cancelled || r.cancelled);
            same->granted = same->granted || r.granted;
            merged = true;
            continue;
        }
        // The same id on a different product means two real purchases, so both are kept and the
        // numbering is redone.
        if (same != s.purchases.end()) renumber = true;
        s.purchases.push_back(std::move(r));
    }
    if (!damage.empty()) {
        // Counts the ids of receipts that did not read as well, and comes before the renumbering
        // so that fresh ids start above them too.
        s.nextId = std::max(s.nextId, HighestIdIn(text) + 1);
        // The damaged file must be moved away before the Save at the end, which writes the
        // repaired list under the original name.
        const std::string aside = SetAside(path);
        Log::Error("PurchaseService: " + path + " " + damage + "; it is kept as " + std::filesystem::path(aside).filename().string() + ", and the " +
                   std::to_string(s.purchases.size()) + " receipts in it that read go on");
    }
    if (renumber) {
        // Ids that clash or run out of range: each receipt gets one of its own, in file order, above
        // every id a set-aside file names.
        Log::Warning("PurchaseService: " + path + " holds receipt ids that repeat or are out of range; they are numbered afresh");
        int next = s.nextId;
        for (PurchaseRecord& r : s.purchases) r.purchaseId = next++;
    }
    if (merged) Log::Warning("PurchaseService: " + path + " holds one purchase twice; its copies are kept as one");
    // Covers the ordinary case as well: receipts 3 and 5 make the next purchase number 6.
    for (const PurchaseRecord& r : s.purchases) s.nextId = std::max(s.nextId, r.purchaseId + 1);
    // Writing the repaired list back means the next run does not have to repair it again.
    if (renumber || merged || !damage.empty()) Save();
}

// The pointer leads into the vector and is good only until a purchase is added; it is null for an
// unknown id.
PurchaseRecord* Record(int purchaseId) {
    auto& list = State().purchases;
    auto it = std::find_if(list.begin(), list.end(), [&](const PurchaseRecord& r) { return r.purchaseId == purchaseId; });
    return it == list.end() ? nullptr : &*it;
}

const StoreProduct* Product(std::string_view productId) {
    for (const StoreProduct& p : State().products)
        if (p.productId == productId) return &p;
    return nullptr;
}

void AskStore(int id, const std::string& productId) {
    StoreState& s = State();
    if (s.sheet) {
        // A product missing from the catalogue is still shown, with price 0 and no currency. The
        // reply callback holds only the id, so Answer can recognise and ignore a reply that comes
        // twice.
        StoreProduct shown = Product(productId) ? *Product(productId) : StoreProduct{productId, 0.0, ""};
        s.sheet(shown, [id](PurchaseAnswer a) { PurchaseService::Answer(id, a); });
        return;
    }
    // Nothing is posted on Hold: the purchase stays waiting until someone calls Answer with its
    // id.
    if (s.answer == PurchaseAnswer::Hold) return;
    const PurchaseAnswer a = s.answer;
    // Posted rather than called, so Buy returns its id before the callbacks run. The answer is
    // copied now; a later SetStoreAnswer does not affect this purchase.
    MainThread::Post([id, a] { PurchaseService::Answer(id, a); });
}

// Local prices look like a store's: whole amounts in currencies without cents, .99 in the others.
double LocalPrice(double usd, const std::string& code, double rate) {
    // A price of 4.99 dollars becomes 120000 VND (119760 rounded to thousands), 6500 KRW (6487 to
    // hundreds), 750 JPY (748.5 to tens) and 4.99 EUR (4.59 cut to 4, plus .99). The lower bounds
    // keep a tiny price from rounding to zero.
    const double raw = usd * rate;
    if (code == "VND") return std::max(1000.0, std::round(raw / 1000.0) * 1000.0);
    if (code == "KRW") return std::max(100.0, std::round(raw / 100.0) * 100.0);
    if (code == "JPY" || code == "RUB") return std::max(1.0, std::round(raw / 10.0) * 10.0);
    if (code == "USD") return usd;
    return std::floor(raw) + 0.99;
}

}  // namespace

int PurchaseService::Buy(std::string_view productId, Grant granted, std::function<void()> refused) {
    // Earlier receipts must be in first, or a new purchase could take an id already used and the
    // next Save would drop the old ones.
    Load();
    if (productId.empty()) {
        Log::Error("PurchaseService: a purchase without a product id is refused");
        return 0;
    }
    // One open purchase per product. The result 0 means nothing was started, and neither callback
    // will run.
    if (Pending(productId)) {
        Log::Warning("PurchaseService: '" + std::string(productId) + "' is already waiting for the store");
        return 0;
    }
    StoreState& s = State();
    if (s.nextId > LargestReceiptId) {
        // Only a file edited by hand gets here: renumber what is kept rather than wrap around.
        int next = 1;
        for (PurchaseRecord& r : s.purchases) {
            if (auto w = s.waiting.find(r.purchaseId); w != s.waiting.end()) {
                Log::Error("PurchaseService: receipt ids are used up while purchases wait; '" + std::string(productId) + "' is refused");
                return 0;
            }
            r.purchaseId = next++;
        }
        s.nextId = next;
    }
    const int id = s.nextId++;
    PurchaseRecord record;
    record.purchaseId = id;
    record.productId = std::string(productId);
    s.purchases.push_back(record);
    // Both the waiting entry and the pending receipt exist before the store is asked: a sheet may
    // answer inside that call, and after a crash DeliverPending can ask about the saved receipt
    // again.
    s.waiting[id] = {std::string(productId), std::move(granted), std::move(refused)};
    Save();
    Log::Info("PurchaseService: purchase " + std::to_string(id) + " of '" + std::string(productId) + "'");
    AskStore(id, std::string(productId));
    return id;
}

bool PurchaseService::Pending(std::string_view productId) {
    for (const auto& [id, w] : State().waiting)
        if (w.productId == productId) return true;
    return false;
}

void PurchaseService::SetCatalog(const std::map<std::string, double>& usdPrices, std::string_view language) {
    // An unlisted language falls back to dollars at rate 1.
    const auto [code, rate] = CurrencyOf(language);
    std::vector<StoreProduct>& products = State().products;
    // The catalogue is replaced whole, so pointers and references to earlier products end here.
    products.clear();
    for (const auto& [key, usd] : usdPrices) {
        // Rejects NaN and infinity as well as zero and negative prices; the other products are
        // still sold.
        if (!std::isfinite(usd) || usd <= 0.0) {
            Log::Warning("PurchaseService: product '" + key + "' has no usable price and is not sold");
            continue;
        }
        products.push_back({key, LocalPrice(usd, code, rate), code});
    }
}

const std::vector<StoreProduct>& PurchaseService::Products() { return State().products; }

std::pair<std::string, double> PurchaseService::CurrencyOf(std::string_view language) {
    // The transparent comparator lets a string view be looked up without building a string.
    static const std::map<std::string, std::pair<std::string, double>, std::less<>> table = {
        {"English", {"USD", 1.0}},    {"Russian", {"RUB", 90.0}},   {"German", {"EUR", 0.92}},
        {"Chinese", {"CNY", 7.1}},    {"Japanese", {"JPY", 150.0}}, {"Korean", {"KRW", 1300.0}},
        {"Spanish", {"EUR", 0.92}},   {"French", {"EUR", 0.92}},    {"Italian", {"EUR", 0.92}},
        {"Vietnamese", {"VND", 24000.0}},
    };
    const auto it = table.find(language);
    return it == table.end() ? std::pair<std::string, double>{"USD", 1.0} : it->second;
}

void PurchaseService::SetFulfiller(Fulfiller fulfiller) { State().fulfiller = std::move(fulfiller); }

void PurchaseService::DeliverPending() {
    Load();
    StoreState& s = State();
    if (s.delivered) return;
    // Set even if no fulfiller is registered yet, so it has to be set before this call; a
    // confirmed purchase that is not granted here is not tried again in this run.
    s.delivered = true;
    // Unanswered purchases are collected first and asked about after the loop, because a sheet may
    // answer at once and its grant could change the list being walked.
    std::vector<std::pair<int, std::string>> ask;
    bool changed = false;
    for (PurchaseRecord& r : s.purchases) {
        if (s.waiting.count(r.purchaseId)) continue;  // bought in this run
        if (r.confirmed && !r.granted) {
            if (s.fulfiller && s.fulfiller(r.productId)) {
                r.granted = true;
                changed = true;
                Log::Info("PurchaseService: purchase " + std::to_string(r.purchaseId) + " of '" + r.productId +
                          "' confirmed in an earlier run is granted now");
            } else {
                Log::Error("PurchaseService: confirmed purchase " + std::to_string(r.purchaseId) + " of '" +
                           r.productId + "' was not granted; it stays undelivered");
            }
        } else if (!r.answered) {
            ask.emplace_back(r.purchaseId, r.productId);
        }
    }
    if (changed) Save();
    for (const auto& [id, product] : ask) {
        // With both callbacks empty, a confirmation goes to the fulfiller and a refusal only
        // updates the receipt.
        s.waiting[id] = {product, {}, {}};
        AskStore(id, product);
    }
}

// An empty sheet returns the service to the preset answer.
void PurchaseService::SetSheet(Sheet sheet) { State().sheet = std::move(sheet); }

void PurchaseService::SetStoreAnswer(PurchaseAnswer answer) { State().answer = answer; }

PurchaseAnswer PurchaseService::StoreAnswer() { return State().answer; }

void PurchaseService::Answer(int purchaseId, bool confirm) {
    // False means refused, not cancelled; the receipt keeps the two apart.
    Answer(purchaseId, confirm ? PurchaseAnswer::Confirm : PurchaseAnswer::Refuse);
}

void PurchaseService::Answer(int purchaseId, PurchaseAnswer answer) {
    StoreState& s = State();
    auto it = s.waiting.find(purchaseId);
    if (it == s.waiting.end()) {
        Log::Warning("PurchaseService: store answer for unknown or finished purchase " + std::to_string(purchaseId) +
                     " ignored");
        return;
    }
    // Leaves the entry waiting, so a real answer can still follow.
    if (answer == PurchaseAnswer::Hold) return;
    Waiting w = std::move(it->second);
    // Removed before any callback runs, so a second answer is ignored and the callback may itself
    // buy the same product again.
    s.waiting.erase(it);
    PurchaseRecord* r = Record(purchaseId);
    const bool confirm = answer == PurchaseAnswer::Confirm;
    if (r) {
        r->answered = true;
        r->confirmed = confirm;
        r->cancelled = answer == PurchaseAnswer::Cancel;
    }
    // The confirmation is on disk before anything is granted, and the grant is marked right after.
    Save();
    Log::Info("PurchaseService: purchase " + std::to_string(purchaseId) +
              (confirm ? " confirmed" : answer == PurchaseAnswer::Cancel ? " cancelled" : " refused"));
    if (!confirm) {
        // Runs for a cancellation as well as a refusal.
        if (w.refused) w.refused();
        return;
    }
    bool granted = false;
    // The buyer's own grant comes first, and the fulfiller serves only purchases without one. With
    // neither, the purchase counts as not granted, and its saved confirmation lets DeliverPending
    // take it up in a later run.
    if (w.granted) granted = w.granted();
    else if (s.fulfiller) granted = s.fulfiller(w.productId);
    if (!granted) {
        Log::Error("PurchaseService: confirmed purchase " + std::to_string(purchaseId) + " of '" + w.productId +
                   "' was not granted; it stays undelivered until the next start");
        return;
    }
    // Looked up again because the grant may have started another purchase, and growing the vector
    // would leave the earlier pointer dangling.
    if ((r = Record(purchaseId))) r->granted = true;
    Save();
}

const std::vector<PurchaseRecord>& PurchaseService::Purchases() {
    // Lets the list be read before any purchase is made. The reference is to the live list, which
    // later purchases extend.
    Load();
    return State().purchases;
}

}  // namespace engine
