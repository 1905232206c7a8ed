#pragma once

// A board coordinate: row 0 is the top row, column 0 the left column.
struct Index {
    int row = 0;
    int column = 0;

    Index() = default;
    Index(int row, int column) : row(row), column(column) {}

    friend bool operator==(const Index&, const Index&) = default;
};
