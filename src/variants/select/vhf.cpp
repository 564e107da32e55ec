// Links this program to its build constants.
#include "variants/variant.h"

const Variant& LinkedVariant()
{
    return VhfVariant();
}
