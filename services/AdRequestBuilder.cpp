/*
 * Fills one AdRequest through chained calls on the same builder. Devices, keywords and extras pile
 * up, duplicates included, while gender, birthday and the child-directed tag keep the last value
 * set. Build returns a copy, so later calls don't change a request already built.
 */
#include "services/AdRequestBuilder.h"

AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string deviceId) {
    request.testDevices.push_back(std::move(deviceId));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
    request.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::SetGender(AdGender gender) {
    request.gender = gender;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::SetBirthday(engine::DateTime birthday) {
    request.birthday = birthday;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
    request.childDirected = childDirected;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    request.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}
