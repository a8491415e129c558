#pragma once
// The near limit of our stack that the benchmarks compare with: a plain Qt
// program writing A4 pages of 80 positioned texts each into one PDF.
class QString;

namespace krevol {

void writePlainTextPages(const QString &pdf, int pages);

} // namespace krevol
