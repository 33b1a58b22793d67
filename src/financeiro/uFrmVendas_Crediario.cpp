// uFrmVendas_Crediario.cpp
#include "financeiro/uFrmVendas_Crediario.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"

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

TfrmVendas_Crediario::TfrmVendas_Crediario(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_Crediario");
    Caption("Crediário");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(700);
    ClientHeight(400);
    pnlTopo = core::Controle_NaTela<TPanel>(this, 0, 0, 700, 40);
    pnlTopo->Name("pnlTopo");
    pnlTopo->Align(alTop);
    lblCPF = core::Controle_NaTela<TLabel>(pnlTopo, 8, 12, 230, 18);
    lblCPF->Caption("Digite o Cpf do Cliente e tecle Enter:");
    edtCPF = core::Controle_NaTela<TEdit>(pnlTopo, 240, 8, 160, 24);
    edtCPF->Name("edtCPF");
    btnPesquisar = core::Controle_NaTela<TSpeedButton>(pnlTopo, 410, 6, 90, 28);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    edtCPF->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_RETURN) {
            k = 0;
            btnPesquisarClick(s);
        }
    };
    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 360, 700, 40);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    btnSair = core::Controle_NaTela<TSpeedButton>(pnlBotoes, 600, 6, 90, 28);
    btnSair->Name("btnSair");
    btnSair->Caption("&Sair");
    btnSair->OnClick = [this](TObject*) { ModalResult(mrClose); };
    cdsPedi01.CriarComCampos({{"Pedido", ftString, 10},         {"Data", ftDateTime},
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
    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(this);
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
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    vMsgScreenDialogs = new core::TMsgScreenDialogs(DBGrid1, core::MsgDlgATop);
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TfrmVendas_Crediario::~TfrmVendas_Crediario()
{
    if (frmVendas_Crediario == this)
        frmVendas_Crediario = nullptr;
}

void TfrmVendas_Crediario::FormShow(TObject*)
{
    edtCPF->Clear();
    if (edtCPF->CanFocus())
        edtCPF->SetFocus();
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
    cdsPedi01.EmptyTable();
    TIBCConnection* banco = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!banco)
        return false;
    TIBCQuery q(*banco);
    if (!core::Sql_Abrir(q, Crediario_SqlVendas(pCampo), {{"VALOR", valor}}, true))
        return false;
    for (; !q.Eof(); q.Next()) {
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
    q.Close();
    cdsPedi01.First();
    if (cdsPedi01.IsEmpty()) {
        if (pMostrarMensagem)
            vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        return false;
    }
    return true;
}

void TfrmVendas_Crediario::btnPesquisarClick(TObject*)
{
    Pedi01Pesquisa(this, "Cpf", edtCPF->Text(), true);
}

void TfrmVendas_Crediario::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    }
}

bool Crediario_Abrir(TForm* pChamadoPeloForm)
{
    return core::Form_MostrarModalELiberar(frmVendas_Crediario, pChamadoPeloForm,
                                           core::TModalComo::SobreChamadorSombra) == mrOk;
}

bool TfrmVendas_Crediario::ImprimeContratoCrediario(int)
{
    return false;
}

bool TfrmVendas_Crediario::ImprimeCarneCrediario(bool, bool)
{
    return false;
}

bool TfrmVendas_Crediario::ImprimeCupom()
{
    return false;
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
    return tela->ImprimeContratoCrediario(2) && tela->ImprimeCarneCrediario(false, false) && tela->ImprimeCupom();
}

} // namespace financeiro
