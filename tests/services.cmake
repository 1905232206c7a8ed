# Ads with our own house-ad network, reward offers, analytics.
fl_add_test(services_tests
  SOURCES services_ads_test.cpp
  LIBS fl_game)
