#pragma once
// A closed range of whole numbers.
class MyRangeInt {
public:
    MyRangeInt(int from, int to) : m_From(from), m_To(to) {}

    // from <= value <= to.
    bool IsContain(int value) const { return m_From <= value && value <= m_To; }

    int m_From;
    int m_To;
};
