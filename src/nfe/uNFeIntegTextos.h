// uNFeIntegTextos.h - texts of an order's NF-e: the cleaning every name, address and observation passes before it
// reaches the document, and the nature of operation (ide.natOp) from the order kind, the CFOP and the area code.
#pragma once
#include "shell/uPedi01TipoOpr.h"
#include "plataforma/sistema/Currency.h"
#include <optional>
#include <string>

namespace nfe {

// Upper-case accented letters lose their accents, "/" becomes a blank and the symbols the tax authority refuses go
// away. "&", "<", ">" and quotes stay: the XML writer escapes them once, and an "&amp;" already in the text comes
// back to "&" so that the document never holds "&amp;amp;". The characters outside the layout (long dashes, curly
// quotes, controls) are the writer's to fold, for every road alike (dfe::DFe_TextoDoLayout).
std::string NFeInteg_TextoNormalizar(const std::string& pTexto);
// Sides "D" drops the trailing blanks, "E" the leading ones, "DE" both (any case).
std::string NFeInteg_TextoAparar(const std::string& pTexto, const std::string& pLados);
// Both: the cleaned text the builders put into the document.
std::string NFeInteg_TextoLimpo(const std::string& pTexto);

// What the nature of operation reads of the building state and of the order row.
struct TNFeIntegNatOpDados {
    shell::TPedi01TipoOpr TipoOpr = shell::TTipoNenhum;
    Currency c_bruto;
    std::string ModeloPrimeiraRef;  // model of the first referenced document ("59" a CF-e)
    std::string PedidoCpf;          // the order's CPF column ("MUDEND" marks a change of address)
    std::string PedidoNf;           // the order's fiscal-coupon number
    std::string PedidoObsp1;        // a transfer's "CFOP-text"
    bool DestinatarioComCpf = false;
    // The CFOP's row in the CFOP table filtered on the side of the state, the kind and the code; none: not there.
    std::optional<std::string> NomeCfop;
};

// ide.natOp by the fixed table: the first rule that matches wins; empty when none does.
std::string NFeInteg_NaturezaOperacao(const std::string& pTipo, const std::string& pCfop, const std::string& pCodArea,
                                      const TNFeIntegNatOpDados& pDados);

} // namespace nfe
