// uVendasComprovantes.cpp
#include "vendas/uVendasComprovantes.h"
#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaNumeros.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "vendas/uVendasRecibos.h"

namespace vendas {

// The order and the voucher number are joined as given, so order 1234 and number 2 read "1234/2".
// The days of validity come from the parameter at the moment of the call, so printing again after
// the setting changed shows the new number of days.
std::string ValePresente_Frase(const std::string& pPedido, const std::string& pNumero, Currency pValor)
{
    // Kept as the printed text has it: two blanks before "para" and before "sua".
    return "Apresentar esse vale presente nº " + pPedido + "/" + pNumero + " " + "no valor de R$ " +
           core::FormataCurrCasas(2, pValor, true) + " (" + core::ValorPorExtenso(true, pValor) +
           "), no ato da compra" + " " + " para resgatá-lo, válido até " +
           std::to_string(shell::vPar_Venda_ValePresente_ValQtDias) + " dias após" + " " + " sua emissão.";
}

std::vector<std::string> ValePresente_Linhas(TForm* pForm, const std::string& pPedido, const std::string& pNumero,
                                             Currency pValor, int pLargura)
{
    std::vector<std::string> l;
    Recibo_Cabecalho(pForm, "CUPOM DE PRESENTE", "", pLargura, l);
    l.push_back("");
    // The wrapped sentence is one element of the list however many printed lines it takes, so the
    // size of the list is not the height of the print-out.
    l.push_back(fiscal::ImpTexto_QuebrarLinhas(ValePresente_Frase(pPedido, pNumero, pValor), pLargura));
    l.push_back("");
    Recibo_Assinatura("Assinatura do cliente", pLargura, l);
    Recibo_Assinatura("Assinatura do gerente", pLargura, l);
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

bool ValePresente_Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido, const std::vector<std::string>& pNumeros,
                           const std::vector<Currency>& pValores)
{
    // Asked once, before the loop, so that the vouchers of one batch are all laid out at the same
    // width.
    const int largura = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    // The shorter list sets the end: three numbers with two values print two vouchers, and an
    // empty list prints none and still returns true.
    for (size_t i = 0; i < pNumeros.size() && i < pValores.size(); ++i) {
        // Runs before each voucher, since each one is a print-out of its own; without the fiscal
        // library object the step is skipped.
        if (fiscal::FBibliotecaEcf)
            fiscal::FBibliotecaEcf->Ecf_RG_Ini();
        if (!Recibo_ImprimirDaVenda(pChamadoPeloForm,
                                    ValePresente_Linhas(pChamadoPeloForm, pPedido, pNumeros[i], pValores[i], largura)))
            return false;
    }
    return true;
}

bool TipoDoc_Link(int pTpDoc)
{
    // Both ends belong to the range: 101 and 104 are link kinds, 100 and 105 are not.
    return pTpDoc >= 101 && pTpDoc <= 104;
}

// The kind changes only the title: 101 to 104 give "COMPROVANTE DE LINK", another kind gives
// "COMPROVANTE POR LINK".
void TipoDoc_LinkComprovanteTexto(TForm* pChamadoPeloForm, const std::string& pLoja, int pTpDoc, Currency pValor,
                                  std::string& pTexto)
{
    const int w = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    std::string cabecalho;
    fiscal::ImpTexto_Cabecalho(pChamadoPeloForm, pLoja, TipoDoc_Link(pTpDoc) ? "COMPROVANTE DE LINK" : "COMPROVANTE POR LINK",
                               cabecalho, false, true, w, "");
    // The two markers must keep this exact spelling, because the later print finds them by their
    // text.
    const std::vector<std::string> l = {
        cabecalho,
        "Pedido : <pPedido>",
        "Parcela: <pParcela>",
        "Valor:" + fiscal::ImpTexto_Negrito("R$ " + core::FormataCurrCasas(2, pValor, true)),
        "",
        fiscal::ImpTexto_Negrito(fiscal::ImpTexto_Centralizar("CONFERIR O PAGAMENTO", w)),
        " ",
        " ",
        fiscal::ImpTexto_Centralizar("__________________________", w),
        fiscal::ImpTexto_Centralizar("Assinatura Atendente", w),
        " ",
        "",
        fiscal::ImpTexto_Rodape(w, true),
    };
    // Whatever the caller had in pTexto is dropped. The break goes before each element but the
    // first, so the text does not end in a line break.
    pTexto.clear();
    for (size_t i = 0; i < l.size(); ++i)
        pTexto += (i ? "\r\n" : "") + l[i];
}

} // namespace vendas
