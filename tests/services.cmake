# Ads with our own house-ad network, reward offers, analytics.
fl_add_test(services_tests
  SOURCES services_ads_test.cpp services_pacing_test.cpp services_analytics_test.cpp services_offers_test.cpp
  LIBS fl_game)
