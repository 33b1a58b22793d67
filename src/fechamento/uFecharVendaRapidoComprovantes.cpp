// uFecharVendaRapidoComprovantes.cpp
#include "fechamento/uFecharVendaRapidoComprovantes.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fechamento {

namespace {

// Walks the payment rows that carry receipts, prints each store copy and joins the customer copies
// into one text. The table's filter and position and the printer's low-paper setting are changed
// for the walk, and a local guard puts them back on every way out.
bool RapidoEstacaoComEcf() { return shell::vCfg_IF != 0 && shell::vCfg_IF != 2; }

} // namespace

bool FecharVendaRapido_TefComprovantes(TVirtualTable& t, const TRapidoComprovantesSaida& pSaida,
                                       std::string& pCupomCliente, int& pQt)
{
    const int marca = t.GetBookmark();
    const std::string filtro = t.Filter();
    const bool filtrado = t.Filtered();
    const bool ecf = RapidoEstacaoComEcf();
    // Being a destructor, this also runs on the early return and on an exception. The old filter
    // is restored before the bookmark, because the saved row may be hidden under the receipts'
    // filter.
    struct TRestaurar {
        TVirtualTable& t;
        int marca;
        std::string filtro;
        bool filtrado, ecf;
        const std::function<void()>& aguardeFechar;
        ~TRestaurar()
        {
            t.Filtered(false);
            t.Filter(filtro);
            t.Filtered(filtrado);
            t.GotoBookmark(marca);
            aguardeFechar();
            if (ecf)
                ImpressoraFiscal_Atual().MsgPoucoPapel(fiscal::vEcf_MsgPoucoPapel);
        }
    } restaurar{t, marca, filtro, filtrado, ecf, pSaida.AguardeFechar};

    t.Filtered(false);
    t.Filter(FormaPagamento_FiltroComprovantes());
    t.Filtered(true);
    pQt = t.RecordCount();
    // The receipts' printer errors are shown to the cashier, whatever an earlier road left the switch at.
    fiscal::Ecf_MostrarErro = true;
    if (ecf)
        ImpressoraFiscal_Atual().MsgPoucoPapel(1);
    pCupomCliente.clear();
    const std::string separador = pSaida.Separador();
    for (t.First(); !t.Eof(); t.Next()) {
        const int tpDoc = t.FieldByName("lkTipoDocTpDoc").AsInteger();
        const int copias = FormaPagamento_CopiaUnica(tpDoc) ? 1 : shell::vCfg_COPIAS_TEF;
        std::string loja = t.FieldByName("TefCupomLoja").AsString();
        // The completed text is written back to the row, so the table holds the same receipt that
        // is printed.
        if (FormaPagamento_CopiaUnica(tpDoc)) {
            loja = FormaPagamento_CupomCortar(pSaida.CupomPix(t.FieldByName("NroItem").AsString(), loja));
            t.Edit();
            t.FieldByName("TefCupomLoja").AsString(loja);
            t.Post();
        }
        if (!pCupomCliente.empty())
            pCupomCliente += "\r\n";
        pCupomCliente += t.FieldByName("TefCupomCliente").AsString() + "\r\n" + separador;
        if (shell::vCfg_NFCe || shell::vCfg_SAT) {
            // A blank store copy is skipped and is no failure. When printing fails, pCupomCliente
            // already includes that row's customer copy, but none of the later ones.
            if (!Trim(loja).empty() && !pSaida.Imprimir(loja, copias))
                return false;
        } else {
            pSaida.SemDocumentoEletronico();
        }
    }
    return true;
}

} // namespace fechamento
