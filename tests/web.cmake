# The browser backend's parts that are plain C++ (the store over local storage, the keys, the
# drawing's quads), tested natively.
fl_add_test(web_tests
  SOURCES web_store_test.cpp web_keys_test.cpp web_canvas_test.cpp web_words_ahead_test.cpp ${PROJECT_SOURCE_DIR}/backends/web/WebStore.cpp
    ${PROJECT_SOURCE_DIR}/backends/web/WebKeys.cpp ${PROJECT_SOURCE_DIR}/backends/web/WebCanvas.cpp
    ${PROJECT_SOURCE_DIR}/backends/web/WebCanvasAside.cpp
    ${PROJECT_SOURCE_DIR}/backends/web/WordsAhead.cpp
  LIBS fl_engine)
