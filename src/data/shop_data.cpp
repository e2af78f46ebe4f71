/*
 * Reads and writes one price row as a JSON object, price before ad, with reading stopped at the
 * first field that fails.
 */
#include "data/shop_data.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"

ShopData::ShopData() : price(0), ad(0) {}

nlohmann::ordered_json ShopData::ToJson() const {
    nlohmann::ordered_json j;
    j["price"] = price;
    j["ad"] = ad;
    return j;
}

bool ShopData::ReadJson(const nlohmann::json& j, std::string& error) {
    return JsonField::ExpectObject(j, error) && JsonField::Read(j, "price", price, error) &&
           JsonField::Read(j, "ad", ad, error);
}
