// Tests start as the UHF build and switch with SelectVariant().
#include "variants/variant.h"

const Variant& LinkedVariant()
{
    return UhfVariant();
}
