// ufrmPesquisa.cpp
#include "cadastros/ufrmPesquisa.h"
#include "core/bibliotecaDBGrid.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace cadastros {

TfrmPesquisaSQL* frmPesquisaSQL = nullptr;

namespace {

constexpr int cTamanhoCodForn = 6;

bool EhCodForn(const std::string& pCampo)
{
    return SameText(pCampo, "CODFORN");
}

} // namespace

std::vector<std::string> PesquisaSQL_Lista(const std::string& pTexto)
{
    std::vector<std::string> itens;
    std::string::size_type inicio = 0;
    for (auto fim = pTexto.find(';'); fim != std::string::npos; fim = pTexto.find(';', inicio)) {
        itens.push_back(pTexto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return itens;
}

TPesquisaSQLBusca PesquisaSQL_Montar(const std::string& pTabela, const std::vector<std::string>& pCampos,
                                     const std::string& pCampo, const std::string& pTexto, int pTamanhoMaximo)
{
    TPesquisaSQLBusca b;
    const bool codForn = EhCodForn(pCampo);
    b.texto = codForn && !pTexto.empty() ? core::ZerosEsquerda(pTexto, cTamanhoCodForn) : pTexto;
    std::string colunas;
    for (size_t i = 0; i < pCampos.size(); ++i)
        colunas += pCampos[i] + (i + 1 < pCampos.size() ? "," : "") + "\r\n";
    b.sql = "SELECT \r\n" + colunas + "  FROM " + pTabela + " WHERE " + pCampo + " LIKE :chave\r\n ORDER BY " + pCampo;
    b.chave = core::TextoTamanho(b.texto) == pTamanhoMaximo || codForn ? b.texto : b.texto + "%";
    return b;
}

TfrmPesquisaSQL::TfrmPesquisaSQL(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPesquisaSQL");
    Caption("Pesquisa");
    Position(poScreenCenter);
    KeyPreview(true);
    Consulta.Name("Consulta");

    Moldura.Montar(this, {.Largura = 638, .Altura = 461, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 612, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 540, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    pnlPesquisa = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 638, 56);
    pnlPesquisa->Name("pnlPesquisa");
    pnlPesquisa->Caption("");
    pnlPesquisa->Align(alTop);
    lblOpcoes = core::Controle_NaTela<TLabel>(pnlPesquisa, 8, 6, 120, 16);
    lblOpcoes->Caption("Chave de procura:");
    cbxOpcoes = core::Controle_NaTela<TComboBox>(pnlPesquisa, 8, 24, 180, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    lblOpcoes->FocusControl(cbxOpcoes);
    lblProcura = core::Controle_NaTela<TLabel>(pnlPesquisa, 196, 6, 120, 16);
    lblProcura->Caption("Procurar por:");
    edProcura = core::Controle_NaTela<TEdit>(pnlPesquisa, 196, 24, 434, 24);
    edProcura->Name("edProcura");
    edProcura->CharCase(ecUpperCase);
    lblProcura->FocusControl(edProcura);
    mmSql = core::Controle_NaTela<TMemo>(pnlPesquisa, 0, 0, 10, 10);
    mmSql->Name("mmSql");
    mmSql->Visible(false);

    pnlGride = Moldura.CriarConteudo("pnlGride");
    Gride = new TDBGrid(pnlGride);
    Gride->Parent(pnlGride);
    Gride->Name("Gride");
    Gride->ReadOnly(true);
    Gride->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    for (int largura : {92, 474})
        Gride->Columns().Add()->Width(largura);
    m_modelo = std::make_unique<TDataSetModel>(&Consulta);
    Gride->Modelo(m_modelo.get());
    Gride->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    edProcura->OnKeyPress = [this](TObject* s, Char& k) { edProcuraKeyPress(s, k); };
    Gride->OnDblClick = [this](TObject* s) { GrideDblClick(s); };
    core::DBGrid_TeclasDeEscolha(Gride, [this](TObject* s) { GrideDblClick(s); });
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TfrmPesquisaSQL::~TfrmPesquisaSQL()
{
    Gride->Modelo(nullptr);
    if (frmPesquisaSQL == this)
        frmPesquisaSQL = nullptr;
}

void TfrmPesquisaSQL::Campos(const std::string& s)
{
    FCampos = s;
    ListaDeCampos = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::Indices(const std::string& s)
{
    FIndices = s;
    ListaDeIndices = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::Titulos(const std::string& s)
{
    FTitulos = s;
    ListaDeTitulos = PesquisaSQL_Lista(s);
}

void TfrmPesquisaSQL::FormCreate(TObject*)
{
    pnlGride->Align(alClient);
    Gride->Align(alClient);
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, pnlPesquisa, pnlGride}, bvNone);
    core::FormataTituloGrid(Gride);
    btnCancelar->Flat(true);
    btnClose->Flat(true);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
}

void TfrmPesquisaSQL::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {btnCancelar});
    Consulta.Close();
    cbxOpcoes->Clear();
    edProcura->Clear();
    // Two columns: the first two items of Campos under the first two of Titulos.
    for (int i = 0; i < Gride->Columns().Count(); ++i) {
        TColumn* col = Gride->Columns()[i];
        const size_t n = size_t(i);
        col->FieldName(n < ListaDeCampos.size() ? ListaDeCampos[n] : "");
        col->Title().Caption(n < ListaDeTitulos.size() ? ListaDeTitulos[n] : "");
        col->Visible(n < ListaDeCampos.size());
    }
    for (const std::string& indice : ListaDeIndices)
        cbxOpcoes->Items().Add(indice);
    if (FIndiceDefault >= 0 && FIndiceDefault < cbxOpcoes->Items().Count())
        cbxOpcoes->ItemIndex(FIndiceDefault);
    cbxOpcoesChange(cbxOpcoes);
}

void TfrmPesquisaSQL::cbxOpcoesChange(TObject*)
{
    edProcura->Clear();
    if (edProcura->CanFocus())
        edProcura->SetFocus();
    edProcura->MaxLength(cbxOpcoes->ItemIndex() == 0 ? FTamCampo1 : FTamCampo2);
}

void TfrmPesquisaSQL::edProcuraKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    Pesquisar();
}

void TfrmPesquisaSQL::Pesquisar()
{
    const int indice = cbxOpcoes->ItemIndex();
    if (indice < 0 || size_t(indice) >= ListaDeCampos.size())
        return;
    const TPesquisaSQLBusca busca = PesquisaSQL_Montar(FTabela, ListaDeCampos, ListaDeCampos[size_t(indice)],
                                                       edProcura->Text(), edProcura->MaxLength());
    edProcura->Text(busca.texto);
    mmSql->Text(busca.sql);
    if (!Consulta.Connection() && shell::DMMaster)
        Consulta.Connection(&shell::DMMaster->IBServer);
    bool aberta = false;
    {
        core::TCursorEspera espera;  // also when the search fails
        aberta = core::Sql_Abrir(Consulta, busca.sql, {{"chave", TValor(busca.chave)}}, false, true);
    }
    if (!aberta) {
        // The failure was shown by the SQL routine.
        if (edProcura->CanFocus())
            edProcura->SetFocus();
        return;
    }
    if (!Consulta.IsEmpty()) {
        if (Gride->CanFocus())
            Gride->SetFocus();
        return;
    }
    core::Msg_Erro("Não foi possível encontrar informações para essa pesquisa!", core::cCaixaPadrao);
    if (edProcura->CanFocus())
        edProcura->SetFocus();
}

void TfrmPesquisaSQL::GrideDblClick(TObject*)
{
    ModalResult(Consulta.Active() && !Consulta.IsEmpty() ? mrOk : mrCancel);
}

void TfrmPesquisaSQL::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TfrmPesquisaSQL::btnCloseClick(TObject*)
{
    Close();
}

} // namespace cadastros
