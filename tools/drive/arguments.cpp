/*
 * Cuts a command's line into arguments from front to back. Each read shortens the one view of what
 * is left, so the order of the calls is the order of the arguments. The results are views too, and
 * last only as long as the line's own text.
 */
#include "drive/arguments.h"

#include <charconv>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

std::string_view Arguments::Word() {
    if (IsEmpty()) throw Refusal("an argument is missing");
    _rest.remove_prefix(_rest.find_first_not_of(kBlanks));
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
    // The blank after the word stays, because Verbatim counts on it.
    _rest.remove_prefix(word.size());
    return word;
}

double Arguments::Number(double least, double most) {
    const std::string_view word = Word();
    const char* const last = word.data() + word.size();
    double number = 0;
    // from_chars takes a minus but no plus, so a leading plus is stepped over.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
    // Written as a negated range so that "nan", which from_chars accepts, is refused too.
    if (error != std::errc() || end != last || !(number >= least && number <= most)) {
        throw Refusal("'{}' is not a number from {} to {}", word, least, most);
    }
    return number;
}

std::string_view Arguments::Verbatim() {
    // One character would be the separating blank alone, with no text after it.
    if (_rest.size() < 2) throw Refusal("an argument is missing");
    return std::exchange(_rest, {}).substr(1);
}

std::string_view Arguments::Rest() {
    if (IsEmpty()) throw Refusal("an argument is missing");
    _rest.remove_prefix(_rest.find_first_not_of(kBlanks));
    const std::string_view rest = std::exchange(_rest, {});
    return rest.substr(0, rest.find_last_not_of(kBlanks) + 1);
}

bool Arguments::IsEmpty() const {
    return _rest.find_first_not_of(kBlanks) == std::string_view::npos;
}

void Arguments::End() {
    if (!IsEmpty()) throw Refusal("unexpected argument '{}'", Word());
}

}  // namespace drive
