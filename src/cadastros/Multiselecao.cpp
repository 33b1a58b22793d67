// Multiselecao.cpp
#include "cadastros/Multiselecao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/sistema/SysUtils.h"

namespace cadastros {

// Keeps the ticks of a listed table and a separate selection table in agreement.
// Multiselecao_Alternar and Multiselecao_MarcarTodas only edit and post the Checar field. The
// selection changes when Multiselecao_AntesDeGravar runs, so the list's BeforePost must call it.
// The two grid functions add the handling of the "tick all" box on top.
void Multiselecao_AntesDeGravar(TDataSet& pLista, TDataSet& pSelecao, const std::string& pChave,
                                const std::vector<const char*>& pCampos)
{
    TField& checar = pLista.FieldByName("Checar");
    const bool naSelecao = pSelecao.Locate(pChave, pLista.FieldByName(pChave).Value());
    if (pLista.State() == dsInsert) {
        checar.AsBoolean(naSelecao && pSelecao.FieldByName("Checar").AsBoolean());
    } else if (!checar.AsBoolean()) {
        if (naSelecao)
            pSelecao.Delete();
    } else if (!naSelecao) {
        pSelecao.Append();
        pSelecao.FieldByName("Checar").AsBoolean(true);
        for (const char* campo : pCampos)
            pSelecao.FieldByName(campo).Value(pLista.FieldByName(campo).Value());
        pSelecao.Post();
    }
    pLista.FieldByName("lk_Checar").AsString(checar.AsBoolean() ? "X" : "");
}

bool Multiselecao_Alternar(TDataSet& pLista)
{
    if (pLista.IsEmpty())
        return false;
    // The new tick is worked out before Edit and kept, so the answer does not depend on what
    // posting does to the row.
    const bool marcar = !pLista.FieldByName("Checar").AsBoolean();
    pLista.Edit();
    pLista.FieldByName("Checar").AsBoolean(marcar);
    pLista.Post();
    return marcar;
}

void Multiselecao_MarcarTodas(TDataSet& pLista, bool pMarcar)
{
    const int linha = pLista.RecNo();
    // A half-finished edit is dropped first, so that moving to the first row does not have to post
    // it.
    if (pLista.Active() && pLista.State() != dsBrowse)
        pLista.Cancel();
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        pLista.Edit();
        pLista.FieldByName("Checar").AsBoolean(pMarcar);
        pLista.Post();
    }
    // A row number of 0 means there was no current row to return to.
    if (linha > 0)
        pLista.RecNo(linha);
}

void Multiselecao_AlternarNaGrade(TDataSet& pLista, TCheckBox& pMarcarTodas, bool& pCalado)
{
    if (!Multiselecao_Alternar(pLista) && !pLista.IsEmpty() && pMarcarTodas.Checked()) {
        // Unticking the box would otherwise run its own handler and untick every listed row.
        pCalado = true;
        pMarcarTodas.Checked(false);
        pCalado = false;
    }
}

void Multiselecao_MarcarTodasNaGrade(TDataSet& pLista, TCheckBox& pMarcarTodas, TDBGrid& pGrade,
                                     QAbstractItemModel* pModelo)
{
    core::TCursorEspera espera;
    pGrade.Modelo(nullptr);
    Multiselecao_MarcarTodas(pLista, pMarcarTodas.Checked());
    pGrade.Modelo(pModelo);
    Application->ProcessMessages();
}

std::string Multiselecao_NomeDetalhe(const std::string& pNome)
{
    // Commas become blanks before the trim, so a name ending in a comma leaves no trailing blank,
    // and the cut to 30 comes last.
    return core::TextoCopia(Trim(core::SubstituiTexto(pNome, ",", " ")), 1, 30);
}

} // namespace cadastros
