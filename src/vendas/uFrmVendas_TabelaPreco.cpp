// uFrmVendas_TabelaPreco.cpp
#include "vendas/uFrmVendas_TabelaPreco.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "plataforma/vcl/Teclas.h"

namespace vendas {

// Re-prices the items already in a sale from a chosen price table, or puts them back on their own
// prices. TabelaPreco_DaVenda starts from the sales screen and TabelaPreco_Abrir runs the dialog,
// passing in the list and the table in use. On show the form collects the product codes of the
// list and loads the tables; on OK it reads the prices for those codes and writes them into the
// caller's list, which is shared by pointer and not copied. The id and name go back through
// vPedi01IdTab and vPedi01IdTab_Nome, and the screen then refreshes its totals.
TFrmVendas_TabelaPreco* FrmVendas_TabelaPreco = nullptr;

void TabelaPreco_ListaCodProd(const TCupomFiscal& pCupom, core::TDynamicStringArray& pCodProds, std::string& pTexto)
{
    pCodProds.clear();
    pTexto.clear();
    for (const TCupomLinha& l : pCupom.Linhas()) {
        // Items that differ only after the fifth character share a price: "12345001" and
        // "12345002" both give "12345", which is listed once.
        const std::string codProd = core::TextoCopia(l.Codigo, 1, 5);
        if (core::ArrayContemString(pCodProds, codProd))
            continue;
        core::ArrayAdicionaString(pCodProds, codProd);
        pTexto += (pTexto.empty() ? "" : ", ") + core::Sql_Texto(codProd);
    }
}

bool TabelaPreco_Precos(int pIdTab, const core::TDynamicStringArray& pCodProds, std::map<std::string, Currency>& pPrecos)
{
    pPrecos.clear();
    if (!shell::DmMasterFireDAC)
        return false;
    core::TSqlParametros parametros{{"IDTAB", TValor(pIdTab)}};
    std::string sql = "select ptpi.CodProd, ptpi.Preco\r\n"
                      "from Prod01_TabPrecoItem ptpi\r\n"
                      "where (ptpi.idtab=:IDTAB)\r\n"
                      "  and (ptpi.ativo='A')";
    // An empty list adds no filter at all. Otherwise Ean_ListaParametros also puts the codes into
    // parametros, so this has to run before the query is opened.
    if (!pCodProds.empty())
        sql += "\r\n  and (ptpi.CodProd" + cadastros::Ean_ListaParametros(pCodProds, "C", parametros) + ")";
    sql += "\r\norder by ptpi.CodProd";
    core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
    // A failed open with no error text counts as a successful read without rows: the result is
    // true with an empty map, and btnOkClick tells the two cases apart that way.
    if (!core::SqlFD_Abrir(*q, sql, parametros, true))
        return core::SqlFD_UltimoErro.empty();
    for (q->First(); !q->Eof(); q->Next())
        pPrecos[q->FieldByName("CodProd").AsString()] = q->FieldByName("Preco").AsCurrency();
    return true;
}

// Edits the list in place, and only three texts of each item: unit price, total and "Pro".
// Promotion and list price are left alone, which is what lets a later run without a table go back
// to them.
void TabelaPreco_Aplicar(TCupomFiscal& pCupom, const std::map<std::string, Currency>& pPrecos)
{
    for (int i = 0; i < pCupom.Count(); ++i) {
        const TCupomLinha& l = pCupom.Linha(i);
        // Items at 0, such as gifts, keep their price.
        if (l.Preco == Currency())
            continue;
        Currency preco;
        std::string pro;
        // The key has to be cut exactly as in TabelaPreco_ListaCodProd, or the prices read for
        // those codes would not be found here.
        const auto achado = pPrecos.find(core::TextoCopia(l.Codigo, 1, 5));
        if (achado != pPrecos.end()) {
            preco = achado->second;
        } else if (l.Promocao > Currency()) {
            preco = l.Promocao;
            pro = "X";
        } else {
            preco = l.Venda;
        }
        // The total uses the price before it is rounded for display: 10 x 1.2344 gives 12.344,
        // written as 12.34, while the 1.23 shown would give 12.30.
        const Currency total = l.Qtdade * preco;
        pCupom.DefinirTexto(i, ccVlUni, core::FormataCurrCasas(2, preco));
        pCupom.DefinirTexto(i, ccVlTotal, core::FormataCurrCasas(2, total));
        pCupom.DefinirTexto(i, ccPro, pro);
    }
}

TFrmVendas_TabelaPreco::TFrmVendas_TabelaPreco(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_TabelaPreco");
    Caption("Tabela de Preços");
    Position(poScreenCenter);
    // Lets FormKeyPress see Enter and Esc before the combo that holds the focus.
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 360, .Altura = 130, .DentroDaTela = true, .NomeBotoes = "PnlRodape"});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    lblTabela = new TLabel(pnlConteudo);
    lblTabela->Parent(pnlConteudo);
    lblTabela->Name("lblTabela");
    lblTabela->Caption("Tabela de preço");
    lblTabela->SetBounds(16, 10, 200, 16);
    // ListSource is not set here: the dataset behind it is made at each show by Tabelas_Carregar
    // and dropped by FormClose.
    dbPedi01_IdTab = new TDBLookupComboBox(pnlConteudo);
    dbPedi01_IdTab->Parent(pnlConteudo);
    dbPedi01_IdTab->Name("dbPedi01_IdTab");
    dbPedi01_IdTab->SetBounds(16, 28, 328, 24);
    dbPedi01_IdTab->Style(csDropDownList);
    dbPedi01_IdTab->DataField("IdTab");
    dbPedi01_IdTab->KeyField("Id");
    dbPedi01_IdTab->ListField("Nome");
    btnOk = new TBitBtn(PnlRodape);
    btnOk->Parent(PnlRodape);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnOk->SetBounds(0, 3, 90, 31);
    btnCancelar = new TBitBtn(PnlRodape);
    btnCancelar->Parent(PnlRodape);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->SetBounds(0, 3, 90, 31);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TFrmVendas_TabelaPreco::~TFrmVendas_TabelaPreco()
{
    // Clears the global only when it points to this instance, so that destroying one form cannot
    // lose another.
    if (FrmVendas_TabelaPreco == this)
        FrmVendas_TabelaPreco = nullptr;
}

// Empties the id and name, so the values of the caller must be assigned after this has run, as the
// first callback of TabelaPreco_Abrir does.
void TFrmVendas_TabelaPreco::FormCreate(TObject*)
{
    vPedi01IdTab.clear();
    vPedi01IdTab_Nome.clear();
    core::Panel_BevelOuter({pnlForm, pnlCaption, PnlRodape, pnlConteudo}, bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

// vCupomFiscal has to be set before the show. The codes are collected once here and btnOkClick
// queries with them; without a list they stay empty and nothing is re-priced.
void TFrmVendas_TabelaPreco::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOk});
    if (vCupomFiscal)
        TabelaPreco_ListaCodProd(*vCupomFiscal, vTmpListCodProd, vStrListCodProd);
    Tabelas_Carregar();
    if (dbPedi01_IdTab->CanFocus())
        dbPedi01_IdTab->SetFocus();
}

void TFrmVendas_TabelaPreco::Tabelas_Carregar()
{
    vCdsProd01_TabPreco = std::make_unique<TClientDataSet>();
    vDsProd01_TabPreco = std::make_unique<TDataSource>(this);
    vDsProd01_TabPreco->DataSet(vCdsProd01_TabPreco.get());
    dbPedi01_IdTab->ListSource(vDsProd01_TabPreco.get());
    TClientDataSet& cds = *vCdsProd01_TabPreco;
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    if (dm) {
        cds.CopiarDe(dm->cdsProd01_TabPreco, true, false);
        dm->AbrirProd01_TabPreco(cds, {cadastros::TStAtivo});
    } else {
        // Without the data module an empty dataset with the same four fields keeps the code below
        // working.
        cds.CriarComCampos({{"Id", ftInteger}, {"Nome", ftString, 80}, {"Ativo", ftString, 1}, {"CodUsr", ftInteger}});
    }
    // With a table in use, its row is taken out and the row that turns it off is added: with "7"
    // in use, row 7 goes and row -1 comes in. With none in use, there is nothing to turn off and
    // no such row. The id is then cleared, and from there only btnOkClick fills it again.
    if (!vPedi01IdTab.empty()) {
        const int emUso = StrToIntDef(vPedi01IdTab, cTabelaPrecoNenhuma);
        if (cds.Locate("Id", TValor(emUso)))
            cds.Delete();
        vPedi01IdTab.clear();
        cds.First();
        cds.Insert();
        cds.FieldByName("Id").AsInteger(cTabelaPrecoNenhuma);
        cds.FieldByName("Nome").AsString("Tabela não selecionada");
        cds.FieldByName("Ativo").AsString("A");
        cds.FieldByName("CodUsr").AsInteger(shell::vCodUsr);
        cds.Post();
    }
    // The combo's rows in the list's order, the row taking the table off first.
    dbPedi01_IdTab->Items().Clear();
    m_ids.clear();
    // Each pass walks the whole dataset and keeps one kind of row. m_ids grows in step with the
    // combo's items, so position i of one is position i of the other: rows 3, -1, 8 become -1, 3,
    // 8.
    const auto adicionar = [&](bool pNenhuma) {
        for (cds.First(); !cds.Eof(); cds.Next()) {
            const int id = cds.FieldByName("Id").AsInteger();
            if ((id == cTabelaPrecoNenhuma) != pNenhuma)
                continue;
            m_ids.push_back(id);
            dbPedi01_IdTab->Items().Add(cds.FieldByName("Nome").AsString());
        }
    };
    adicionar(true);
    adicionar(false);
    // The first row is preselected, so with a table in use a plain Enter takes the table off.
    dbPedi01_IdTab->ItemIndex(m_ids.empty() ? -1 : 0);
}

bool TFrmVendas_TabelaPreco::IdEscolhido(int& pId) const
{
    const int i = dbPedi01_IdTab->ItemIndex();
    // The test for a negative index comes first because -1, no choice, would turn into a huge
    // number as size_t. pId is left untouched on false.
    if (i < 0 || size_t(i) >= m_ids.size())
        return false;
    pId = m_ids[size_t(i)];
    return true;
}

// Released from the user down to the source: the combo lets go of the data source, which in turn
// points to the dataset.
void TFrmVendas_TabelaPreco::FormClose(TObject*, TCloseAction&)
{
    dbPedi01_IdTab->ListSource(nullptr);
    vDsProd01_TabPreco.reset();
    vCdsProd01_TabPreco.reset();
}

void TFrmVendas_TabelaPreco::FormKeyPress(TObject* Sender, Char& Key)
{
    // The key is set to null so that the focused control does not handle it as well.
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        btnCloseClick(Sender);
    } else if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        btnOkClick(Sender);
    }
}

// Everything that can fail comes before the first write, so an early return leaves the list and
// the chosen id as they were and the dialog open.
void TFrmVendas_TabelaPreco::btnOkClick(TObject*)
{
    int id = cTabelaPrecoNenhuma;
    if (!IdEscolhido(id)) {
        core::Msg_InformacaoForm(this, "Selecione uma tabela de preço!", core::cCaixaPadrao);
        return;
    }
    std::map<std::string, Currency> precos;
    if (!TabelaPreco_Precos(id, vTmpListCodProd, precos))
        return;
    // An empty result stops a real table only; for the choice without a table it sends every
    // priced item back to its promotion or list price. One price found is enough to go on, and
    // products the table lacks fall back in the same way.
    if (id != cTabelaPrecoNenhuma && precos.empty()) {
        core::Msg_InformacaoForm(this, "A tabela de preços não possui preços para esses produtos!",
                                 core::cCaixaEstreita);
        return;
    }
    if (id == cTabelaPrecoNenhuma) {
        vPedi01IdTab.clear();
        vPedi01IdTab_Nome.clear();
    } else {
        vPedi01IdTab = std::to_string(id);
        vPedi01IdTab_Nome = dbPedi01_IdTab->Text();
    }
    if (vCupomFiscal)
        TabelaPreco_Aplicar(*vCupomFiscal, precos);
    ModalResult(mrOk);
}

void TFrmVendas_TabelaPreco::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmVendas_TabelaPreco::btnCloseClick(TObject*)
{
    ModalResult(mrCancel);
}

bool TabelaPreco_Abrir(TForm* pForm, TCupomFiscal& pCupom, int& pIdTab, std::string& pNome)
{
    return core::Form_MostrarModalELiberar<TFrmVendas_TabelaPreco>(
               FrmVendas_TabelaPreco, pForm, core::TModalComo::SobreChamadorSombra,
               [&](TFrmVendas_TabelaPreco& f) {
                   // 0 or less becomes an empty text, the form's sign for no table; on the way
                   // back the empty text becomes 0, so the -1 of the list never reaches the
                   // caller.
                   f.vPedi01IdTab = pIdTab > 0 ? std::to_string(pIdTab) : std::string();
                   f.vCupomFiscal = &pCupom;
                   return true;
               },
               [&](TFrmVendas_TabelaPreco& f) {
                   pIdTab = StrToIntDef(f.vPedi01IdTab, 0);
                   pNome = f.vPedi01IdTab_Nome;
               }) == mrOk;
}

void TabelaPreco_DaVenda(TfrmVendas& pVendas)
{
    if (!pVendas.CdsPedi01SelApenasUmPedido(true))
        return;
    if (!TabelaPreco_Abrir(&pVendas, pVendas.Cupom, pVendas.vPedi01IdTab, pVendas.vPedi01IdTab_Nome))
        return;
    // Reached only after OK. The dialog changed item lines alone, so the totals are recomputed
    // here, ahead of the payment.
    pVendas.TituloAtualizar();
    pVendas.Totais_Recalcular();
    pVendas.AtualizaFormaDePagto();
    pVendas.Quantidade_Definir(Currency(1));
}

} // namespace vendas
