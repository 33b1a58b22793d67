// uBuscaGenerica.cpp
#include "cadastros/uBuscaGenerica.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace cadastros {

TFrmBuscaGenerica* FrmBuscaGenerica = nullptr;

namespace {

std::string CodigoVisivel(const TBuscaGenericaAjuste& a, const std::string& pCodigo)
{
    return a.TipoCodigoString ? pCodigo : core::ZerosEsquerda(pCodigo, a.TamanhoCodigo);
}

// A numeric code as its number: the condition never takes a text that is not one.
std::string CodigoNumero(const std::string& pCodigo)
{
    return IntToStr(StrToInt64Def(Trim(pCodigo), 0));
}

} // namespace

std::string BuscaGenerica_Texto(const TBuscaGenericaAjuste& pAjuste, const TBuscaGenericaItem& pItem)
{
    return CodigoVisivel(pAjuste, pItem.Codigo) + "  " + UpperCase(pItem.Descricao);
}

TBuscaGenericaSelecao BuscaGenerica_Resultado(const TBuscaGenericaAjuste& a, const std::vector<TBuscaGenericaItem>& pItens)
{
    TBuscaGenericaSelecao r;
    std::string primeiro;
    for (const TBuscaGenericaItem& i : pItens) {
        if (!i.Marcado)
            continue;
        const bool primeiroItem = r.Codigos.empty();
        if (primeiroItem)
            primeiro = BuscaGenerica_Texto(a, i);
        r.Selecao += (primeiroItem ? "" : " or ") + a.Tabela + a.Campo + "=" +
                     (a.TipoCodigoString ? core::Sql_Texto(i.Codigo) : CodigoNumero(i.Codigo));
        r.Descricoes += (primeiroItem ? "" : ", ") + Trim(UpperCase(i.Descricao));
        std::string termo;
        if (a.CampoReferencia == "LOJA")
            // A stock column: only the fixed names of stores 1 … 60.
            termo = Qtda01_ColunaLoja(Qtda01_NumeroLoja(i.Codigo));
        else if (a.TipoCodigoString)
            termo = a.CampoReferencia + core::Sql_Texto(i.Codigo);
        else
            termo = a.CampoReferencia + CodigoNumero(i.Codigo);
        if (!termo.empty())
            r.Referencia += (r.Referencia.empty() ? "" : "+") + termo;
        r.Codigos.push_back(i.Codigo);
    }
    if (r.Codigos.size() == 1)
        r.Tipo = primeiro;
    else if (r.Codigos.size() > 1)
        r.Tipo = "VÁRIOS";
    return r;
}

int BuscaGenerica_Localizar(const TBuscaGenericaAjuste& a, const std::vector<std::string>& pTextos,
                            const std::string& pTexto)
{
    const std::string procurado = Trim(UpperCase(pTexto));
    if (procurado.empty())
        return -1;
    const int tamanho = core::TextoTamanho(procurado) + 1;
    for (size_t i = 0; i < pTextos.size(); ++i)
        if (Trim(core::TextoCopia(pTextos[i], a.TamanhoCodigo + 2, tamanho)) == procurado)
            return int(i);
    return -1;
}

std::string BuscaGenerica_Condicao(const std::string& pCampo, const TBuscaGenericaAjuste& pAjuste,
                                   const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros)
{
    std::vector<TValor> valores;
    for (const std::string& c : pCodigos)
        valores.push_back(pAjuste.TipoCodigoString ? TValor(c) : TValor(StrToInt64Def(Trim(c), 0)));
    return Sql_CondicaoLista(pCampo, "CODIGO", valores, pParametros);
}

TFrmBuscaGenerica::TFrmBuscaGenerica(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmBuscaGenerica");
    Caption("Seleção Simples");
    Position(poScreenCenter);
    ClientWidth(420);
    ClientHeight(440);
    ibConsulta.Name("ibConsulta");

    pnlCabecalho = core::Controle_NaTela<TPanel>(this, 0, 0, 420, 56);
    pnlCabecalho->Name("pnlCabecalho");
    pnlCabecalho->Caption("");
    pnlCabecalho->Align(alTop);
    lblTitulo = core::Controle_NaTela<TLabel>(pnlCabecalho, 8, 4, 200, 16);
    lblTitulo->Caption("Seleção de Registros");
    btnSelecionaTodos = core::Controle_NaTela<TSpeedButton>(pnlCabecalho, 8, 24, 26, 26);
    btnSelecionaTodos->Name("btnSelecionaTodos");
    btnSelecionaTodos->Caption("+");
    btnSelecionaTodos->Hint("Marca Todos");
    btnSelecionaTodos->Flat(true);
    SpeedButton2 = core::Controle_NaTela<TSpeedButton>(pnlCabecalho, 36, 24, 26, 26);
    SpeedButton2->Name("SpeedButton2");
    SpeedButton2->Caption("-");
    SpeedButton2->Hint("Desmarca Todos");
    SpeedButton2->Flat(true);
    EdNome = core::Controle_NaTela<TEdit>(pnlCabecalho, 70, 26, 340, 24);
    EdNome->Name("EdNome");
    EdNome->CharCase(ecUpperCase);

    Pnl_Rodape = core::Controle_NaTela<TPanel>(this, 0, 400, 420, 40);
    Pnl_Rodape->Name("Pnl_Rodape");
    Pnl_Rodape->Caption("");
    Pnl_Rodape->Align(alBottom);
    btnOk = core::Controle_NaTela<TBitBtn>(Pnl_Rodape, 226, 4, 90, 31);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(Pnl_Rodape, 322, 4, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);
    StatusBar1 = new TStatusBar(this);
    StatusBar1->Parent(this);
    StatusBar1->Name("StatusBar1");
    StatusBar1->Align(alBottom);
    StatusBar1->AddPanel()->Width(200);

    pnlDaGrid = core::Controle_NaTela<TPanel>(this, 0, 56, 420, 320);
    pnlDaGrid->Name("pnlDaGrid");
    pnlDaGrid->Caption("");
    pnlDaGrid->Align(alClient);
    rxList = core::Controle_NaTela<TCheckListBox>(pnlDaGrid, 0, 0, 420, 320);
    rxList->Name("rxList");
    rxList->Align(alClient);
    for (TPanel* p : {pnlCabecalho, Pnl_Rodape, pnlDaGrid})
        p->BevelOuter(bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    EdNome->OnKeyPress = [this](TObject* s, Char& k) { EdNomeKeyPress(s, k); };
    btnSelecionaTodos->OnClick = [this](TObject* s) { btnSelecionaTodosClick(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
}

TFrmBuscaGenerica::~TFrmBuscaGenerica()
{
    if (FrmBuscaGenerica == this)
        FrmBuscaGenerica = nullptr;
}

void TFrmBuscaGenerica::FormShow(TObject*)
{
    ibConsulta.Close();
    if (!ibConsulta.Connection() && shell::DMMaster)
        ibConsulta.Connection(&shell::DMMaster->IBServer);
    rxList->Clear();
    rxList_Codigo.clear();
    rxList_Descricao.clear();
    int registros = 0;
    if (ibConsulta.Connection() && core::Sql_Abrir(ibConsulta, ibConsulta.SQL(), true)) {
        for (ibConsulta.First(); !ibConsulta.Eof(); ibConsulta.Next()) {
            TBuscaGenericaItem i{ibConsulta.Fields(0).AsString(), ibConsulta.Fields(1).AsString()};
            rxList_Codigo.push_back(i.Codigo);
            rxList_Descricao.push_back(i.Descricao);
            rxList->Items().Add(BuscaGenerica_Texto(m_ajuste, i));
            ++registros;
        }
    }
    StatusBar1->Panels(0)->Text("Registro(s) " + std::to_string(registros));
    if (EdNome->CanFocus())
        EdNome->SetFocus();
}

void TFrmBuscaGenerica::FormClose(TObject*, TCloseAction&)
{
    btnSelecionaTodos->Visible(true);
    EdNome->Text("");
    ibConsulta.Close();
}

void TFrmBuscaGenerica::EdNomeKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    std::vector<std::string> textos;
    for (int i = 0; i < rxList->Count(); ++i)
        textos.push_back(rxList->Items()[i]);
    const int achado = BuscaGenerica_Localizar(m_ajuste, textos, EdNome->Text());
    if (achado >= 0)
        rxList->ItemIndex(achado);
}

void TFrmBuscaGenerica::btnSelecionaTodosClick(TObject*)
{
    for (int i = 0; i < rxList->Count(); ++i)
        rxList->Checked(i, true);
}

void TFrmBuscaGenerica::SpeedButton2Click(TObject*)
{
    for (int i = 0; i < rxList->Count(); ++i)
        rxList->Checked(i, false);
}

std::vector<TBuscaGenericaItem> TFrmBuscaGenerica::Itens() const
{
    std::vector<TBuscaGenericaItem> r;
    for (size_t i = 0; i < rxList_Codigo.size(); ++i)
        r.push_back({rxList_Codigo[i], rxList_Descricao[i], rxList->Checked(int(i))});
    return r;
}

void TFrmBuscaGenerica::btnOkClick(TObject*)
{
    // No minimum: with nothing ticked the callers get empty texts.
    m_selecao = BuscaGenerica_Resultado(m_ajuste, Itens());
    ModalResult(mrOk);
}

} // namespace cadastros
