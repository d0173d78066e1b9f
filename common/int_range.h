#pragma once

// Inclusive limits of a number field, as its range check reports them.
struct IntRange {
    int min;
    int max;
};
