// uPedi01TipoOpr.h - the operation kinds of the NF-e, one per family of PEDI01.TIPO codes.
#pragma once

namespace shell {

// TTipo1: sales.
enum TPedi01TipoOpr { TTipoNenhum, TTipo1, TTipo2, TTipo3, TTipo4, TTipo5, TTipo6, TTipoK, TTipoK_Dev, TTipon };

} // namespace shell
