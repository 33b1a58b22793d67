// uFrmVendas_Crediario.cpp
#include "financeiro/uFrmVendas_Crediario.h"
#include "core/Biblioteca.Microsoft.Word.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/windows/Pastas.h"
#include "core/uBibliotecaImagens.h"
#include "financeiro/uFrmBaixaDeContasAreceber.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include <algorithm>
#include <filesystem>

namespace financeiro {

TfrmVendas_Crediario* frmVendas_Crediario = nullptr;

std::string Crediario_SqlVendas(const std::string& pCampo)
{
    const std::string campo = UpperCase(pCampo);
    const std::string condicao = campo == "CPF"      ? "(c.CPF = :VALOR)"
                                 : campo == "PEDIDO" ? "(p.PEDIDO = :VALOR)"
                                                     : "(p.PEDIDO = :VALOR) and (1 = 0)";
    // Instalments of store credit (TP_DOC 13) with something owed, summed per order.
    return "select p.Pedido, p.Data, p.Loja, p.CodForn as CodClie, c.Nome as lkClie01_Nome, "
           "c.Limite as lkClie01_Limite, c.Cpf as lkClie01_Cpf, c.Ident as lkClie01_RG, c.Cep as lkClie01_Cep, "
           "c.Ende as lkClie01_End, c.Bairro as lkClie01_Bairro, c.Cida as lkClie01_Cidade, c.UF as lkClie01_UF, "
           "(p.Bruto - p.Desconto) as VlVenda, r.Taxa, r.QtParcPed, r.QtParcPago, r.QtParc, r.VlParcPed, "
           "r.VlParcPago, r.VlParc, p.PedidoImp, p.Operador, u.Nome as lkOperadorNome "
           "from PEDI01 p "
           "inner join CLIE01 c on c.CODCLIE = p.CODFORN "
           "inner join USUARIO u on u.CODIGO = p.OPERADOR "
           "inner join (select r1.Pedido, max(t.Taxa) as Taxa, "
           "sum(case when coalesce(r1.Vl_Pago, 0) = 0 then 1 else 0 end) as QtParcPed, "
           "sum(case when coalesce(r1.Vl_Pago, 0) <> 0 then 1 else 0 end) as QtParcPago, "
           "count(*) as QtParc, "
           "sum(case when coalesce(r1.Vl_Pago, 0) = 0 then r1.Vl_Devi else 0 end) as VlParcPed, "
           "sum(case when coalesce(r1.Vl_Pago, 0) <> 0 then r1.Vl_Devi else 0 end) as VlParcPago, "
           "sum(r1.Vl_Devi) as VlParc "
           "from RECE01 r1 inner join TIPO_DOC t on t.CODIGO = r1.TIPODOC "
           "where (t.TP_DOC = 13) and (r1.Vl_Devi > 0) group by r1.Pedido) r on r.Pedido = p.Pedido "
           "where (p.TIPO = '1') and " +
           condicao + " and (r.QtParcPed <> 0) order by p.Data desc, p.Pedido";
}

std::string Crediario_MsgSemFiltro(const std::string& pCampo)
{
    const std::string campo = UpperCase(pCampo);
    if (campo == "CPF")
        return "Não é possível realizar a pesquisa sem informar o CPF.";
    if (campo == "PEDIDO")
        return "Não é possível realizar a pesquisa sem informar o Pedido.";
    return "Não é possível realizar a pesquisa sem informar um filtro.";
}

void Crediario_CriarTabelas(TClientDataSet& pPedi01, TClientDataSet& pMovi01, TClientDataSet& pRece01,
                            TClientDataSet& pRece01Pend)
{
    pPedi01.CriarComCampos({{"Pedido", ftString, 10},         {"Data", ftDateTime},
                            {"Loja", ftString, 2},            {"CodClie", ftString, 6},
                            {"lkClie01_Nome", ftString, 80},  {"lkClie01_Limite", ftCurrency},
                            {"lkClie01_Cpf", ftString, 18},   {"lkClie01_RG", ftString, 15},
                            {"lkClie01_Cep", ftString, 10},   {"lkClie01_End", ftString, 80},
                            {"lkClie01_Bairro", ftString, 30}, {"lkClie01_Cidade", ftString, 60},
                            {"lkClie01_UF", ftString, 2},     {"VlVenda", ftCurrency},
                            {"Taxa", ftFloat},                {"QtParcPed", ftInteger},
                            {"QtParcPago", ftInteger},        {"QtParc", ftInteger},
                            {"VlParcPed", ftCurrency},        {"VlParcPago", ftCurrency},
                            {"VlParc", ftCurrency},           {"PedidoImp", ftString, 8},
                            {"Operador", ftString, 3},        {"lkOperadorNome", ftString, 50}});
    for (const char* c : {"lkClie01_Limite", "VlVenda", "VlParcPed", "VlParcPago", "VlParc"})
        pPedi01.FieldByName(c).DisplayFormat(",0.00");
    const std::pair<const char*, const char*> rotulos[] = {
        {"lkClie01_Nome", "Nome"},      {"lkClie01_Cpf", "CPF"},       {"lkClie01_RG", "RG"},
        {"lkClie01_Cep", "CEP"},        {"lkClie01_End", "Endereço"},  {"lkClie01_Bairro", "Bairro"},
        {"lkClie01_Cidade", "Cidade"},  {"lkClie01_UF", "UF"},         {"VlVenda", "Vl. Venda"},
        {"QtParc", "Qt.Crediario"},     {"VlParc", "Vl. Crediario"},   {"lkOperadorNome", "Operador"}};
    for (const auto& [campo, rotulo] : rotulos)
        pPedi01.FieldByName(campo).DisplayLabel(rotulo);
    pMovi01.CriarComCampos({{"Pedido", ftString, 10},
                            {"CodProd", ftString, 5},
                            {"Numero", ftString, 3},
                            {"lkProd01_Descr", ftString, 80},
                            {"Tipo", ftString, 1},
                            {"Qtdade", ftFloat},
                            {"Preco", ftFloat}});
    for (TClientDataSet* t : {&pRece01, &pRece01Pend})
        t->CriarComCampos({{"Pedido", ftString, 10},
                           {"Parcela", ftString, 3},
                           {"Loja", ftString, 2},
                           {"Dta_Venci", ftDateTime},
                           {"Vl_Devi", ftCurrency},
                           {"Vl_Pago", ftCurrency}});
    for (TClientDataSet* t : {&pRece01, &pRece01Pend})
        for (const char* c : {"Vl_Devi", "Vl_Pago"})
            t->FieldByName(c).DisplayFormat(",0.00");
}

namespace {

// The table shows only the order's rows.
void FiltrarPedido(TClientDataSet& pTabela, const std::string& pPedido)
{
    pTabela.Filtered(false);
    pTabela.OnFilterRecord = [pPedido](TDataSet& d) { return d.FieldByName("Pedido").AsString() == pPedido; };
    pTabela.Filtered(true);
    pTabela.First();
}

TIBCConnection* Banco()
{
    return core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
}

} // namespace

bool Crediario_CarregarItens(TForm* pChamadoPeloForm, const std::string& pPedido, TClientDataSet& pMovi01)
{
    FiltrarPedido(pMovi01, pPedido);
    if (!pMovi01.IsEmpty())
        return true;
    if (TIBCConnection* banco = Banco()) {
        TIBCQuery q(*banco);
        if (core::Sql_Abrir(q,
                            "select m.PEDIDO, m.CODPROD, m.NUMERO, p.DESCR, m.TIPO, m.QTDADE, m.PRECO "
                            "from MOVI01 m inner join PROD01 p on p.CODPROD = m.CODPROD "
                            "where m.PEDIDO = :PEDIDO order by p.DESCR, m.CODPROD, m.NUMERO",
                            {{"PEDIDO", pPedido}}, true)) {
            for (; !q.Eof(); q.Next()) {
                pMovi01.Append();
                pMovi01.FieldByName("Pedido").AsString(q.FieldByName("PEDIDO").AsString());
                pMovi01.FieldByName("CodProd").AsString(q.FieldByName("CODPROD").AsString());
                pMovi01.FieldByName("Numero").AsString(q.FieldByName("NUMERO").AsString());
                pMovi01.FieldByName("lkProd01_Descr").AsString(q.FieldByName("DESCR").AsString());
                pMovi01.FieldByName("Tipo").AsString(q.FieldByName("TIPO").AsString());
                pMovi01.FieldByName("Qtdade").AsFloat(q.FieldByName("QTDADE").AsFloat());
                pMovi01.FieldByName("Preco").AsFloat(q.FieldByName("PRECO").AsFloat());
                pMovi01.Post();
            }
            q.Close();
        }
    }
    pMovi01.First();
    if (pMovi01.IsEmpty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi possível encontrar vendas a crediário pendente!",
                                 core::cCaixaPadrao);
        return false;
    }
    return true;
}

bool Crediario_CarregarParcelas(TForm* pChamadoPeloForm, const std::string& pPedido, TClientDataSet& pRece01,
                                TClientDataSet& pRece01Pend)
{
    FiltrarPedido(pRece01, pPedido);
    FiltrarPedido(pRece01Pend, pPedido);
    if (!pRece01.IsEmpty())
        return true;
    if (TIBCConnection* banco = Banco()) {
        TIBCQuery q(*banco);
        if (core::Sql_Abrir(q,
                            "select r.PEDIDO, r.PARCELA, r.LOJA, r.DTA_VENCI, t.DESCRICAO, t.TP_DOC, r.VL_DEVI, "
                            "r.VL_DESC, r.VL_ACRESC, r.VL_DEVI_LIG, r.VL_PAGO "
                            "from RECE01 r inner join TIPO_DOC t on t.CODIGO = r.TIPODOC "
                            "where r.PEDIDO = :PEDIDO and t.TP_DOC = 13 order by r.PEDIDO, r.PARCELA",
                            {{"PEDIDO", pPedido}}, true)) {
            for (; !q.Eof(); q.Next()) {
                const Currency pago = q.FieldByName("VL_PAGO").AsCurrency();
                std::vector<TClientDataSet*> destinos{&pRece01};
                if (pago == Currency())
                    destinos.push_back(&pRece01Pend);
                for (TClientDataSet* t : destinos) {
                    t->Append();
                    t->FieldByName("Pedido").AsString(q.FieldByName("PEDIDO").AsString());
                    t->FieldByName("Parcela").AsString(q.FieldByName("PARCELA").AsString());
                    t->FieldByName("Loja").AsString(q.FieldByName("LOJA").AsString());
                    t->FieldByName("Dta_Venci").AsDateTime(q.FieldByName("DTA_VENCI").AsDateTime());
                    t->FieldByName("Vl_Devi").AsCurrency(q.FieldByName("VL_DEVI").AsCurrency());
                    t->FieldByName("Vl_Pago").AsCurrency(pago);
                    t->Post();
                }
            }
            q.Close();
        }
    }
    pRece01.First();
    pRece01Pend.First();
    if (pRece01.IsEmpty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi possível encontrar parcelas para essa vendas!",
                                 core::cCaixaPadrao);
        return false;
    }
    return true;
}

Currency Crediario_CreditoEmAberto(const std::string& pCodClie)
{
    TIBCConnection* banco = Banco();
    if (!banco)
        return Currency();
    TIBCQuery q(*banco);
    if (!core::Sql_Abrir(q,
                         "select sum(r.VL_DEVI_LIG) as TOTAL from RECE01 r "
                         "inner join TIPO_DOC t on t.CODIGO = r.TIPODOC "
                         "where r.CODCLIE = :CODCLIE and t.TP_DOC = 13 and coalesce(r.VL_PAGO, 0) = 0",
                         {{"CODCLIE", pCodClie}}, true))
        return Currency();
    const Currency total = q.Eof() ? Currency() : q.FieldByName("TOTAL").AsCurrency();
    q.Close();
    return total;
}

// ---- the screen

TfrmVendas_Crediario::TfrmVendas_Crediario(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    using core::Controle_Nomeado;
    Name("frmVendas_Crediario");
    Caption("Crediário");
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 900, .Altura = 560, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");

    pnlTopo = Controle_Nomeado<TPanel>(pnlConteudo, "pnlTopo", 0, 0, 900, 40);
    pnlTopo->Align(alTop);
    pnlTopo->BevelOuter(bvNone);
    pnlTopo->Caption("");
    lblCPF = Controle_NaTela<TLabel>(pnlTopo, 8, 12, 230, 18);
    lblCPF->Caption("Digite o Cpf do Cliente e tecle Enter:");
    edtCPF = Controle_Nomeado<TEdit>(pnlTopo, "edtCPF", 240, 8, 160, 24);
    btnPesquisar = Controle_Nomeado<TSpeedButton>(pnlTopo, "btnPesquisar", 410, 6, 100, 28);
    btnPesquisar->Caption("&Pesquisar");
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    edtCPF->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_RETURN) {
            k = 0;
            btnPesquisarClick(s);
        }
    };

    // The read-only detail of the current sale, under the list.
    pnlDetalhe = Controle_Nomeado<TPanel>(pnlConteudo, "pnlDetalhe", 0, 330, 900, 150);
    pnlDetalhe->Align(alBottom);
    pnlDetalhe->BevelOuter(bvNone);
    pnlDetalhe->Caption("");
    const struct { const char* titulo; int x, y, w; } detalhes[] = {
        {"Pedido", 8, 4, 90},     {"Data", 104, 4, 80},       {"Loja", 190, 4, 40},    {"Nome", 236, 4, 260},
        {"CPF", 502, 4, 120},     {"RG", 628, 4, 110},        {"CEP", 8, 48, 90},      {"Endereço", 104, 48, 260},
        {"Bairro", 370, 48, 150}, {"Cidade", 526, 48, 170},   {"UF", 702, 48, 36},     {"Vl. Venda", 8, 92, 90},
        {"Limite", 104, 92, 80},  {"Operador", 190, 92, 150},
    };
    for (const auto& d : detalhes) {
        Controle_NaTela<TLabel>(pnlDetalhe, d.x, d.y, d.w, 16)->Caption(d.titulo);
        TEdit* e = Controle_NaTela<TEdit>(pnlDetalhe, d.x, d.y + 16, d.w, 24);
        e->ReadOnly(true);
        e->TabStop(false);
        e->Color(clBtnFace);
        vDetalhe.emplace_back(d.titulo, e);
    }
    const char* colunasMatriz[] = {"Parcela Pendente", "Parcela quitada", "Total"};
    Controle_NaTela<TLabel>(pnlDetalhe, 350, 112, 80, 16)->Caption("Quantidade");
    Controle_NaTela<TLabel>(pnlDetalhe, 350, 132, 80, 16)->Caption("Valor");
    for (int c = 0; c < 3; ++c) {
        Controle_NaTela<TLabel>(pnlDetalhe, 430 + c * 104, 92, 100, 16)->Caption(colunasMatriz[c]);
        for (int l = 0; l < 2; ++l) {
            TEdit* e = Controle_NaTela<TEdit>(pnlDetalhe, 430 + c * 104, 108 + l * 20, 100, 20);
            e->ReadOnly(true);
            e->TabStop(false);
            e->Color(clBtnFace);
            vMatriz[l][c] = e;
        }
    }

    pnlGrid = Controle_Nomeado<TPanel>(pnlConteudo, "pnlGrid", 0, 40, 900, 290);
    pnlGrid->Align(alClient);
    pnlGrid->BevelOuter(bvNone);
    pnlGrid->Caption("");
    Crediario_CriarTabelas(cdsPedi01, cdsMovi01, cdsRece01, cdsRece01Pend);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->Align(alClient);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"Pedido", "Pedido", 80},        {"Data", "Data", 80},          {"Loja", "Loja", 35},
        {"lkClie01_Nome", "Nome", 200},  {"lkClie01_Cpf", "CPF", 110},  {"lkClie01_RG", "RG", 90},
        {"QtParc", "Qt.Crediario", 80},  {"VlParc", "Vl. Crediario", 90}, {"VlVenda", "Vl. Venda", 90},
        {"lkOperadorNome", "Operador", 120},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    m_modelo = std::make_unique<TDataSetModel>(&cdsPedi01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) {
        m_modelo->IrParaLinha(linha);
        MostrarDetalhe();
    };
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        if (!cdsPedi01.IsEmpty())
            core::DBGrid_PintaCelula(DBGrid1, r, col, c, st, true, clWhite, clWindowText);
    };
    // The grid takes its own keys: no row is deleted, Esc still closes, Enter goes on to the CPF.
    DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
        if (k == VK_DELETE && sh.Contains(ssCtrl))
            k = 0;
        else if (k == VK_ESCAPE) {
            k = 0;
            ModalResult(mrCancel);
        } else if (k == VK_RETURN) {
            k = 0;
            if (edtCPF->CanFocus())
                edtCPF->SetFocus();
        }
    };
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);

    const auto botao = [&](const char* nome, const char* titulo, int largura) {
        return core::Controle_BotaoMenu(pnlBotoes, nome, titulo, 0, 3, largura, 31);
    };
    btnSair = botao("btnSair", "&Sair", 90);
    btnPagamentos = botao("btnPagamentos", "Pagamentos", 110);
    btnContrato = botao("btnContrato", "Contrato", 100);
    btnCarne = botao("btnCarne", "Carnê", 90);
    btnCupom = botao("btnCupom", "Cupom", 90);
    btnSaldoEmAberto = botao("btnSaldoEmAberto", "Saldo em aberto", 130);
    btnPesquisar->Flat(true);
    btnClose->Flat(true);
    if (core::BibliotecaImagens) {
        using N = core::TDovrNameImagem;
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnPesquisar, N::PESQUISAR);
        for (TSpeedButton* b : {btnContrato, btnCarne, btnCupom, btnSaldoEmAberto})
            core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(b, N::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnPagamentos, N::Rece01_Receber);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnSair, N::SAIR);
    }
    btnSair->OnClick = [this](TObject*) { ModalResult(mrClose); };
    btnPagamentos->OnClick = [this](TObject* s) { btnPagamentosClick(s); };
    btnSaldoEmAberto->OnClick = [this](TObject*) { ImprimeSaldoEmAberto(this, true, true); };
    btnCupom->OnClick = [this](TObject*) { ImprimeCupom(this, true, true); };
    btnCarne->OnClick = [this](TObject*) { ImprimeCarneCrediario(this, true, true); };
    btnContrato->OnClick = [this](TObject*) { ImprimeContratoCrediario(this, 2); };
    QrCarne = std::make_unique<TQrCarneCrediario>(nullptr);

    // Size limits: as tall as the main form, as wide as the visible columns (inside the screen).
    int largura = 60;
    for (const auto& c : colunas)
        largura += c.largura;
    vWidthMax = Screen ? std::min(largura, Screen->Width() - 2) : largura;
    vHeightMax = Application && Application->MainForm() ? Application->MainForm()->Height() - 2 : 560;
    Width(vWidthMax);
    Height(std::max(vHeightMax, 400));
    BotoesDeImpressao(false);
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TfrmVendas_Crediario::~TfrmVendas_Crediario()
{
    DBGrid1->Modelo(nullptr);
    if (frmVendas_Crediario == this)
        frmVendas_Crediario = nullptr;
}

void TfrmVendas_Crediario::FormShow(TObject*)
{
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnSair, btnPagamentos, btnContrato, btnCarne, btnCupom, btnSaldoEmAberto});
    m_mostrada = true;
    edtCPF->Clear();
    if (edtCPF->CanFocus())
        edtCPF->SetFocus();
}

void TfrmVendas_Crediario::BotoesDeImpressao(bool pVisiveis)
{
    for (TSpeedButton* b : {btnContrato, btnCarne, btnCupom, btnSaldoEmAberto})
        b->Visible(pVisiveis);
    if (m_mostrada)
        Moldura.Barras({btnClose}, {btnSair, btnPagamentos, btnContrato, btnCarne, btnCupom, btnSaldoEmAberto});
}

void TfrmVendas_Crediario::MostrarDetalhe()
{
    const bool vazio = cdsPedi01.IsEmpty();
    const auto texto = [&](const char* campo) { return vazio ? "" : cdsPedi01.FieldByName(campo).AsString(); };
    const auto valor = [&](const char* campo) {
        return vazio ? std::string() : core::FormataCurrCasas(2, cdsPedi01.FieldByName(campo).AsCurrency(), true);
    };
    const std::pair<const char*, std::string> valores[] = {
        {"Pedido", texto("Pedido")},
        {"Data", vazio ? "" : core::Data_Texto(cdsPedi01.FieldByName("Data").AsDateTime())},
        {"Loja", texto("Loja")},
        {"Nome", texto("lkClie01_Nome")},
        {"CPF", texto("lkClie01_Cpf")},
        {"RG", texto("lkClie01_RG")},
        {"CEP", texto("lkClie01_Cep")},
        {"Endereço", texto("lkClie01_End")},
        {"Bairro", texto("lkClie01_Bairro")},
        {"Cidade", texto("lkClie01_Cidade")},
        {"UF", texto("lkClie01_UF")},
        {"Vl. Venda", valor("VlVenda")},
        {"Limite", valor("lkClie01_Limite")},
        {"Operador", texto("lkOperadorNome")},
    };
    for (const auto& [titulo, v] : valores)
        for (auto& [nome, edit] : vDetalhe)
            if (nome == titulo)
                edit->Text(v);
    const char* qt[] = {"QtParcPed", "QtParcPago", "QtParc"};
    const char* vl[] = {"VlParcPed", "VlParcPago", "VlParc"};
    for (int c = 0; c < 3; ++c) {
        vMatriz[0][c]->Text(texto(qt[c]));
        vMatriz[1][c]->Text(valor(vl[c]));
    }
}

TCrediarioVenda TfrmVendas_Crediario::VendaAtual() const
{
    TClientDataSet& t = const_cast<TClientDataSet&>(cdsPedi01);
    TCrediarioVenda v;
    if (t.IsEmpty())
        return v;
    v.Pedido = t.FieldByName("Pedido").AsString();
    v.Data = t.FieldByName("Data").AsDateTime();
    v.Loja = t.FieldByName("Loja").AsString();
    v.CodClie = t.FieldByName("CodClie").AsString();
    v.Nome = t.FieldByName("lkClie01_Nome").AsString();
    v.Cpf = t.FieldByName("lkClie01_Cpf").AsString();
    v.RG = t.FieldByName("lkClie01_RG").AsString();
    v.Cep = t.FieldByName("lkClie01_Cep").AsString();
    v.Ende = t.FieldByName("lkClie01_End").AsString();
    v.Bairro = t.FieldByName("lkClie01_Bairro").AsString();
    v.Cidade = t.FieldByName("lkClie01_Cidade").AsString();
    v.UF = t.FieldByName("lkClie01_UF").AsString();
    v.Limite = t.FieldByName("lkClie01_Limite").AsCurrency();
    v.VlVenda = t.FieldByName("VlVenda").AsCurrency();
    v.VlParc = t.FieldByName("VlParc").AsCurrency();
    v.Taxa = t.FieldByName("Taxa").AsFloat();
    return v;
}

bool TfrmVendas_Crediario::Pedi01Pesquisa(TForm*, const std::string& pCampo, const std::string& pValorPesq,
                                          bool pMostrarMensagem)
{
    vMsgScreenDialogs->Close();
    const std::string campo = UpperCase(pCampo);
    const std::string valor = campo == "CPF" ? core::LimpaCnpjCpf(pValorPesq) : campo == "PEDIDO" ? Trim(pValorPesq)
                                                                                                  : pValorPesq;
    if (valor.empty()) {
        vMsgScreenDialogs->Show(core::msddtError, Crediario_MsgSemFiltro(pCampo));
        return false;
    }
    for (TClientDataSet* t : {&cdsPedi01, &cdsMovi01, &cdsRece01, &cdsRece01Pend}) {
        t->Filtered(false);
        t->EmptyTable();
    }
    BotoesDeImpressao(false);
    // A value longer than the CPF or the order number it is compared to matches nothing; bound as it is, the
    // database would refuse it with an error instead.
    const int tamanho = core::TextoTamanho(valor);
    const bool pesquisavel = (campo == "CPF" && tamanho <= 11) || (campo == "PEDIDO" && tamanho <= 10);
    TIBCConnection* banco = Banco();
    if (pesquisavel && !banco)
        return false;
    std::unique_ptr<TIBCQuery> consulta;
    if (pesquisavel) {
        consulta = std::make_unique<TIBCQuery>(*banco);
        if (!core::Sql_Abrir(*consulta, Crediario_SqlVendas(pCampo), {{"VALOR", valor}}, true))
            return false;
    }
    for (; consulta && !consulta->Eof(); consulta->Next()) {
        TIBCQuery& q = *consulta;
        cdsPedi01.Append();
        for (int i = 0; i < q.FieldCount(); ++i) {
            TField& origem = q.Fields(i);
            if (TField* destino = cdsPedi01.FindField(origem.FieldName()))
                destino->Value(origem.Value());
        }
        cdsPedi01.FieldByName("lkClie01_Cpf").AsString(core::FormataCnpjCpf(q.FieldByName("lkClie01_Cpf").AsString()));
        cdsPedi01.FieldByName("lkClie01_Cep").AsString(core::FormataCep(q.FieldByName("lkClie01_Cep").AsString()));
        cdsPedi01.Post();
    }
    if (consulta)
        consulta->Close();
    cdsPedi01.First();
    MostrarDetalhe();
    if (cdsPedi01.IsEmpty()) {
        if (pMostrarMensagem)
            vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        return false;
    }
    BotoesDeImpressao(true);
    return true;
}

void TfrmVendas_Crediario::btnPesquisarClick(TObject*)
{
    Pedi01Pesquisa(this, "Cpf", edtCPF->Text(), true);
}

void TfrmVendas_Crediario::btnPagamentosClick(TObject*)
{
    vMsgScreenDialogs->Close();
    core::Form_MostrarModalELiberar<TfrmBaixaDeContasAreceber>(frmBaixaDeContasAreceber, this,
                                                               core::TModalComo::SobreChamadorSombra,
                                                               [](TfrmBaixaDeContasAreceber& f) {
                                                                   f.setFixarCaixaLojaParaBaixar(true);
                                                                   f.setBotaoEstornar(false);
                                                                   return true;
                                                               });
    // The next printout reads the instalments again; the list keeps the counts it showed.
    for (TClientDataSet* t : {&cdsRece01, &cdsRece01Pend}) {
        t->Filtered(false);
        t->EmptyTable();
    }
}

void TfrmVendas_Crediario::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (Key == VK_RETURN) {
        if (ActiveControl() != edtCPF) {
            Key = 0;
            if (edtCPF->CanFocus())
                edtCPF->SetFocus();
        }
    } else
        vMsgScreenDialogs->Close();
}

// ---- the documents

bool TfrmVendas_Crediario::ImprimeSaldoEmAberto(TForm* pChamadoPeloForm, bool, bool)
{
    if (cdsPedi01.IsEmpty())
        return false;
    const TCrediarioVenda venda = VendaAtual();
    // The unpaid instalments of every listed sale, in the order they were loaded.
    bool carregou = true;
    for (cdsPedi01.First(); carregou && !cdsPedi01.Eof(); cdsPedi01.Next())
        carregou = Crediario_CarregarParcelas(pChamadoPeloForm, cdsPedi01.FieldByName("Pedido").AsString(), cdsRece01,
                                              cdsRece01Pend);
    cdsPedi01.First();
    if (!carregou)
        return false;
    cdsRece01Pend.Filtered(false);
    std::vector<TCrediarioParcela> pendentes;
    for (cdsRece01Pend.First(); !cdsRece01Pend.Eof(); cdsRece01Pend.Next())
        pendentes.push_back({cdsRece01Pend.FieldByName("Pedido").AsString(),
                             cdsRece01Pend.FieldByName("Parcela").AsString(),
                             cdsRece01Pend.FieldByName("Dta_Venci").AsDateTime(),
                             cdsRece01Pend.FieldByName("Vl_Devi").AsCurrency()});
    const int largura = Crediario_LarguraRecibo(pChamadoPeloForm);
    return Crediario_ImprimirRecibo(pChamadoPeloForm, Crediario_LinhasSaldoEmAberto(pChamadoPeloForm, venda.Nome,
                                                                                    venda.Cpf, pendentes, largura));
}

bool TfrmVendas_Crediario::ImprimeCupom(TForm* pChamadoPeloForm, bool, bool)
{
    if (cdsPedi01.IsEmpty())
        return false;
    const TCrediarioVenda venda = VendaAtual();
    if (!Crediario_CarregarParcelas(pChamadoPeloForm, venda.Pedido, cdsRece01, cdsRece01Pend))
        return false;
    Currency total;
    for (cdsRece01.First(); !cdsRece01.Eof(); cdsRece01.Next())
        total += cdsRece01.FieldByName("Vl_Devi").AsCurrency();
    cdsRece01.First();
    const int largura = Crediario_LarguraRecibo(pChamadoPeloForm);
    return Crediario_ImprimirRecibo(pChamadoPeloForm,
                                    Crediario_LinhasCupom(pChamadoPeloForm, venda, total, largura));
}

bool TfrmVendas_Crediario::ImprimeCarneCrediario(TForm* pChamadoPeloForm, bool pReportPreview, bool pMostrarMensagem)
{
    if (cdsPedi01.IsEmpty())
        return false;
    const TCrediarioVenda venda = VendaAtual();
    if (!Crediario_CarregarParcelas(pChamadoPeloForm, venda.Pedido, cdsRece01, cdsRece01Pend))
        return false;
    // The order's unpaid instalments only, while the carnet prints; the table's filter comes back afterwards.
    const bool filtrada = cdsRece01.Filtered();
    const auto filtro = cdsRece01.OnFilterRecord;
    struct Restaurar {
        TClientDataSet& t;
        bool filtrada;
        std::function<bool(TDataSet&)> filtro;
        ~Restaurar()
        {
            t.Filtered(false);
            t.OnFilterRecord = filtro;
            t.Filtered(filtrada);
            t.First();
        }
    } restaurar{cdsRece01, filtrada, filtro};
    cdsRece01.Filtered(false);
    cdsRece01.OnFilterRecord = [pedido = venda.Pedido](TDataSet& d) {
        return d.FieldByName("Pedido").AsString() == pedido && d.FieldByName("Vl_Pago").AsCurrency() == Currency();
    };
    cdsRece01.Filtered(true);
    cdsRece01.First();
    if (cdsRece01.IsEmpty()) {
        if (pMostrarMensagem)
            core::Msg_InformacaoForm(pChamadoPeloForm, "Não foram encontradas parcelas pendentes para esse contrato!",
                                     core::cCaixaPadrao);
        return false;
    }
    QrCarne->Preparar(&cdsRece01, venda);
    if (pReportPreview)
        core::QuickRep_VisualizarModal(*QrCarne);
    else
        QrCarne->Print();
    return true;
}

bool TfrmVendas_Crediario::ImprimeContratoCrediario(TForm* pChamadoPeloForm, int pQtCopias)
{
    if (!std::filesystem::exists(CaminhoReal(cCrediarioContrato))) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Não foi encontrado o contrato para ser impresso!",
                                 core::cCaixaEstreita);
        return true;
    }
    const TCrediarioVenda venda = VendaAtual();
    // Items or instalments that cannot be loaded leave their lists empty; the contract still prints.
    std::vector<TCrediarioItem> itens;
    if (!venda.Pedido.empty() && Crediario_CarregarItens(pChamadoPeloForm, venda.Pedido, cdsMovi01))
        for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
            itens.push_back({cdsMovi01.FieldByName("CodProd").AsString(), cdsMovi01.FieldByName("Numero").AsString(),
                             cdsMovi01.FieldByName("lkProd01_Descr").AsString(),
                             cdsMovi01.FieldByName("Tipo").AsString(), cdsMovi01.FieldByName("Qtdade").AsFloat(),
                             cdsMovi01.FieldByName("Preco").AsFloat()});
    std::vector<TCrediarioParcela> parcelas;
    if (!venda.Pedido.empty() && Crediario_CarregarParcelas(pChamadoPeloForm, venda.Pedido, cdsRece01, cdsRece01Pend))
        for (cdsRece01.First(); !cdsRece01.Eof(); cdsRece01.Next())
            parcelas.push_back({cdsRece01.FieldByName("Pedido").AsString(), cdsRece01.FieldByName("Parcela").AsString(),
                                cdsRece01.FieldByName("Dta_Venci").AsDateTime(),
                                cdsRece01.FieldByName("Vl_Devi").AsCurrency()});
    const core::TDynamicStringArray tags =
        Crediario_TagsContrato(venda, Crediario_CreditoEmAberto(venda.CodClie), itens, parcelas);
    core::TDovrWord word;
    word.Open(core::tAdd, cCrediarioContrato);
    word.ReplaceTagToValue(tags);
    word.DocPrint(pChamadoPeloForm, pQtCopias);
    return true;
}

bool Crediario_Abrir(TForm* pChamadoPeloForm)
{
    return core::Form_MostrarModalELiberar(frmVendas_Crediario, pChamadoPeloForm,
                                           core::TModalComo::SobreChamadorSombra) == mrOk;
}

bool Crediario_ImprimirDocumentos(TForm* pChamadoPeloForm, const std::string& pPedido)
{
    if (Trim(pPedido).empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Informe o numero de pedido para ser possível imprimir o Carnê/Contrato!",
                                 core::cCaixaPadrao);
        return false;
    }
    core::Form_CriarSeNil(frmVendas_Crediario, 3);
    if (!frmVendas_Crediario)
        return false;
    std::unique_ptr<TfrmVendas_Crediario> tela(frmVendas_Crediario);
    if (!tela->Pedi01Pesquisa(pChamadoPeloForm, "Pedido", pPedido, false) ||
        tela->cdsPedi01.FieldByName("QtParcPed").AsInteger() < 1)
        return true;
    return tela->ImprimeContratoCrediario(pChamadoPeloForm, 2) &&
           tela->ImprimeCarneCrediario(pChamadoPeloForm, false, false) &&
           tela->ImprimeCupom(pChamadoPeloForm, false, false);
}

} // namespace financeiro
