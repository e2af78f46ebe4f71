#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

// One price step of the store "ShopData"; row n applies while buyShopCount is n.
class ShopData {
public:
    ShopData();

    nlohmann::ordered_json ToJson() const;
    bool ReadJson(const nlohmann::json& j, std::string& error);

    int price;  // gold the next store item costs
    int ad;     // gold paid for watching an advertisement
};
