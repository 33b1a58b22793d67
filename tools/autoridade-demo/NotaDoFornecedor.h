// NotaDoFornecedor.h - the document a demo supplier issued to demo store 01, which the demo authority holds from
// its start for the store's download: a sale of three sizes of the demo's polo shirt by the supplier of the
// demo's clothing (their barcodes as the demo products carry them), within the state, ICMS, PIS and COFINS.
#pragma once
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

inline constexpr const char* cCnpjFornecedorDemo = "33444555000172";
inline constexpr const char* cCnpjLoja01Demo = "11222333000181";

// The document, unsigned, issued at emissao: its number and code are fixed, so its key is the same in every start
// of the same month. The totals made from the items.
dfe::TNFe NotaDoFornecedor_Montar(TDateTime pEmissao);
