#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Answers;
class Folder;

enum class ProductKind { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// False if the price table does not list it.
    bool available = false;
    /// A non-consumable that has been bought; it stays so through a new game.
    bool owned = false;
    double price = 0;
    /// The ISO code, such as "USD".
    std::string currency;
    /// Such as "$4.99".
    std::string priceText;
    /// The key of the text by which the purchase sheet calls it: "Product_" and the id.
    std::string titleKey;
};

enum class PurchaseOutcome { Completed, Cancelled, Failed };

struct Purchase {
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    Product product;
    /// Empty unless completed.
    std::string transactionId;
};

/// The in-app store. It takes no money: a purchase shows a sheet with Buy and Cancel that says so. Prices come from
/// assets/tables/StorePrices.csv.
class Store {
public:
    Store(Answers& answers, Folder& folder);

    /// May be called again at any time. The products can be looked up at once if it is going to succeed.
    void initialise(const std::vector<ProductDefinition>& catalogue, std::function<void(bool succeeded)> onDone);
    /// Nothing if the id is not in the catalogue.
    std::optional<Product> find(std::string_view productId) const;
    /// Every purchase is answered once. One that is started while a sheet is open waits for its turn.
    void purchase(std::string_view productId, std::function<void(const Purchase&)> onDone);
    /// What is owned is always known here, so this only answers.
    void restoreTransactions(std::function<void(bool succeeded)> onDone);

    /// The product on the purchase sheet, while one is open.
    std::optional<Product> productOnSheet() const;
    /// Closes the sheet, as its buttons do.
    void answerSheet(PurchaseOutcome outcome);

    /// For tests: every purchase ends like this without a sheet; nothing brings the sheet back.
    void setAutomaticOutcome(std::optional<PurchaseOutcome> outcome) { automaticOutcome = outcome; }
    /// For tests: initialising and restoring fail.
    void setFailing(bool isFailing) { failing = isFailing; }
    /// For tests and plays: the next `count` purchases of priced products fail on a later frame, without a sheet, as
    /// when the store reports an error. Those after them are sold as usual.
    void failNextPurchases(int count = 1) { purchasesToFail = count; }

private:
    struct Order {
        Product product;
        std::function<void(const Purchase&)> onDone;
    };

    void conclude(const Order& order, PurchaseOutcome outcome);
    bool record(const Product& product);

    Answers& answers;
    Folder& folder;
    std::vector<Product> products;
    std::vector<std::string> owned;
    std::deque<Order> orders;
    std::optional<PurchaseOutcome> automaticOutcome;
    bool failing = false;
    int purchasesToFail = 0;
};

Store& store();

} // namespace platform
