#pragma once
// Builds an AdRequest step by step, in the order the targeting is given.
#include <string>

#include "services/AdRequest.h"

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId);
    AdRequestBuilder& AddKeyword(std::string keyword);
    AdRequestBuilder& SetGender(AdGender gender);
    AdRequestBuilder& SetBirthday(engine::DateTime birthday);
    AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
    AdRequestBuilder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return request; }

private:
    AdRequest request;
};
