/*
 * Switches pages after asking the handler, which still finds the old page in pageIndex().
 */
#include "controls/notebook.h"

namespace fringolab {

void Notebook::selectPage(int index)
{
    if (index == pageIndex_)
        return;
    bool allowChange = true;
    if (onChange)
        onChange(index, allowChange);
    if (allowChange)
        pageIndex_ = index;
}

} // namespace fringolab
