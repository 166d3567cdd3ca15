/*
 * Searches a plain copy of the text and replaces in a separate pass. The search yields positions
 * in the unchanged text, in ascending order, and the replacement relies on that order to correct
 * them as the text grows or shrinks.
 */
#include "editor/control/search.h"

#include <algorithm>

namespace zelvan::editor {
namespace {

Span scope_of(Span selection, int text_size, SearchOptions options) {
    // With nothing selected, this option has no effect and the others decide.
    if (options.soSelectedOnly && !selection.empty())
        return selection;
    if (options.soEntireScope)
        return {0, text_size};
    // A search moves on from the occurrence that is selected; a replacement starts with it.
    if (options.soBackwards)
        return {0, options.soReplace ? selection.end : selection.start};
    // With 10 to 13 selected, a forward search starts at 13, while a replacement starts at 10 and
    // so can take the selected occurrence itself.
    return {options.soReplace ? selection.start : selection.end, text_size};
}

std::optional<Span> first_in(Span scope, QStringView text, QStringView pattern, SearchOptions options) {
    const auto letter_case = options.soMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringView part = text.sliced(scope.start, scope.end - scope.start);
    const qsizetype index =
        options.soBackwards ? part.lastIndexOf(pattern, letter_case) : part.indexOf(pattern, 0, letter_case);
    if (index < 0)
        return std::nullopt;
    const int start = scope.start + static_cast<int>(index);
    return Span{start, start + static_cast<int>(pattern.size())};
}

} // namespace

std::vector<Span> find_occurrences(const QTextCursor& caret, const QString& pattern, SearchOptions options,
                                   const Words& words) {
    // An empty pattern would match everywhere without moving the scope on, and the loop would not
    // end.
    if (pattern.isEmpty())
        return {};
    const QString text = text_of(*caret.document());
    Span scope = scope_of(selection_of(caret), static_cast<int>(text.size()), options);

    std::vector<Span> occurrences;
    while (const auto found = first_in(scope, text, pattern, options)) {
        const bool counts = !options.soWholeWord || words.is_whole(text, *found);
        if (counts)
            occurrences.push_back(*found);
        if (counts && !options.soReplaceAll)
            break;
        // After a hit the scope resumes beyond it, so hits never overlap. After a rejected one it
        // moves by a single character: a rejected match at 1 to 3 still lets one at 2 to 4 be
        // tried.
        if (options.soBackwards)
            scope.end = counts ? found->start : found->end - 1;
        else
            scope.start = counts ? found->end : found->start + 1;
    }
    if (options.soBackwards)
        std::ranges::reverse(occurrences);
    return occurrences;
}

void replace_occurrences(Edit& edit, const std::vector<Span>& occurrences, const QString& replacement,
                         SearchOptions options) {
    edit.set_reason(TChangeReason::ecrReplace);
    int growth = 0;
    for (const Span occurrence : occurrences) {
        edit.select({occurrence.start + growth, occurrence.end + growth});
        edit.replace_selection(replacement);
        // How far the text behind this occurrence has moved, as the caret stands after the
        // replacement. If 10 to 13 becomes 5 characters, the caret is at 15 and growth is 2, so an
        // occurrence at 20 to 23 is selected at 22 to 25.
        growth = edit.caret().position() - occurrence.end;
    }
    // Nothing before the first occurrence has changed, so its start needs no correction.
    if (options.soBackwards && !occurrences.empty())
        edit.select({occurrences.front().start, occurrences.front().start});
}

} // namespace zelvan::editor
