// uFrmFecharVendaRapido_Cliente.cpp - the quick closing's seller, customer and condition fields, the customer's
// registration and checks, and the customer's credits: the handlers read the boxes, call the rules of
// uFecharVendaRapidoCliente, uFecharVendaCliente and uFecharVendaRapidoCredito, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "financeiro/uDmRece01.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "shell/uValidaDesconto.h"
#include <algorithm>
#include <memory>

namespace fechamento {

namespace {

// Enabled again on every way out.
struct THabilitarAoSair {
    TControl* c;
    ~THabilitarAoSair() { c->Enabled(true); }
};

// The customer came from a button beside the field (search, registration, pin-pad): the focus moves on to the
// condition. Leaving the field itself already moves it where the cashier sent it.
bool DoBotaoDoCliente(TObject* Sender)
{
    return dynamic_cast<TSpeedButton*>(Sender) != nullptr;
}

void Avisar(TForm* pForm, const TFecharVendaAviso& a)
{
    if (!a)
        return;
    if (a.Erro)
        core::Msg_ErroForm(pForm, a.Texto, a.Caixa);
    else
        core::Msg_InformacaoForm(pForm, a.Texto, a.Caixa);
}

} // namespace

void TFrmFecharVendaRapido::ClienteEventosLigar()
{
    CodVendedor->OnExit = [this](TObject* s) { CodVendedorExit(s); };
    btnPesqVend->OnClick = [this](TObject* s) { btnPesqVendClick(s); };
    edCodClie->OnEnter = [this](TObject* s) { edCodClieEnter(s); };
    edCodClie->OnExit = [this](TObject* s) { edCodClieExit(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnTefObtemCpf->OnClick = [this](TObject* s) { btnTefObtemCpfClick(s); };
    Btn_CadastroCliente->OnClick = [this](TObject* s) { Btn_CadastroClienteClick(s); };
    btnGiverConsultaSaldo->OnClick = [this](TObject* s) { btnGiverConsultaSaldoClick(s); };
    CodCondicao->OnEnter = [this](TObject* s) { CodCondicaoEnter(s); };
    CodCondicao->OnExit = [this](TObject* s) { CodCondicaoExit(s); };
    BtnCondicao->OnClick = [this](TObject* s) { BtnCondicaoClick(s); };
}

// ---- seller

void TFrmFecharVendaRapido::CodVendedorExit(TObject* Sender)
{
    if (Trim(CodVendedor->Text()).empty()) {
        Vendedor->Text("");
        return;
    }
    CodVendedor->Text(core::ZerosEsquerda(Trim(CodVendedor->Text()), 4));
    std::string nome;
    if (RapidoVendedor_DaEstacao(CodVendedor->Text(), nome)) {
        Vendedor->Text(nome);
        return;
    }
    Vendedor->Text("");
    core::TrazJanelaParaFrente(this);
    core::Msg_InformacaoForm(this, "\"Vendedor\" não encontrado !", {350, 220});
    CodVendedor->Text("");
    if (Sender != this)
        Campo_Focar(CodVendedor);
}

void TFrmFecharVendaRapido::btnPesqVendClick(TObject*)
{
    if (!btnPesqVend->Enabled())
        return;
    btnPesqVend->Enabled(false);
    THabilitarAoSair habilitar{btnPesqVend};
    using cadastros::frmPesquisaDeVendedoresAtivos;
    core::Form_CriarSeNil(frmPesquisaDeVendedoresAtivos, 3);
    if (!frmPesquisaDeVendedoresAtivos)
        return;
    frmPesquisaDeVendedoresAtivos->setTipoVend(shell::tpVendedor);
    frmPesquisaDeVendedoresAtivos->AbrirVend01("");
    if (core::MostraModal(this, frmPesquisaDeVendedoresAtivos, true) != mrOk || !frmPesquisaDeVendedoresAtivos ||
        frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores.IsEmpty())
        return;
    TDataSet& v = frmPesquisaDeVendedoresAtivos->cdsPesquisaVendedores;
    CodVendedor->Text(Trim(v.FieldByName("Vendedor").AsString()));
    Vendedor->Text(Trim(v.FieldByName("NomeVend").AsString()));
}

// ---- customer field

void TFrmFecharVendaRapido::edCodClieEnter(TObject*) { vEdtCodClieOld = edCodClie->Text(); }

void TFrmFecharVendaRapido::edCodClieExit(TObject* Sender)
{
    struct Restaurar {
        bool& flag;
        bool valor;
        ~Restaurar() { flag = valor; }
    } restaurar{vEdCodClieForceFocus, vEdCodClieForceFocus};
    vEdCodClieForceFocus = false;
    const bool campanhaHabilitada = pnlRetornoPelaCampanha->Enabled();
    // The screen closing takes the focus away: that is not the cashier leaving the field.
    if (!Enabled() || !Btn_CadastroCliente->Enabled() || m_clienteOcupado || ModalResult() != mrNone)
        return;
    if (Trim(edCodClie->Text()).empty())
        Cliente_Limpar(false);
    const std::string anterior = vEdtCodClieOld;
    // A code typed again without its zeros is the same customer.
    const bool mudou = RapidoCliente_Texto(edCodClie->Text()) != RapidoCliente_Texto(anterior);
    if (mudou) {
        cbPrimeiraCompra->Checked(false);
        VlConcedido_Limpar(true);
        CreditoTroca_Limpar(true);
    }
    if (!Cliente_Localizar(Sender)) {
        edCodClie->Text("");
        Cliente_Limpar(true);
        return;
    }
    if (shell::vPar_Clie01_ConfInf &&
        core::TiraZerosEsquerda(edCodClie->Text(), true) != core::TiraZerosEsquerda(anterior, true) &&
        !cadastros::Clie01_EhConsumidorFinal(edCliente->Text())) {
        // The customer's data are confirmed before the sale goes on.
        if (!Cliente_Cadastrar(this, "") || !Cliente_Localizar(Sender)) {
            edCodClie->Text("");
            Cliente_Limpar(true);
            return;
        }
    }
    const std::string texto = edCodClie->Text();
    if (Sender != vendas::frmVendas && Troca_CreditoDisponivelPesq && !Trim(texto).empty() &&
        !cadastros::Clie01_EhConsumidorFinal(edCliente->Text())) {
        if (mudou)
            CampanhaEscolher();
        // The offers compare with the code the field had before.
        vEdtCodClieOld = anterior;
        // A refused "Permuta" has cleared the customer: nothing more is offered.
        if (VlConcedido_Oferecer(Sender))
            CreditoTroca_Oferecer(Sender);
        pnlRetornoPelaCampanha->Enabled(campanhaHabilitada);
    }
    if (RapidoCliente_Texto(texto) != RapidoCliente_Texto(anterior) && !Trim(texto).empty()) {
        if (financeiro::ClienteComContasVencidas(m_perguntas, edCodClie->Text())) {
            // Blocked by overdue receivables: the customer is not taken and the cashier stays in the field.
            vEdtCodClieOld = anterior;
            Campo_Focar(edCodClie);
            return;
        }
    }
    vEdtCodClieOld = edCodClie->Text();
    CrmBonus_ConsultarAuto();
}

void TFrmFecharVendaRapido::btnPesquisarClick(TObject*)
{
    if (!btnPesquisar->Enabled())
        return;
    btnPesquisar->Enabled(false);
    const auto voltar = [this] {
        btnPesquisar->Enabled(true);
        Campo_Focar(edCodClie);
    };
    using cadastros::frmPesquisaDeClientes;
    core::Form_CriarSeNil(frmPesquisaDeClientes, 3);
    if (!frmPesquisaDeClientes) {
        voltar();
        return;
    }
    frmPesquisaDeClientes->cbMostrarSoAtivos->Visible(false);
    const int opcao = frmPesquisaDeClientes->cbOpcoes->ItemIndex();
    frmPesquisaDeClientes->cbOpcoes->ItemIndex(1);
    int r = mrNone;
    try {
        r = core::MostraModal(this, frmPesquisaDeClientes, true);
    } catch (...) {
        if (frmPesquisaDeClientes)
            frmPesquisaDeClientes->cbOpcoes->ItemIndex(opcao);
        voltar();
        throw;
    }
    if (frmPesquisaDeClientes)
        frmPesquisaDeClientes->cbOpcoes->ItemIndex(opcao);
    const bool escolheu = r == mrOk && frmPesquisaDeClientes && frmPesquisaDeClientes->QPesquisaCliente.Active() &&
                          !frmPesquisaDeClientes->QPesquisaCliente.IsEmpty();
    if (escolheu) {
        TVirtualTable& c = frmPesquisaDeClientes->QPesquisaCliente;
        vEdtCodClieOld = edCodClie->Text();
        edCliente->Text(c.FieldByName("NOME").AsString());
        vedCliente_atual = edCliente->Text();
        edCodClie->Text(c.FieldByName("CODCLIE").AsString());
    }
    voltar();
    // Leaving the field runs the customer check for the chosen code.
    if (escolheu && !edCodClie->Focused())
        edCodClieExit(btnPesquisar);
}

void TFrmFecharVendaRapido::btnTefObtemCpfClick(TObject*)
{
    btnTefObtemCpf->Enabled(false);
    std::string numero;
    const bool respondeu = pagamentos::Tef_CpfDoPinPad(numero);
    if (respondeu && !Trim(numero).empty()) {
        Campo_Focar(edCodClie);
        edCodClie->Text(Trim(numero));
        edCodClieExit(btnTefObtemCpf);
        // Taken: the button stays off until the next show.
        return;
    }
    btnTefObtemCpf->Enabled(true);
}

void TFrmFecharVendaRapido::Btn_CadastroClienteClick(TObject*) { Cliente_Cadastrar(Btn_CadastroCliente, ""); }

void TFrmFecharVendaRapido::btnGiverConsultaSaldoClick(TObject*) { CrmBonus_Consultar(false); }

void TFrmFecharVendaRapido::CampanhaEscolher()
{
    vCliePromoCampanhaId = -1;
    vCliePromoCampanhaDesc = {};
    vEdtCodClieOld = edCodClie->Text();
    Clie01Promo_Escolher(this, edCodClie->Text(), vCliePromoCampanhaId, TotalBruto->Value(),
                         TotalBrutoBcDesc->Value(), vCliePromoCampanhaDesc, false);
    if (vCliePromoCampanhaId < 0 || vCliePromoCampanhaDesc <= Currency())
        return;
    vCliePromoId = vCliePromoCampanhaId;
    edDesconto->Value(vCliePromoCampanhaDesc);
    const bool campanha = pnlRetornoPelaCampanha->Enabled();
    LblAcrecDescAtualizar();
    TotaisCalcular();
    pnlRetornoPelaCampanha->Enabled(campanha);
    Cliente_Habilitar(false);
    cdsClie01Promo_TipoM.First();
    pnlRetornoPelaCampanha->Enabled(false);
    pnlRetornoPelaCampanha->Repaint();
    DescontoHabilitarPorParametro(true);
    Lbl_AcrecDesc->Visible(true);
    edDesconto->Visible(true);
}

// ---- condition

void TFrmFecharVendaRapido::CodCondicaoEnter(TObject*)
{
    vEdtCodCondicaoOld = CodCondicao->Text();
    CodCondicao->SelectAll();
}

void TFrmFecharVendaRapido::CodCondicaoExit(TObject* Sender)
{
    const TCondicaoCodigo saida = Condicao_CodigoSaida(CodCondicao->Text(), vEdtCodCondicaoOld);
    if (saida.Acao == TCondicaoCodigo::Mesma)
        return;
    if (saida.Acao == TCondicaoCodigo::Limpar) {
        Condicao->Text("");
        vEdtCodCondicaoOld.clear();
        Cond01Aplicar();
        return;
    }
    CodCondicao->Text(saida.Codigo);
    if (Cond01Selecionar(vTmpArea, saida.Codigo) && Sender != this)
        Campo_Focar(edDesconto);
}

void TFrmFecharVendaRapido::BtnCondicaoClick(TObject*)
{
    Campo_Focar(CodCondicao);
    if (Cond01Selecionar(vTmpArea, "") && edDesconto->Enabled() && edDesconto->Visible())
        Campo_Focar(edDesconto);
}

bool TFrmFecharVendaRapido::Cond01Selecionar(const std::string& pArea, const std::string& pCodigo)
{
    if (!shell::DMMaster)
        return !pCodigo.empty() && pCodigo == vEdtCodCondicaoOld;
    const TCondicaoDialogos dialogos = Condicao_Dialogos(this);
    TCondicaoEscolha r = Condicao_Escolher({pArea, pCodigo, pCodigo, vEdtCodCondicaoOld,
                                            shell::vLojaPar_VendaCond01Promocao},
                                           shell::DMMaster->cdsCOND01, Condicao_Abrir, dialogos);
    if (r.Resultado == TCondicaoEscolha::Mantida)
        return true;
    if (r.Resultado == TCondicaoEscolha::NaoEncontrada) {
        Condicao->Text("");
        core::TrazJanelaParaFrente(this);
        core::Msg_InformacaoForm(this, kCondicaoNaoEncontrada, {400, 220});
        CodCondicao->Text("");
        vEdtCodCondicaoOld.clear();
        Campo_Focar(CodCondicao);
        return false;
    }
    if (r.Resultado == TCondicaoEscolha::Desistiu)
        return false;
    vTmpCond01 = r.Cond;
    CodCondicao->Text(r.Cond.fCondicao);
    Condicao->Text(r.Cond.fDescr);
    shell::vDescontoMaxCondicao = r.DescontoMaximo;
    vCond01Percentual = r.Percentual;
    vCond01Pagto = r.Cond.fPagto;
    for (size_t i = 0; i < vCond01Int.size(); ++i)
        vCond01Int[i] = r.Cond.fInt[i + 1];
    vEdtCodCondicaoOld = r.Cond.fCondicao;
    const bool aceito = Condicao_AcrescimoConfirmar(r, TotalBruto->Value(), dialogos);
    vCond01Percentual = r.Percentual;
    if (!aceito) {
        if (!pCodigo.empty())
            Campo_Focar(CodCondicao);
        vEdtCodCondicaoOld.clear();
        return false;
    }
    Cond01Aplicar();
    return true;
}

void TFrmFecharVendaRapido::CampanhasCarregar()
{
    CampanhasMarketing_Preencher(cdsClie01Promo_TipoM, shell::DMMaster ? &shell::DMMaster->Consulta : nullptr,
                                 shell::vDataHoje);
}

// ---- customer lookup and checks

bool TFrmFecharVendaRapido::Cliente_Localizar(TObject* Sender)
{
    m_clienteOcupado = true;
    Btn_CadastroCliente->Enabled(false);
    struct Fim {
        TFrmFecharVendaRapido* f;
        bool ocupado;
        ~Fim()
        {
            f->m_clienteOcupado = ocupado;
            f->Btn_CadastroCliente->Enabled(true);
        }
    } fim{this, false};
    if (Trim(edCodClie->Text()).empty()) {
        edCliente->Text("");
        vedCliente_atual.clear();
        return false;
    }
    edCodClie->Text(RapidoCliente_Texto(edCodClie->Text()));
    if (Clie01_Localizar(Sender, edCodClie->Text()))
        return true;
    Cliente_Limpar(true);
    if (vEdCodClieForceFocus)
        Campo_Focar(edCodClie);
    return false;
}

bool TFrmFecharVendaRapido::Clie01_Localizar(TObject* Sender, const std::string& pDigitado)
{
    if (!shell::DMMaster)
        return false;
    const TFecharVendaRapidoClienteResposta r =
        RapidoCliente_Localizar(shell::DMMaster->IBCTransaction_Venda, pDigitado, RapidoCliente_RegrasDaEstacao(), [] {
            return cadastros::DMMasterClie01 ? cadastros::DMMasterClie01->genClie01_Inc() : std::string();
        });
    switch (r.Resultado) {
    case TFecharVendaRapidoClienteResposta::Aceito:
        if (r.PrimeiraCompra)
            cbPrimeiraCompra->Checked(true);
        edCodClie->Text(r.Cliente.CodClie);
        return Cliente_ConferirEndereco(r.Cliente);
    case TFecharVendaRapidoClienteResposta::Bloqueado:
        core::TrazJanelaParaFrente(this);
        Avisar(this, r.Aviso);
        Cliente_Limpar(true);
        edCodClie->Text("");
        Campo_Focar(edCodClie);
        return false;
    case TFecharVendaRapidoClienteResposta::NaoEncontrado:
        core::TrazJanelaParaFrente(this);
        if (r.AbrirCadastro) {
            edCliente->Text("");
            vedCliente_atual.clear();
        }
        Avisar(this, r.Aviso);
        Cliente_Limpar(r.LimparCodigo);
        if (!r.AbrirCadastro) {
            Campo_Focar(edCodClie);
            return false;
        }
        return Cliente_Cadastrar(this, r.MensagemCadastro) && Clie01_Localizar(Sender, edCodClie->Text());
    case TFecharVendaRapidoClienteResposta::CadastroFalhou:
        core::TrazJanelaParaFrente(this);
        Avisar(this, r.Aviso);
        return false;
    case TFecharVendaRapidoClienteResposta::Vazio:
        break;
    }
    return false;
}

bool TFrmFecharVendaRapido::Cliente_ConferirEndereco(const TFecharVendaCliente& pCliente)
{
    if (!Cliente_Carregar(pCliente))
        return false;
    vedCliente_atual = edCliente->Text();
    if (UpperCase(pCliente.Nome) == "CONSUMIDOR FINAL")
        return true;
    const bool ok = core::CepValido(edCodClie, pCliente.Cep, false, true) &&
                    core::BairroValido(edCodClie, pCliente.Bairro, false, true) &&
                    core::LogradouroValido(edCodClie, pCliente.Endereco, false, true);
    if (!ok)
        Campo_Focar(edCodClie);
    return ok;
}

bool TFrmFecharVendaRapido::Cliente_Carregar(const TFecharVendaCliente& pCliente)
{
    vCrediarioPodeVender = false;
    Cliente_Limpar(false);
    vTmpClie01 = pCliente;
    vVlConcedidoDisponivel_ValorAuto = 0;
    vCrediarioPodeVender = Cliente_CadastroCompleto(vCrediariolistCampoBranco);
    vTmpCartFidel = pCliente.CartFidel;
    vTmpLimCred = pCliente.Limite;
    vTmpVlConcedido = pCliente.VlConcedido;
    edtClie01VlConcedido->Value(pCliente.VlConcedido);
    edCliente->Text(pCliente.Nome);
    const TFecharVendaClienteRotulos r = Cliente_Rotulos(pCliente);
    lblClie01Nasc->Caption(r.Nasc);
    lblClie01CnpjCpf->Caption(r.CnpjCpf);
    Lbl_IE->Caption(r.IE);
    lblClie01Telefone->Caption(r.Telefone);
    lblClie01Endereco->Caption(r.Endereco);
    lblClie01Email->Caption(r.Email);
    lblClie01_Funcionario->Caption(r.Funcionario);
    if (!pCliente.Condicao.empty()) {
        vEdtCodCondicaoOld = CodCondicao->Text();
        CodCondicao->Text(pCliente.Condicao);
        CodCondicaoExit(this);
    }
    return true;
}

bool TFrmFecharVendaRapido::Cliente_CadastroCompleto(std::string& pCamposEmBranco)
{
    return Clie01PreenchidoCrediario(vTmpClie01, pCamposEmBranco);
}

bool TFrmFecharVendaRapido::Crediario_PodeVender(TForm* pForm, int TP_DOC)
{
    TFecharVendaAviso a;
    if (RapidoCrediario_PodeVender(vCrediarioPodeVender, vCrediariolistCampoBranco, TP_DOC, a))
        return true;
    Avisar(pForm ? pForm : this, a);
    return false;
}

bool TFrmFecharVendaRapido::Cliente_Cadastrar(TObject* Sender, const std::string& pMensagem)
{
    const std::string texto = Trim(edCodClie->Text());
    if (texto.empty())
        Cliente_Limpar(false);
    else if (core::TextoTamanho(texto) < 6)
        edCodClie->Text(core::ZerosEsquerda(texto, 6));
    if (Sender == Btn_CadastroCliente && edCodClie->Focused() && !texto.empty() && !Cliente_Localizar(Sender))
        return false;
    const TFecharVendaRapidoCadastroArgumento a = RapidoCliente_CadastroArgumento(edCodClie->Text());
    if (!a.Abrir) {
        Avisar(this, a.Aviso);
        return false;
    }
    if (a.ConferirCnpj && !core::CnpjValido(this, a.Argumento, true))
        return false;
    using cadastros::FrmVenda_CadCliente_Resumido;
    core::Form_CriarSeNil(FrmVenda_CadCliente_Resumido, 3);
    if (!FrmVenda_CadCliente_Resumido)
        return false;
    const bool ocupado = m_clienteOcupado;
    m_clienteOcupado = true;
    Btn_CadastroCliente->Enabled(false);
    struct Fim {
        TFrmFecharVendaRapido* f;
        bool ocupado;
        ~Fim()
        {
            if (FrmVenda_CadCliente_Resumido) {
                FrmVenda_CadCliente_Resumido->Release();
                FrmVenda_CadCliente_Resumido = nullptr;
            }
            f->m_clienteOcupado = ocupado;
            f->Btn_CadastroCliente->Enabled(true);
        }
    } fim{this, ocupado};
    cadastros::TFrmVenda_CadCliente_Resumido& d = *FrmVenda_CadCliente_Resumido;
    d.setMsgInf(pMensagem);
    d.setWebConsCpfHab(false);
    bool confirmado = false;
    try {
        confirmado = d.ConsultaCliente(this, a.Campo, a.Argumento, false);
    } catch (const EAbort&) {
        confirmado = false;
    }
    if (!confirmado)
        return false;
    if (vEdtCodClieOld != d.getCodclie())
        cbPrimeiraCompra->Checked(d.getNovoCliente());
    Cliente_Limpar(false);
    Cliente_Aplicar(d.getCodclie(), d.getNome());
    if (!edCodClie->Focused()) {
        m_clienteOcupado = ocupado;
        Btn_CadastroCliente->Enabled(true);
        if (vEdCodClieForceFocus)
            edCodClieExit(Sender);
    }
    return true;
}

void TFrmFecharVendaRapido::Cliente_Aplicar(const std::string& pCodigo, const std::string& pNome)
{
    edCodClie->Text(pCodigo);
    edCliente->Text(pNome);
    vEdtCodClieOld = edCodClie->Text();
}

void TFrmFecharVendaRapido::Cliente_Limpar(bool pLimparCodigo)
{
    if (pLimparCodigo) {
        edCodClie->Text("");
        edCliente->Text("");
        vTmpClie01 = {};
    }
    for (TLabel* l : {lblClie01Nasc, lblClie01CnpjCpf, lblClie01Telefone, lblClie01Endereco, lblClie01Email, Lbl_IE,
                      lblClie01_Funcionario})
        l->Caption("");
    vTmpClie01.Parente2.clear();
    vVlConcedidoDisponivel_ValorAuto = 0;
    for (std::string* v : {&vTmpClie01.Nasc, &vTmpClie01.Cpf, &vTmpClie01.Cnpj, &vTmpClie01.Fone, &vTmpClie01.Cep,
                           &vTmpClie01.Endereco, &vTmpClie01.Bairro, &vTmpClie01.Cidade, &vTmpClie01.UF})
        v->clear();
}

void TFrmFecharVendaRapido::Cliente_Habilitar(bool pHabilitar)
{
    core::EstadoCampo(edCodClie, pHabilitar, 0);
    ClienteBotoes_Habilitar(pHabilitar);
}

void TFrmFecharVendaRapido::ClienteBotoes_Habilitar(bool pHabilitar)
{
    for (TControl* c : std::initializer_list<TControl*>{btnPesquisar, Btn_CadastroCliente, btnTefObtemCpf,
                                                        TbFidelidade, btnGiverConsultaSaldo})
        c->Enabled(pHabilitar);
}

bool TFrmFecharVendaRapido::Campo_Focar(TWinControl* pControle)
{
    if (!pControle || !Visible() || !Enabled() || !pnlPedi01->Enabled())
        return false;
    const std::vector<TWinControl*> cadeia{CodVendedor, edCodClie, CodCondicao, edDesconto};
    auto i = std::find(cadeia.begin(), cadeia.end(), pControle);
    for (TWinControl* c = pControle;;) {
        if (c->Visible() && c->Enabled()) {
            try {
                return core::FocaObjeto(c, true);
            } catch (const std::exception&) {
                return true;
            }
        }
        if (i == cadeia.end() || ++i == cadeia.end())
            return false;
        c = *i;
    }
}

// ---- the customer's credits

bool TFrmFecharVendaRapido::VlConcedido_Oferecer(TObject* Sender)
{
    VlConcedido_Limpar(vEdtCodClieOld != edCodClie->Text());
    std::string permuta;
    const auto entrada = [this, &permuta] {
        TFecharVendaVlConcedidoEntrada e;
        e.Franqueado = vTmpClie01.Parente2 == "S";
        e.Bruto = TotalBruto->Value();
        e.TemPermuta = cdsTipoDoc.Locate("Tp_Doc", TValor(11));
        e.MarketingDesconto = edMarketingDesconto->Value();
        if (auto* l = dynamic_cast<TLabel*>(pnlPedi01->FindComponent("lblMarketingDesconto")))
            e.MarketingCaption = l->Caption();
        e.MarketingAspas = '\'';
        permuta = e.TemPermuta ? cdsTipoDoc.FieldByName("Codigo").AsString() : std::string();
        return e;
    };
    core::TPerguntasCaixas perguntas(this);
    const TFecharVendaRapidoVlConcedido r =
        shell::DMMaster ? RapidoVlConcedido_Oferecer(shell::DMMaster->Consulta,
                                                     {edCodClie->Text(), edVlConcedidoDisponivel_ValorMax->Value(),
                                                      edVlConcedidoDisponivel_Valor->Value(), TotalLiquido->Value()},
                                                     entrada, perguntas)
                        : TFecharVendaRapidoVlConcedido{};
    if (r.Lido) {
        edVlConcedidoDisponivel_ValorMax->Value(r.Maximo);
        vVlConcedidoDisponivel_ValorAuto = 0;
        edVlConcedidoDisponivel_Valor->Value(r.Aplicado);
        if (r.Resposta.LimparCliente) {
            edCodClie->Text("");
            Campo_Focar(edCodClie);
            return false;
        }
        if (r.Resposta.UsarPermuta) {
            TipoDoc_Selecionar(permuta);
            vVlConcedidoDisponivel_ValorAuto = r.Resposta.ValorAuto.ToDouble();
            edDesconto->Value(r.Resposta.Desconto);
            Cliente_Habilitar(false);
            vCodCondicaoHab = false;
            CamposDaVenda_Habilitar();
        }
        if (!r.Mudou || r.Decidido) {
            TotaisCalcular();
            VlConcedido_OcultarPaineis();
        }
    }
    if (DoBotaoDoCliente(Sender))
        Campo_Focar(CodCondicao);
    return true;
}

void TFrmFecharVendaRapido::VlConcedido_Limpar(bool pComMaximo)
{
    if (pComMaximo)
        edVlConcedidoDisponivel_ValorMax->Value({});
    edVlConcedidoDisponivel_Valor->Value({});
    VlConcedido_OcultarPaineis();
    TotaisCalcular();
}

void TFrmFecharVendaRapido::VlConcedido_Ajustar()
{
    edVlConcedidoDisponivel_Valor->Value(fechamento::VlConcedido_Ajustar(
        edVlConcedidoDisponivel_Valor->Value(), TotalLiquido->Value(), edVlConcedidoDisponivel_ValorMax->Value()));
}

void TFrmFecharVendaRapido::VlConcedido_OcultarPaineis()
{
    // The granted credit is spent through the "Permuta" document, never applied here.
    edVlConcedidoDisponivel_ValorMax->Visible(false);
    edVlConcedidoDisponivel_Valor->Visible(false);
    if (auto* l = dynamic_cast<TControl*>(pnlPedi01->FindComponent("lblVlConcedidoDisponivel")))
        l->Visible(false);
}

bool TFrmFecharVendaRapido::CreditoTroca_Oferecer(TObject* Sender)
{
    CreditoTroca_Limpar(vEdtCodClieOld != edCodClie->Text());
    TCurrencyEdit* aplicado =
        shell::vLojaPar_FrmDevolucaoDeCliente ? edTroca_CreditoDisponivelNF_Valor : edTroca_CreditoDisponivel_Valor;
    core::TPerguntasCaixas perguntas(this);
    const TFecharVendaRapidoTrocaResultado r =
        shell::DMMaster ? RapidoCreditoTroca_Oferecer(shell::DMMaster->Consulta,
                                                      {edCodClie->Text(), edTroca_CreditoDisponivel_ValorMax->Value(),
                                                       aplicado->Value(), TotalLiquido->Value()},
                                                      perguntas)
                        : TFecharVendaRapidoTrocaResultado{};
    if (r.Lido) {
        edTroca_CreditoDisponivel_ValorMax->Value(r.Maximo);
        aplicado->Value(r.Aplicado);
        if (!r.Aceito) {
            CreditoTroca_Limpar(true);
            // Refused with the credit held as a payment: not offered again until the field is reset.
            if (shell::vLojaPar_FrmDevolucaoDeCliente)
                Troca_CreditoDisponivelPesq = false;
            return false;
        }
        TotaisCalcular();
        CreditoTroca_MostrarPaineis();
    }
    if (DoBotaoDoCliente(Sender))
        Campo_Focar(CodCondicao);
    return true;
}

void TFrmFecharVendaRapido::CreditoTroca_Limpar(bool pComMaximo)
{
    if (pComMaximo)
        edTroca_CreditoDisponivel_ValorMax->Value({});
    edTroca_CreditoDisponivel_Valor->Value({});
    edTroca_CreditoDisponivelNF_Valor->Value({});
    CreditoTroca_MostrarPaineis();
    Troca_CreditoDisponivelPesq = true;
    TotaisCalcular();
}

void TFrmFecharVendaRapido::CreditoTroca_Ajustar()
{
    TCurrencyEdit* aplicado =
        shell::vLojaPar_FrmDevolucaoDeCliente ? edTroca_CreditoDisponivelNF_Valor : edTroca_CreditoDisponivel_Valor;
    aplicado->Value(fechamento::CreditoTroca_Ajustar(aplicado->Value(), TotalLiquido->Value(),
                                                     edTroca_CreditoDisponivel_ValorMax->Value()));
}

void TFrmFecharVendaRapido::CreditoTroca_MostrarPaineis()
{
    const bool maximo = edTroca_CreditoDisponivel_ValorMax->Value() != Currency();
    edTroca_CreditoDisponivel_ValorMax->Visible(maximo);
    if (auto* l = dynamic_cast<TControl*>(Notebook1->Page(0)->FindComponent("lblTroca_CreditoDisponivelMax")))
        l->Visible(maximo);
    edTroca_CreditoDisponivel_Valor->Visible(maximo && !shell::vLojaPar_FrmDevolucaoDeCliente);
    edTroca_CreditoDisponivelNF_Valor->Visible(maximo && shell::vLojaPar_FrmDevolucaoDeCliente);
    if (auto* l = dynamic_cast<TControl*>(pnlPedi01->FindComponent("lblTroca_CreditoDisponivel")))
        l->Visible(maximo);
}

} // namespace fechamento
