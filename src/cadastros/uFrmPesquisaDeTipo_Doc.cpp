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

TFrmPesquisaDeTipo_Doc* FrmPesquisaDeTipo_Doc = nullptr;

namespace {

const char* const cSqlTipoDoc = "select *\r\nfrom TIPO_DOC\r\nwhere (1=1)";

// Digits only: a code that can be compared as a number.
bool Numerico(const std::string& pTexto, int64_t& pNumero)
{
    return !pTexto.empty() && std::all_of(pTexto.begin(), pTexto.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           TryStrToInt64(pTexto, pNumero);
}

// A typed text as a parameter as long as the text itself: bound against a shorter column it would be cut short
// by the server and the statement would fail.
std::string ParametroTexto(const std::string& pNome, const std::string& pValor)
{
    return "cast(:" + pNome + " as varchar(" + std::to_string(std::max(1, core::TextoTamanho(pValor))) +
           ") character set UTF8)";
}

} // namespace

std::string PesquisaDeTipoDoc_Sql(const std::string& pSqlInicial, bool pVerInativo, bool pVerVenda, bool pVerCompra,
                                  const std::string& pNomeCampo, const std::string& pValorCampo,
                                  core::TSqlParametros& pParametros)
{
    std::string sql = pSqlInicial;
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
    if (!Trim(pValorCampo).empty()) {
        if (SameText(pNomeCampo, "CODIGO")) {
            int64_t numero = 0;
            if (Numerico(Trim(pValorCampo), numero)) {
                // A code that is no number ("AB") is never cast: it is simply not this one.
                sql += "\r\n and ((case when CODIGO similar to '[0-9]+' then cast(CODIGO as integer) end) = :CODIGO)";
                pParametros.push_back({"CODIGO", TValor(static_cast<long long>(numero))});
            } else {
                sql += "\r\n and (CODIGO = " + ParametroTexto("CODIGO", Trim(pValorCampo)) + ")";
                pParametros.push_back({"CODIGO", TValor(Trim(pValorCampo))});
            }
        } else if (SameText(pNomeCampo, "DESCRICAO")) {
            const std::string padrao = "%" + pValorCampo + "%";
            sql += "\r\n and (DESCRICAO like " + ParametroTexto("DESCRICAO", padrao) + ")";
            pParametros.push_back({"DESCRICAO", TValor(padrao)});
        }
    }
    return sql + "\r\n order by DESCRICAO, CODIGO ";
}

TFrmPesquisaDeTipo_Doc::TFrmPesquisaDeTipo_Doc(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmPesquisaDeTipo_Doc");
    Caption("Pesquisa de tipo de documento");
    Position(poDesktopCenter);
    ClientWidth(394);
    ClientHeight(268);
    TIPO_DOC.Name("TIPO_DOC");
    TIPO_DOC.SQL(cSqlTipoDoc);

    pnlPesquisa = core::Controle_NaTela<TPanel>(this, 0, 0, 394, 52);
    pnlPesquisa->Name("pnlPesquisa");
    pnlPesquisa->Caption("");
    pnlPesquisa->Align(alTop);
    imgBarraPesquisa = core::Controle_NaTela<TImage>(pnlPesquisa, 0, 0, 394, 52);
    imgBarraPesquisa->Name("imgBarraPesquisa");
    lblOpcoes = core::Controle_NaTela<TLabel>(pnlPesquisa, 6, 4, 110, 16);
    lblOpcoes->Caption("Chave de procura:");
    lblOpcoes->Transparent(true);
    cbxOpcoes = core::Controle_NaTela<TComboBox>(pnlPesquisa, 6, 22, 100, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    cbxOpcoes->Items().Add("Código");
    cbxOpcoes->Items().Add("Descrição");
    lblOpcoes->FocusControl(cbxOpcoes);
    lblPesquisa = core::Controle_NaTela<TLabel>(pnlPesquisa, 112, 4, 150, 16);
    lblPesquisa->Caption("Valor a ser procurado:");
    lblPesquisa->Transparent(true);
    edPesquisa = core::Controle_NaTela<TEdit>(pnlPesquisa, 112, 22, 180, 24);
    edPesquisa->Name("edPesquisa");
    edPesquisa->CharCase(ecUpperCase);
    lblPesquisa->FocusControl(edPesquisa);
    btnPesquisar = core::Controle_NaTela<TBitBtn>(pnlPesquisa, 298, 18, 90, 30);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");

    pnlRodape = core::Controle_NaTela<TPanel>(this, 0, 232, 394, 36);
    pnlRodape->Name("pnlRodape");
    pnlRodape->Caption("");
    pnlRodape->Align(alBottom);
    imgBarraRodape = core::Controle_NaTela<TImage>(pnlRodape, 0, 0, 394, 36);
    imgBarraRodape->Name("imgBarraRodape");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlRodape, 298, 3, 90, 30);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    DBGrid1 = core::Controle_NaTela<TDBGrid>(this, 0, 52, 394, 180);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"CODIGO", "Código", 50},
        {"DESCRICAO", "Descrição", 218},
    };
    for (const auto& c : colunas) {
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    }
    m_modelo = std::make_unique<TDataSetModel>(&TIPO_DOC);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    edPesquisa->OnKeyPress = [this](TObject* s, Char& k) { edPesquisaKeyPress(s, k); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject* s) { DBGrid1DblClick(s); });
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
}

TFrmPesquisaDeTipo_Doc::~TFrmPesquisaDeTipo_Doc()
{
    DBGrid1->Modelo(nullptr);
    if (FrmPesquisaDeTipo_Doc == this)
        FrmPesquisaDeTipo_Doc = nullptr;
}

void TFrmPesquisaDeTipo_Doc::FormCreate(TObject*)
{
    vVerInativo = vVer_Venda = vVer_Compra = false;
    vQryInicial_TIPO_DOC = TIPO_DOC.SQL();
    cbxOpcoes->ItemIndex(1);
    core::AlinhaObjetos({imgBarraPesquisa, imgBarraRodape, DBGrid1}, alClient);
    imgBarraPesquisa->Stretch(true);
    imgBarraRodape->Stretch(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImageA({imgBarraPesquisa, imgBarraRodape},
                                                      core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::CANCELAR);
    }
}

void TFrmPesquisaDeTipo_Doc::FormShow(TObject*)
{
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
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
    if (!TIPO_DOC.Connection() && shell::DMMaster)
        TIPO_DOC.Connection(&shell::DMMaster->IBServer);
    if (core::Sql_Executar(TIPO_DOC, sql, parametros, false, true) && !TIPO_DOC.IsEmpty())
        return true;
    if (pMostrarMsg)
        core::Msg_Informacao("Tipo de documento não encontrado ou não ativo", core::cCaixaPadrao);
    return false;
}

void TFrmPesquisaDeTipo_Doc::btnPesquisarClick(TObject*)
{
    const char* campo = cbxOpcoes->ItemIndex() == 0 ? "CODIGO" : "DESCRICAO";
    TWinControl* foco = AbrirTipo_Doc(campo, edPesquisa->Text(), false) ? static_cast<TWinControl*>(DBGrid1)
                                                                          : static_cast<TWinControl*>(edPesquisa);
    if (foco->CanFocus())
        foco->SetFocus();
}

void TFrmPesquisaDeTipo_Doc::edPesquisaKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnPesquisarClick(Sender);
}

void TFrmPesquisaDeTipo_Doc::DBGrid1DblClick(TObject*)
{
    if (TIPO_DOC.Active() && !TIPO_DOC.IsEmpty())
        ModalResult(mrOk);
}

void TFrmPesquisaDeTipo_Doc::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

} // namespace cadastros
