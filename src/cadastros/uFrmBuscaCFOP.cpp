// uFrmBuscaCFOP.cpp
#include "cadastros/uFrmBuscaCFOP.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterCadGerais.h"

namespace cadastros {

// Lets the user tick CFOP codes grouped by description and hands the choice back as a quoted list,
// display texts and single codes. BuscaCFOP_Preencher loads the in-memory list, merging codes with
// the same description into one row. On OK, Confirmar turns the ticked rows into m_selecao through
// BuscaCFOP_Resultado. BuscaCFOP_Escolher sets the order type before the form is shown and copies
// the result out before the form is destroyed.
TFrmBuscaCFOP* FrmBuscaCFOP = nullptr;

void BuscaCFOP_Acrescentar(TDataSet& pLista, TDataSet& pCfop)
{
    {
        for (pCfop.First(); !pCfop.Eof(); pCfop.Next()) {
            // The name is the four-digit code, a blank and the description.
            const std::string descricao = core::TextoCopia(pCfop.FieldByName("NomeCfop").AsString(), 6, 1000);
            const std::string codigo = pCfop.FieldByName("CodCfop").AsString();
            // The description is the key of the list: 1102 and 2102 with the same description end
            // in one row, with lkCodigo "1102, 2102" and Codigo "'1102', '2102'". A tick the row
            // already has is kept.
            if (pLista.Locate("Descricao", TValor(descricao))) {
                pLista.Edit();
            } else {
                pLista.Append();
                pLista.FieldByName("Checar").AsBoolean(false);
                pLista.FieldByName("Descricao").AsString(descricao);
            }
            // Read before either code column changes, because it decides the separator for both. A
            // new row has it empty and so gets no leading comma.
            const std::string antes = pLista.FieldByName("lkCodigo").AsString();
            pLista.FieldByName("Codigo").AsString(pLista.FieldByName("Codigo").AsString() +
                                                  (antes.empty() ? "" : ", ") + core::Sql_Texto(codigo));
            pLista.FieldByName("lkCodigo").AsString(antes + (antes.empty() ? "" : ", ") + codigo);
            pLista.FieldByName("lk_Checar").AsString(pLista.FieldByName("Checar").AsBoolean() ? "X" : "");
            pLista.Post();
        }
    }
    pLista.First();
}

void BuscaCFOP_Preencher(TDataSet& pLista, const std::vector<TFrmBuscaCFOP_DentroEstado>& pDentro,
                         const std::string& pTipo)
{
    // Deleting the current row until none is left empties the list through the plain TDataSet
    // interface.
    pLista.First();
    while (!pLista.IsEmpty())
        pLista.Delete();
    // Tested after the emptying, so without the lookups module the list ends empty instead of
    // keeping old rows.
    if (!shell::DmMasterCadGerais)
        return;
    // The order of pDentro is the order of the codes inside a merged row: with inside first,
    // "1102" comes before "2102".
    for (TFrmBuscaCFOP_DentroEstado d : pDentro) {
        // A new table for each option, so a pass merges just the rows of its own state option.
        TVirtualTable cfop;
        shell::DmMasterCadGerais->PreencheTableCfopDeFiltro(cfop, d == cParaDentro, pTipo);
        BuscaCFOP_Acrescentar(pLista, cfop);
    }
}

TCfopSelecao BuscaCFOP_Resultado(TDataSet& pLista)
{
    TCfopSelecao r;
    std::string primeiro;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        // Taken before r.Selecao grows, since the separators of both lists below depend on it.
        const bool primeiraLinha = r.Selecao.empty();
        if (primeiraLinha)
            primeiro = pLista.FieldByName("lkCodigo").AsString() + " " + pLista.FieldByName("Descricao").AsString();
        r.Selecao += (primeiraLinha ? "" : ", ") + pLista.FieldByName("Codigo").AsString();
        r.TipoDetalhe += (primeiraLinha ? "" : ", ") + core::Multiselecao_NomeDetalhe(pLista.FieldByName("Descricao").AsString());
        core::TDynamicStringArray codigos;
        // One ticked row can carry several codes, so its display list is split again to give
        // callers one entry per code.
        core::ArraySeparaTexto(codigos, ", ", pLista.FieldByName("lkCodigo").AsString());
        for (const std::string& c : codigos)
            if (!Trim(c).empty())
                r.Codigos.push_back(Trim(c));
    }
    pLista.First();
    // Counts codes, not rows: a single ticked row holding "1102, 2102" already gives "VÁRIOS". The
    // text in primeiro is used when there is exactly one code.
    r.Tipo = r.Codigos.size() > 1 ? "VÁRIOS" : r.Codigos.empty() ? "" : primeiro;
    return r;
}

std::string BuscaCFOP_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                               core::TSqlParametros& pParametros)
{
    return Sql_CondicaoLista(pCampo, "CFOP", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

TFrmBuscaCFOP::TFrmBuscaCFOP(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmBuscaCFOP",
                         .Titulo = "CFOP",
                         .Largura = 460,
                         .Altura = 420,
                         .BotaoFechar = false,
                         .NomeBotoes = "Panel2",
                         .Texto = false,
                         .Colunas = {{"lk_Checar", "  ", 16}, {"lkCodigo", "CFOP's", 104}, {"Descricao", "Descrição", 290}},
                         .Ordenar = false,
                         .Multiselecao = true,
                         .Ok = "&OK"}),
      vDentroEstado{cParaDentro, cParaFora}
{
    cdsCfopList01.Name("cdsCfopList01");
    // lkCodigo has room for 33 four-digit codes (33 x 4 + 32 x 2 = 196 of 200). With quotes the
    // same 33 take 262, well inside the 400 of Codigo.
    cdsCfopList01.CriarComCampos({{"Checar", ftBoolean},
                                  {"lk_Checar", ftString, 1},
                                  {"lkCodigo", ftString, 200},
                                  {"Codigo", ftString, 400},
                                  {"Descricao", ftString, 100}});
    cdsCfopList01.FieldByName("lkCodigo").DisplayLabel("CFOP's");
    cdsCfopList01.BeforePost = [](TDataSet& ds) { core::Multiselecao_Marca(ds); };

    OnShow = [this](TObject* s) { FormShow(s); };
    AoConfirmar = [this] { return Confirmar(); };
    // Without the focus the row that was current stays marked in bold.
    DBGrid1->OnExit = [this](TObject*) {
        // Codigo serves as the row's identity here; Realce() exposes it, and entering the grid
        // clears it again.
        vcdsForn01_Locate = cdsCfopList01.IsEmpty() ? "" : cdsCfopList01.FieldByName("Codigo").AsString();
        DBGrid1->Repaint();
    };
    DBGrid1->OnEnter = [this](TObject*) { vcdsForn01_Locate.clear(); };
}

TFrmBuscaCFOP::~TFrmBuscaCFOP()
{
    // Detached first, so no post during the destruction can run the handler.
    cdsCfopList01.BeforePost = nullptr;
    // Another instance may own the global by now, so it is cleared just when it points here.
    if (FrmBuscaCFOP == this)
        FrmBuscaCFOP = nullptr;
}

void TFrmBuscaCFOP::FormShow(TObject*)
{
    AplicarMoldura();
    // The list is rebuilt at each showing with Checar false, so ticks from an earlier showing are
    // gone. vDentroEstado and the order type must be set before this point.
    Preencher();
    FocarGrade();
}

void TFrmBuscaCFOP::Preencher()
{
    Lista.Preencher([&](TDataSet& d) { BuscaCFOP_Preencher(d, vDentroEstado, vPedi01Tipo); });
}

bool TFrmBuscaCFOP::Confirmar()
{
    TCfopSelecao r = Lista.SemGrade([](TDataSet& d) { return BuscaCFOP_Resultado(d); });
    // With nothing ticked, m_selecao keeps its former value.
    if (r.Codigos.empty()) {
        core::Msg_InformacaoForm(this, "Não existe registro nessa consulta!", core::cCaixaPadrao);
        return false;
    }
    m_selecao = std::move(r);
    return true;
}

bool BuscaCFOP_Escolher(TForm* pChamador, const std::string& pPedi01Tipo, TCfopSelecao& pSelecao)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaCFOP>(
               FrmBuscaCFOP, pChamador, core::TModalComo::SobreChamadorSombra,
               [&](TFrmBuscaCFOP& f) {
                   f.vDentroEstado = {cParaDentro, cParaFora};
                   f.setPedi01Tipo(pPedi01Tipo);
                   return true;
               },
               [&](TFrmBuscaCFOP& f) {
                   // The accessors return references into the form, so the values are copied here
                   // while it still exists.
                   pSelecao = {f.EscreveSelecao(), f.Tipo(), f.TipoDetalhe(), f.Codigos()};
               }) == mrOk;
}

} // namespace cadastros
