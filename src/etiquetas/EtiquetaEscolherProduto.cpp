// EtiquetaEscolherProduto.cpp
#include "etiquetas/EtiquetaEscolherProduto.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "core/bibliotecaForms.h"
#include "shell/uParametros.h"

namespace etiquetas {

// Shows one of two modal screens, chosen by the grade parameters of the shell, and copies the
// selection into pEscolha through a callback that reads the form. Success needs both mrOk and a
// code, so pEscolha may hold data even when the result is false.
bool Etiqueta_EscolherProduto(TForm* pDono, TEtiquetaEscolhaProduto& pEscolha)
{
    pEscolha = {};
    if (!shell::vPar_GRADE_UNICA || shell::vPar_GRADE_CONS_LOJAS) {
        pEscolha.DaConsulta = true;
        const int r = core::Form_MostrarModalELiberar<cadastros::TfrmConsultaProduto>(
            cadastros::frmConsultaProduto, pDono, core::TModalComo::SobreChamador, {},
            [&](cadastros::TfrmConsultaProduto& f) {
                pEscolha.Codigo = f.getCodprod();
                pEscolha.Numero = f.getNumero();
            });
        return r == mrOk && !pEscolha.Codigo.empty();
    }
    const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeProdutos2>(
        cadastros::frmPesquisaDeProdutos2, pDono, core::TModalComo::SobreChamador, {},
        [&](cadastros::TfrmPesquisaDeProdutos2& f) {
            // The search hands over only a code, so Numero stays empty on this path. A closed or
            // empty query leaves the code empty too.
            if (f.QPesquisaProdutos.Active() && !f.QPesquisaProdutos.IsEmpty())
                pEscolha.Codigo = f.QPesquisaProdutos.FieldByName("CODPROD").AsString();
        });
    return r == mrOk && !pEscolha.Codigo.empty();
}

} // namespace etiquetas
