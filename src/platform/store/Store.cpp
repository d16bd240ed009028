/*
 * Sells products from a catalogue joined with a price table, and keeps the ids of those bought for
 * good in a file. purchase() either concludes an order at once or queues it for the sheet, where
 * answerSheet() concludes the one at the front. Both ways meet in conclude(), which records the
 * sale before it posts the answer. Ownership lives in `owned` alone, and find() works it out for
 * each lookup.
 */
#include "platform/store/Store.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "engine/scenefile/Assets.h"
#include "platform/Answers.h"
#include "platform/files/Folder.h"

#include <algorithm>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::string_view ownedFile = "purchases.json";

enum PriceColumn { Id, Price, Currency };

// 4.99 in USD gives "$4.99"; in EUR it gives "4.99 EUR".
std::string priceText(double price, std::string_view currency) {
    if (currency == "USD") return fmt::format("${:.2f}", price);
    return fmt::format("{:.2f} {}", price, currency);
}

Product priced(const ProductDefinition& definition, const engine::CsvTable& prices) {
    Product product{.id = definition.id, .kind = definition.kind, .titleKey = "Product_" + definition.id};
    // The loop runs on after a match, so the last row wins if an id is listed twice. Without a row
    // the product stays unavailable.
    for (const engine::CsvRow& row : prices) {
        if (row.text(Id) != definition.id) continue;
        product.available = true;
        product.price = row.number(Price);
        product.currency = row.text(Currency);
        product.priceText = priceText(product.price, product.currency);
    }
    return product;
}

std::vector<Product> loadProducts(const std::vector<ProductDefinition>& catalogue) {
    const engine::CsvTable prices = engine::readTable("StorePrices.csv");
    std::vector<Product> products;
    for (const ProductDefinition& definition : catalogue)
        products.push_back(priced(definition, prices));
    return products;
}

} // namespace

Store::Store(Answers& answers, Folder& folder) : answers(answers), folder(folder) {
    folder.loadJson(ownedFile, [this](const engine::Json& ids) { engine::readJson(ids, owned); });
}

void Store::initialise(const std::vector<ProductDefinition>& catalogue, std::function<void(bool)> onDone) {
    bool succeeded = !failing;
    try {
        // Assigned only after the whole table has loaded, so a failed reload leaves the earlier
        // products in place.
        if (succeeded) products = loadProducts(catalogue);
    } catch (const std::runtime_error& error) {
        engine::log::error(fmt::format("The store has no prices: {}", error.what()));
        succeeded = false;
    }
    answers.post(std::move(onDone), succeeded);
}

std::optional<Product> Store::find(std::string_view productId) const {
    const auto listed = std::ranges::find(products, productId, &Product::id);
    if (listed == products.end()) return std::nullopt;

    Product product = *listed;
    // Set on the copy; the flag in `products` itself stays false.
    product.owned = std::ranges::count(owned, productId) > 0;
    return product;
}

void Store::purchase(std::string_view productId, std::function<void(const Purchase&)> onDone) {
    // An unknown id becomes a product with `available` false, so it fails below like an unpriced
    // one and does not use up a failure from failNextPurchases().
    Order order{find(productId).value_or(Product{.id = std::string(productId)}), std::move(onDone)};
    if (!order.product.available) {
        conclude(order, PurchaseOutcome::Failed);
    } else if (purchasesToFail > 0) {
        --purchasesToFail;
        conclude(order, PurchaseOutcome::Failed);
    } else if (automaticOutcome) {
        conclude(order, *automaticOutcome);
    } else {
        orders.push_back(std::move(order));
    }
}

void Store::restoreTransactions(std::function<void(bool)> onDone) {
    answers.post(std::move(onDone), !failing);
}

std::optional<Product> Store::productOnSheet() const {
    if (orders.empty()) return std::nullopt;
    return orders.front().product;
}

void Store::answerSheet(PurchaseOutcome outcome) {
    if (orders.empty()) return;
    // The order is passed by reference into the queue, so it must be concluded before it is
    // popped.
    conclude(orders.front(), outcome);
    orders.pop_front();
}

void Store::conclude(const Order& order, PurchaseOutcome outcome) {
    if (outcome == PurchaseOutcome::Completed && !record(order.product)) outcome = PurchaseOutcome::Failed;

    // Looked up again after recording, so that `owned` in the answer reflects this very purchase.
    // The order's own copy serves if the catalogue no longer has the id.
    Purchase purchase{outcome, find(order.product.id).value_or(order.product)};
    if (outcome == PurchaseOutcome::Completed) purchase.transactionId = engine::random().guid();
    answers.post(order.onDone, purchase);
}

/// What is bought for good is sold only once it is on the disk, or it could not be restored.
bool Store::record(const Product& product) {
    // Consumables leave no record, and buying an owned product again completes without a second
    // entry.
    if (product.kind == ProductKind::Consumable || std::ranges::count(owned, product.id) > 0) return true;

    // The file is written from the list, so the id goes in first and comes out again if saving
    // fails.
    owned.push_back(product.id);
    if (folder.saveJson(ownedFile, engine::toJson(owned))) return true;
    owned.pop_back();
    return false;
}

} // namespace platform
