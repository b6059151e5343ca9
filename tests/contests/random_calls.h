// What the random-log tests of the contests share: numbers drawn from a
// seeded generator, stations from a list with "OWN" for the operator's own
// call, and the decorated forms of a call.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <initializer_list>
#include <random>

namespace testing_support {

// Numbers below n from a generator seeded once.
class RandomPick {
public:
    explicit RandomPick(unsigned seed) : rng_(seed) {}
    int operator()(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    template <typename T, std::size_t N>
    const T& From(const T (&items)[N])
    {
        return items[static_cast<std::size_t>((*this)(static_cast<int>(N)))];
    }

private:
    std::mt19937 rng_;
};

// A station of the list: "OWN" stands for the operator's own call.
template <std::size_t N>
wxString PickStation(RandomPick& pick, const char* const (&stations)[N], const wxString& own)
{
    const wxString base = wxString::FromUTF8(pick.From(stations));
    return base == wxT("OWN") ? own : base;
}

// `base` in one of its decorated forms: form 1 to n takes forms[form - 1], a
// prefix when it ends with "/" ("VK3/"), else a suffix ("/P"); any other
// form is the call itself.
inline wxString DecoratedCall(const wxString& base, int form, std::initializer_list<const char*> forms)
{
    if (form < 1 || static_cast<std::size_t>(form) > forms.size())
        return base;
    const wxString part = wxString::FromUTF8(forms.begin()[form - 1]);
    return part.EndsWith(wxT("/")) ? part + base : base + part;
}

}  // namespace testing_support
