#pragma once
// Raised when coins or gems change through the stores. Handlers may be added and removed from any
// thread; raising calls those registered at that moment.
#include <functional>

enum class DATA_CURRENCY { COINS = 0, GEMS = 1 };

struct DataManagerEvent {
    using Handler = std::function<void(DATA_CURRENCY, int)>;

    // Returns the id that removes the handler again.
    static int AddCurrencyChange(Handler handler);
    static void RemoveCurrencyChange(int id);
    static void RaiseCurrencyEvents(DATA_CURRENCY type, int delta);
};
