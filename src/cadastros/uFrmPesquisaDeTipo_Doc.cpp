// uFrmPesquisaDeTipo_Doc.cpp
#include "cadastros/uFrmPesquisaDeTipo_Doc.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace cadastros {

// Builds a TIPO_DOC statement from three flags and one field's value, runs it on the form's query
// and reports whether a row came back. The search button and a direct call to AbrirTipo_Doc take
// this same path; the first moves the focus by the result, the second leaves the found row current
// for its caller. FormCreate has to run first, because it keeps the design text from which each
// statement is built. The flags must be set before AbrirTipo_Doc and hold until the form closes,
// so a lookup that never shows the form leaves them as they were.
TFrmPesquisaDeTipo_Doc* FrmPesquisaDeTipo_Doc = nullptr;

namespace {

// The condition that is always true lets each filter be appended as "and ...", whichever of them
// apply.
const char* const cSqlTipoDoc = "select *\r\nfrom TIPO_DOC\r\nwhere (1=1)";

// Digits only: a code that can be compared as a number.
bool Numerico(const std::string& pTexto, int64_t& pNumero)
{
    // The digit test comes first because the conversion alone could accept a sign. A run of digits
    // too long for 64 bits fails the conversion and is then compared as text.
    return !pTexto.empty() && std::all_of(pTexto.begin(), pTexto.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           TryStrToInt64(pTexto, pNumero);
}

// A typed text as a parameter as long as the text itself: bound against a shorter column it would be cut short
// by the server and the statement would fail.
std::string ParametroTextoTipoDoc(const std::string& pNome, const std::string& pValor)
{
    // The length is at least 1, since varchar(0) is not a valid type.
    return "cast(:" + pNome + " as varchar(" + std::to_string(std::max(1, core::TextoTamanho(pValor))) +
           ") character set UTF8)";
}

} // namespace

// Each filter is appended to the text and its value pushed to pParametros, which is not emptied
// here, so the caller passes an empty list. The order by must come last, after the filters.
std::string PesquisaDeTipoDoc_Sql(const std::string& pSqlInicial, bool pVerInativo, bool pVerVenda, bool pVerCompra,
                                  const std::string& pNomeCampo, const std::string& pValorCampo,
                                  core::TSqlParametros& pParametros)
{
    std::string sql = pSqlInicial;
    // The parentheses keep the "or" from swallowing the other conditions. With both flags false
    // nothing is added, so documents marked for neither sales nor purchases are listed too.
    if (pVerVenda || pVerCompra) {
        sql += "\r\nand (";
        if (pVerVenda)
            sql += "Ver_Venda='S' ";
        if (pVerVenda && pVerCompra)
            sql += " or ";
        if (pVerCompra)
            sql += "Ver_Compra='S' ";
        sql += ")";
    }
    if (!pVerInativo)
        sql += "\r\n and (Ativo='A') ";
    // A blank value filters nothing: searching with an empty text lists everything the flags
    // allow.
    if (!Trim(pValorCampo).empty()) {
        if (SameText(pNomeCampo, "CODIGO")) {
            int64_t numero = 0;
            // "03" becomes 3 and matches the codes "3", "03" and "003".
            if (Numerico(Trim(pValorCampo), numero)) {
                // A code that is no number ("AB") is never cast: it is simply not this one.
                sql += "\r\n and ((case when CODIGO similar to '[0-9]+' then cast(CODIGO as integer) end) = :CODIGO)";
                pParametros.push_back({"CODIGO", TValor(static_cast<long long>(numero))});
            } else {
                // Reached by codes such as "A1": they must equal the trimmed text exactly, leading
                // zeros included.
                sql += "\r\n and (CODIGO = " + ParametroTextoTipoDoc("CODIGO", Trim(pValorCampo)) + ")";
                pParametros.push_back({"CODIGO", TValor(Trim(pValorCampo))});
            }
        } else if (SameText(pNomeCampo, "DESCRICAO")) {
            // The value goes in untrimmed, so typed blanks count: "NOTA " searches for "%NOTA %".
            // The parameter's length is taken from this pattern, percent signs included.
            const std::string padrao = "%" + pValorCampo + "%";
            sql += "\r\n and (DESCRICAO like " + ParametroTextoTipoDoc("DESCRICAO", padrao) + ")";
            pParametros.push_back({"DESCRICAO", TValor(padrao)});
        }
    }
    // The code settles the order among equal descriptions.
    return sql + "\r\n order by DESCRICAO, CODIGO ";
}

TFrmPesquisaDeTipo_Doc::TFrmPesquisaDeTipo_Doc(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmPesquisaDeTipo_Doc",
                         .Titulo = "Pesquisa de tipo de documento",
                         .Largura = 394,
                         .Altura = 268,
                         .Posicao = poDesktopCenter,
                         .Moldura = false,
                         .NomeBotoes = "pnlRodape",
                         .AlturaPesquisa = 52,
                         .Chaves = {{"Código"}, {"Descrição"}},
                         .ChaveInicial = 1,
                         .RotuloChaves = "Chave de procura:",
                         .RotuloTexto = "Valor a ser procurado:",
                         .LarguraChaves = 100,
                         .LarguraTexto = 180,
                         .Pesquisar = "&Pesquisar",
                         .Colunas = {{"CODIGO", "Código", 50}, {"DESCRICAO", "Descrição", 218}},
                         .Ordenar = false,
                         .IconeCancelar = core::TDovrNameImagem::CANCELAR})
{
    TIPO_DOC.Name("TIPO_DOC");
    TIPO_DOC.SQL(cSqlTipoDoc);
    imgBarraPesquisa = core::Controle_NaTela<TImage>(pnlPesquisa, 0, 0, 394, 52);
    imgBarraPesquisa->Name("imgBarraPesquisa");
    imgBarraRodape = core::Controle_NaTela<TImage>(pnlRodape, 0, 0, 394, 36);
    imgBarraRodape->Name("imgBarraRodape");
    // The images cover their whole panels, so they go behind the labels, edits and buttons there.
    for (TImage* barra : {imgBarraPesquisa, imgBarraRodape})
        barra->SendToBack();
    for (TLabel* rotulo : {lblOpcoes, lblPesquisa})
        rotulo->Transparent(true);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    AoPesquisar = [this] { btnPesquisarClick(btnPesquisar); };
    // The key's change keeps the typed text.
    cbxOpcoes->OnChange = nullptr;
}

TFrmPesquisaDeTipo_Doc::~TFrmPesquisaDeTipo_Doc()
{
    // Only the form the global points to clears it; destroying another instance leaves it alone.
    if (FrmPesquisaDeTipo_Doc == this)
        FrmPesquisaDeTipo_Doc = nullptr;
}

void TFrmPesquisaDeTipo_Doc::FormCreate(TObject*)
{
    vVerInativo = vVer_Venda = vVer_Compra = false;
    // Taken before any search. Every statement starts again from this copy, so the filters of one
    // search don't pile up in the next.
    vQryInicial_TIPO_DOC = TIPO_DOC.SQL();
    // Item 1 is the description, as btnPesquisarClick reads it.
    cbxOpcoes->ItemIndex(1);
    core::AlinhaObjetos({imgBarraPesquisa, imgBarraRodape}, alClient);
    imgBarraPesquisa->Stretch(true);
    imgBarraRodape->Stretch(true);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoTImageA({imgBarraPesquisa, imgBarraRodape},
                                                      core::TDovrNameImagem::PNL_BARRA);
}

void TFrmPesquisaDeTipo_Doc::FormShow(TObject*)
{
    FocarTexto();
}

void TFrmPesquisaDeTipo_Doc::FormClose(TObject*, TCloseAction&)
{
    vVerInativo = vVer_Venda = vVer_Compra = false;
}

bool TFrmPesquisaDeTipo_Doc::AbrirTipo_Doc(const std::string& pNomeCampo, const std::string& pValorCampo,
                                           bool pMostrarMsg)
{
    core::TSqlParametros parametros;
    const std::string sql = PesquisaDeTipoDoc_Sql(vQryInicial_TIPO_DOC, vVerInativo, vVer_Venda, vVer_Compra,
                                                  pNomeCampo, pValorCampo, parametros);
    // The connection is given on first use, and one already set is kept.
    if (!TIPO_DOC.Connection() && shell::DMMaster)
        TIPO_DOC.Connection(&shell::DMMaster->IBServer);
    // Success needs both a statement that ran and at least one row; an empty result takes the
    // message path below.
    if (core::Sql_Executar(TIPO_DOC, sql, parametros, false, true) && !TIPO_DOC.IsEmpty())
        return true;
    if (pMostrarMsg)
        core::Msg_Informacao("Tipo de documento não encontrado ou não ativo", core::cCaixaPadrao);
    return false;
}

void TFrmPesquisaDeTipo_Doc::btnPesquisarClick(TObject*)
{
    // Only item 0 means the code; any other index, no selection included, searches by description.
    const char* campo = cbxOpcoes->ItemIndex() == 0 ? "CODIGO" : "DESCRICAO";
    // No message here: without rows the focus just returns to the text for another try.
    if (AbrirTipo_Doc(campo, edPesquisa->Text(), false))
        FocarGrade();
    else
        FocarTexto();
}

} // namespace cadastros
