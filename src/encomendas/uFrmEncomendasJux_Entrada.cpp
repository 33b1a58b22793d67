// uFrmEncomendasJux_Entrada.cpp - the orders screen's item entry: the product field's keys, the product search, the
// checks of an entry and the steps that add the item; the form's side of uEncomendasJuxEntrada.
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "encomendas/uEncomendasJuxEntrada.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "farmacia/uFrmQtda01Lote.h"
#include "fiscal/GanchosFiscal.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendasAmbiente.h"
#include "vendas/uFrmVendas_Balanca.h"
#include "vendas/uFrmVendas_F5Pedido.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include <cmath>
#include <memory>

namespace encomendas {

namespace {

// Turns what is typed or scanned in the product field into a row of Cupom. Enter leads through
// ProdutoEntrar, PesquisarProduto and AdicionarItem, and each step may end the entry early; F5 and
// F6 set a mode first and then take the same path. The steps share the form's fields rather than
// passing values on: Quantidade, the vProd01_ fields, the price fields and the mode flags.
// ProdutoCamposDefinir therefore has to run before AdicionarItem, which reads those fields and
// also changes some of them.
Currency Modulo(Currency q) { return q < Currency() ? -q : q; }

// Asks for the right pDireito in the password form. On success pUsuario receives the user held by
// that form, or an empty text when the form's global pointer is null; on refusal pUsuario is left
// as it was.
bool Autorizar(TForm* pForm, const char* pDireito, const std::string& pTexto, std::string& pUsuario)
{
    using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
    if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(pForm, pDireito, pTexto, true))
        return false;
    pUsuario = shell::frmCadastroDeSenhaDeNivelPersonalizado ? shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario
                                                             : std::string();
    return true;
}

bool EmpresaVuke()
{
    // rfind with position 0 can match only at the start of the text, so this tests a prefix: a
    // name that has the word further on does not count. While the parameter table is closed the
    // answer is false.
    return shell::DMMaster && shell::DMMaster->cdsParam01.Active() &&
           shell::DMMaster->cdsParam01.FieldByName("EMPRESA").AsString().rfind("VUKE", 0) == 0;
}

} // namespace

// Setting Key to 0 swallows the character so that the edit never inserts it. Characters other than
// '*' and Enter are left for the edit, except in the counter-panel case below.
void TfrmEncomendasJux::edProdutoKeyPress(TObject*, Char& Key)
{
    if (pForm_TipoTela == shell::TipoTela_Encomenda && pnlBalcao->Visible()) {
        Key = 0;
        return;
    }
    // The text before the '*' is read as a quantity. Once accepted it waits in Quantidade for the
    // next product, and the field is emptied to receive that product.
    if (Key == u'*') {
        Key = 0;
        try {
            const TEncomendaQuantidadeLida r =
                EncomendaQuantidade_Ler(edProduto->Text(), Quantidade, shell::vCfg_QTD_FRACIONADA);
            // A refused quantity goes back to 1, but the text stays in the field so that it can be
            // corrected.
            if (!r.Aceita) {
                core::Msg_ErroForm(this, r.Mensagem, {500, 220});
                QuantidadeDefinir(false, Currency(1));
                ProdutoFocar();
                return;
            }
            QuantidadeDefinir(true, r.Quantidade);
        } catch (const EAbort&) {
            // EAbort is a silent stop, so it must pass on before the general handler below would
            // show it as an invalid quantity.
            throw;
        } catch (const std::exception&) {
            core::Msg_ErroForm(this, "A quantidade informada não é válida !", {500, 220});
        }
        ProdutoFocar();
        return;
    }
    if (Key != u'\r')
        return;
    Key = 0;
    if (Trim(edProduto->Text()).empty()) {
        BtnConsultaClick(edProduto);
        // The product chosen goes in without a second Enter.
        if (Trim(edProduto->Text()).empty())
            return;
    }
    ProdutoEntrar();
}

// Runs one entry from the field's text to PesquisarProduto. The text is replaced by the product's
// code once the lookup succeeds, so the original reading is saved first.
void TfrmEncomendasJux::ProdutoEntrar()
{
    // The destructor gives the field back on each way out, exceptions included. It enables before
    // focusing because a disabled control cannot take the focus.
    struct Focar {
        TfrmEncomendasJux& f;
        ~Focar()
        {
            f.edProduto->Enabled(true);
            f.ProdutoFocar();
        }
    } focar{*this};
    edProduto->Enabled(false);
    // Here the place is asked for with each item. When the sale is split by places, the user picks
    // it with F2 instead and this dialog is skipped.
    if (shell::vLojaMod_FrmRestaurante && !shell::vPar_Venda_SepararEmAmbientes) {
        std::string observacao;
        bool ok = false;
        vendas::FrmVendasAmbiente_Abrir(this, cdsAmbiente, vAmbienteSelecionado, observacao, ok);
        if (!ok)
            return;
        TituloAtualizar(observacao);
    }
    cadastros::TProdConsCodBarra consulta;
    const std::string lido = Trim(edProduto->Text());
    std::string texto = lido;
    // The lookup tells the user itself why a text names no product; it rewrites a scale label into its code.
    if (!consulta.Consulta(this, texto))
        return;
    m_codBalanca = consulta.CodBalanca();
    // The text as it was read is kept because the lookup rewrites its own copy; ValorPrecoDoPeso
    // later needs the full scale label.
    m_codBarra = lido;
    edProduto->Text(consulta.Codigo());
    // An entry in F5 mode needs a manager, a user with the returns module, or an authorization
    // given on the spot. A refusal ends it before the product is searched.
    if (pF5Press && shell::vUsrGerente != "S" && !shell::Acesso_Modulo("frmDevolucaoDeProdutos")) {
        std::string usuario;
        if (!Autorizar(this, "cbGerente", "Apenas o gerente tem autorização!", usuario))
            return;
    }
    // pTipo 1 makes the entry a return, whose quantity AdicionarItem turns negative; 0 is a sale.
    PesquisarProduto(this, consulta, pF5Press ? 1 : 0);
}

TEncomendaProdutoBusca TfrmEncomendasJux::ProdutoBusca() const
{
    TEncomendaProdutoBusca b;
    b.Loja = shell::vCfg_LojaNum;
    b.LojaCodigo = shell::vCfg_LOJA;
    b.Dia = shell::vDataHoje;
    b.IdTab = vPedi01IdTab;
    b.LocacaoReserva = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    b.PeriodoIni = vAbertoDta_Proc;
    b.PeriodoFim = vAbertoDta_Producao;
    b.PedidoAberto = vAbertoPedido;
    return b;
}

// Loads the current product into the form. AdicionarItem and ItemLinhaExistenteSomar later alter
// some of these fields, such as the code, the promotion and the lot control, so they have to be
// loaded afresh for each entry.
void TfrmEncomendasJux::ProdutoCamposDefinir(const TEncomendaProduto& p)
{
    vProd01_Codigo = p.Codigo;
    vProd01_Descr = p.Descr;
    vProd01_Refe = p.Refe;
    vProd01_Un = p.Un;
    vProd01_Estoque = p.Estoque;
    vProd01_ControlarLote = p.ControlarLote;
    vProd01_Artigo1 = p.Artigo;
    vProd01_Dtec1_1 = p.Dtec1;
    vProd01_DB1.clear();
    lcEstoqueLocacaoLoja = p.EstoqueLocacaoLoja;
    lcVENDA = p.Venda;
    vTabPreco = p.TabPreco;
    vProd01_PromoId = p.PromoId;
    vProd01_Promocao = p.Promocao;
    ldtINIPROM = p.IniProm;
    ldtFIMPROM = p.FimProm;
    lcCUSTO = p.Custo;
    lcDescProdMax = p.DescProdMax;
    vProd01_QtdaEmb = p.QtdaEmb;
    vProd01_MdMedio = p.MdMedio;
    vProd01_RegistroMS = p.RegistroMS;
    vProd01_FarmRec = p.FarmRec;
    vProd01_FarmUso = p.FarmUso;
}

// Returns true once AdicionarItem has been called, even if that method stopped without a new row.
// For an expanded kit the result instead tells whether Cupom grew.
bool TfrmEncomendasJux::PesquisarProduto(TForm* pChamadoPeloForm, cadastros::TProdConsCodBarra& pProd, int pTipo)
{
    // F5 and F6 hold for one product: the mode returns to normal when this method ends, whatever
    // the result. As this happens in the destructor, the flags are still set while AdicionarItem
    // runs.
    struct Modos {
        TfrmEncomendasJux& f;
        ~Modos() { f.ModoDefinir(TEncomendasJuxModo::Normal); }
    } modos{*this};
    if (!shell::DMMaster)
        return false;
    const std::string chave = pProd.Codigo();
    // The first five characters are the product and the next three its number: "12345678" gives
    // "12345" and "678". A key of five characters or fewer has an empty number.
    const std::string codProd = chave.substr(0, 5), numero = chave.size() > 5 ? chave.substr(5, 3) : std::string();
    TEncomendaProdutoLinha linha;
    TIBCQuery q(shell::DMMaster->IBServer);
    const vendas::TVendasProdutoResultado r =
        EncomendaProduto_Pesquisar(q, ProdutoBusca(), chave, m_codBarra, linha);
    if (r == vendas::prFalhou)
        return false;
    if (r == vendas::prNaoAchou) {
        core::Msg_InformacaoForm(pChamadoPeloForm, EncomendaProduto_MensagemNaoDisponivel(codProd, numero),
                                 {500, 220});
        edProduto->Clear();
        return false;
    }
    const std::string codigo = linha.CodProd + linha.Numero;
    // The row found may carry another code than the one searched. Only the first eight characters
    // of the key are compared, as it may be longer than product plus number.
    if (codigo != chave.substr(0, 8))
        edProduto->Text(codigo);
    TEncomendaProduto produto;
    const TEncomendaProdutoRecusa recusa = EncomendaProduto_Campos(linha, codigo, shell::vDataHoje, produto);
    if (recusa != TEncomendaProdutoRecusa::Nenhuma) {
        core::Msg_InformacaoForm(pChamadoPeloForm, EncomendaProdutoRecusa_Mensagem(recusa), {500, 220});
        // Only this refusal empties the field; after the others the code stays there for the user
        // to see.
        if (recusa == TEncomendaProdutoRecusa::SoECommerce)
            edProduto->Clear();
        return false;
    }
    // The unit test, the kit and AdicionarItem below all read the fields set here.
    ProdutoCamposDefinir(produto);
    const std::string cod = codigo.substr(0, 5), num = codigo.substr(5, 3);
    // Unit "G" is a kit. When KitExpandir returns false and the kit was not abandoned, the code
    // goes on and enters the product as an ordinary item.
    if (vProd01_Un == "G") {
        const int antes = Cupom.Count();
        if (KitExpandir(pChamadoPeloForm, cod, num, vProd01_Un, pProd, pTipo))
            return Cupom.Count() > antes;
        if (KitAbandonado())
            return false;
    }
    if (Trim(vProd01_Descr).empty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm, "Produto não cadastrado !", {500, 220});
        return false;
    }
    // The sign is dropped here because pTipo, not the quantity, decides whether the row is a sale
    // or a return.
    Quantidade = Modulo(Quantidade);
    if (!vendas::FrmVendasBalanca_Abrir(this, cod, Quantidade))
        return false;
    AdicionarItem(pProd, pTipo, shell::vCfg_LOJA, num, cod);
    return true;
}

// Works out price, lot, permissions and stock, then hands a filled entry to
// CupomFiscal_AddListView. The price is built in layers where a later one replaces an earlier one:
// base, promotion, wholesale, price of the returned order, then zero for a gift or the table
// price, and last the price the user confirms. Changing the order of these steps changes what is
// charged.
void TfrmEncomendasJux::AdicionarItem(cadastros::TProdConsCodBarra&, int pTipo, const std::string&,
                                      const std::string& pNumero, const std::string& pCodProd)
{
    const bool reserva = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    if (pTipo == 0 && (shell::Empresa_Perfil("WZK") || EmpresaVuke()) && !VerificaQuantidade())
        return;
    if (reserva) {
        // The quantity already in Cupom under this code goes into the test along with the new one,
        // which is negative for a return: returning 2 passes -2.
        const Currency nova = pTipo == 0 ? Modulo(Quantidade) : -Modulo(Quantidade);
        if (!EncomendaLocacao_Atende(lcEstoqueLocacaoLoja, EncomendaLista_QtDaChave(Cupom, vProd01_Codigo), nova)) {
            core::Msg_ErroForm(this, kEncomendaLocacaoInsuficiente, {500, 220});
            return;
        }
    }
    Quantidade = Modulo(Quantidade);
    vendas::TCupomEntrada e;
    e.DescontoTipo = cadastros::tdSemDesc;
    lcVENDA = core::TruncaCurr(lcVENDA, 2);
    Currency preco = Prod01_PrecoBase();
    const double hoje = std::floor(shell::vDataHoje);
    // floor drops the time of day, so a promotion lasts through its whole final day: with an end
    // of 45000 and a clock at 45000.75, 45000 > 45000 is false and the limit is 0. Outside the
    // period the product's own discount limit applies.
    const double descMax = hoje < std::floor(ldtINIPROM) || hoje > std::floor(ldtFIMPROM) ? lcDescProdMax : 0;
    // Called for its effect on Quantidade, which it may take from the label. The price is passed
    // by value and the result is not used, so preco stays the same. It has to come before the
    // wholesale price, which depends on the quantity.
    if (m_codBalanca)
        ValorPrecoDoPeso(m_codBarra, preco);
    const Currency promocao = Prod01_PrecoPromocao();
    preco = PrecoPromocaoAplicar(e.DescontoTipo, promocao, preco);
    if (pTipo == 0)
        preco = Prod01_PrecoAtacado(e.DescontoTipo, preco, Quantidade);

    // The lot comes before the returned order is chosen, because that window receives it. False
    // means the lot window was not confirmed, and the entry stops.
    if (!Qtda01LotePesquisa(pCodProd, pNumero, e.UsoProlongado, e.DPrescrMed, e.NNotifMed, e.Cid, e.Prescritor,
                            e.IdLote, vProd01_ControlarLote))
        return;
    // The lot was asked for but there was none to pick. With "N", CupomFiscal_AddListView does not
    // ask a second time.
    if (vProd01_ControlarLote == "S" && e.IdLote.empty())
        vProd01_ControlarLote = "N";

    // A return takes the price given back by the order window, in place of today's.
    if (pTipo == 1 && shell::vPar_Venda_F5Pedido) {
        std::string pedido;
        double precoVendido = 0;
        if (!vendas::FrmVendasF5Pedido_Abrir(this, Cupom, vAbertoPedido, pCodProd, pNumero, e.IdLote,
                                             Quantidade.ToDouble(), pedido, precoVendido))
            return;
        preco = Currency::DeDouble(precoVendido);
        e.PedidoTroca = pedido;
    }
    // The suffix keeps weighed items apart from other rows of the same product, since rows are
    // matched by the whole code: "12345678p" is not "12345678". The first eight characters still
    // name the product.
    if (m_codBalanca)
        vProd01_Codigo += "p";
    std::string chave = vProd01_Codigo;
    // True means the entry is finished: an existing row took the quantity, or the user was told
    // why it could not.
    if (ItemLinhaExistenteSomar(pTipo, preco, e.DescontoTipo))
        return;

    if (pF6Press) {
        std::string usuario;
        if (!shell::Acesso_Modulo("frmVendasBrinde") &&
            !Autorizar(this, "frmVendasBrinde",
                       "Usuário não tem autorização para dar brinde,\r\nNecessário autorização\r\n(Lançar \"brinde\" "
                       "na frente de caixa)!",
                       usuario)) {
            QuantidadeDefinir(true, Currency(1));
            return;
        }
        preco = Currency();
    } else {
        // A non-zero table price replaces the price worked out so far; the user may still change
        // it below.
        if (vTabPreco != Currency())
            preco = vTabPreco;
        if ((pTipo == 0 && shell::vCfg_CONFIRMA_PRECO) || (pTipo == 1 && shell::vCfg_CONFIRMA_PRECO_TROCA)) {
            // A price changed by hand takes the item out of its promotion. With PromoId 0 the
            // quantity promotion is not applied when the row is added.
            const Currency antes = preco;
            ConfirmaPreco(preco);
            if (preco != antes)
                vProd01_PromoId = 0;
        }
    }
    // The stock has to be recorded before the check, because Prod01_EstoqueUsr only writes the
    // authorizing user into an entry that exists.
    Prod01_EstoqueAdd(chave, "", vProd01_Estoque);
    // Returns skip the stock check. A sale is checked together with the quantity the list already
    // holds of this product.
    if (pTipo == 1) {
        Quantidade = -Quantidade;
    } else if (shell::vCfg_CONSISTIR_ESTOQUE &&
               !EncomendaEstoque_Atende(vProd01_Estoque, Currency::DeDouble(ProcuraGridQtProdPedido(pCodProd, pNumero)),
                                        Quantidade)) {
        std::string usuario;
        if (!Autorizar(this, "frmVendasConsisteEstoque", kEncomendaEstoqueInsuficiente, usuario)) {
            QuantidadeDefinir(true, Currency(1));
            return;
        }
        Prod01_EstoqueUsr(chave, usuario);
    }
    // Marks a gift row, so that its code differs from the paid row of the same product: "12345678"
    // becomes "12345678b".
    if (pF6Press)
        chave += "b";

    e.Codigo = chave;
    e.Descr = vProd01_Descr;
    e.Refe = vProd01_Refe;
    e.Un = vProd01_Un;
    e.Qtdade = Quantidade;
    e.Preco = preco;
    e.Venda = lcVENDA;
    e.Promocao = promocao;
    e.PromoId = vProd01_PromoId;
    e.Custo = lcCUSTO;
    e.DescProdMax = descMax;
    e.ControlarLote = vProd01_ControlarLote;
    e.QtEmb = vProd01_QtdaEmb;
    e.VendaAtacado = vProd01_MdMedio;
    e.Artigo = vProd01_Artigo1;
    e.DB = vProd01_DB1;
    e.ProdPai = vProd01_Dtec1_1;
    CupomFiscal_AddListView(e, false);
    QuantidadeDefinir(true, Currency(1));
    BotoesAtualizar();
}

// Returns true whenever the entry may go on, which includes a product without lot control, a lot
// already known and a product with no lots. Only a lot window that is not confirmed gives false.
// Callers must look at pIdLote to learn whether a lot was chosen.
bool TfrmEncomendasJux::Qtda01LotePesquisa(const std::string& pCodProd, const std::string& pNumero,
                                           std::string& pUsoProlongado, std::string& pDPrescrMed,
                                           std::string& pNNotifMed, std::string& pCid, std::string& pPrescritor,
                                           std::string& pIdLote, const std::string& pControlarLote)
{
    if (!pIdLote.empty() || pControlarLote != "S")
        return true;
    // Held until the end of the method, since the controls and the lot table are read after the
    // window has closed.
    const std::unique_ptr<farmacia::TfrmQtda01Lote> lote(NovoForm<farmacia::TfrmQtda01Lote>(nullptr));
    lote->setPrescritor_Conselho("CRM", "");
    lote->setProd01_RegistroMS(vProd01_RegistroMS);
    lote->setProd01_UnFarm(vProd01_Un == "6" ? "1" : "2");
    lote->setProd01_FarmRec(TValor(vProd01_FarmRec));
    lote->setProd01_FarmUso(TValor(vProd01_FarmUso));
    if (!lote->Abrir(this, farmacia::TpVenda, pCodProd, pNumero, shell::vCfg_LOJA, "", 0))
        return false;
    if (lote->cdsQtda01Lote.IsEmpty())
        return true;
    pIdLote = lote->cdsQtda01Lote.FieldByName("Id").AsString();
    pPrescritor = Trim(lote->edtPrescritor_IdPrescritor->Text());
    pCid = Trim(lote->edtPaciente_Cid->Text());
    pNNotifMed = Trim(lote->edtSngpc_NNotifMed->Text());
    // The prescription date counts only together with a notification number; without one the text
    // is empty, whatever the date control shows.
    pDPrescrMed = pNNotifMed.empty() ? "" : core::Data_Texto(lote->edtSngpc_DPrescrMed->Date());
    pUsoProlongado = lote->Chave(lote->edtSngpc_usoProlongado);
    return true;
}

// Works on a copy of the quantity, so a label that cannot be read leaves Quantidade untouched.
Currency TfrmEncomendasJux::ValorPrecoDoPeso(const std::string& pCodBarra, Currency pPrecoUnitario)
{
    Currency quantidade = Quantidade;
    const TEncomendaBalanca b =
        EncomendaBalanca_Ler(pCodBarra, vendas::Vendas_EtiquetaBalanca(), pPrecoUnitario, quantidade);
    if (b.Lida)
        Quantidade = quantidade;
    return b.Valor;
}

// Searches by product plus number, without suffixes, whereas CupomFiscal_VerQtdades passes on the
// key exactly as given.
double TfrmEncomendasJux::ProcuraGridQtProdPedido(const std::string& pCodProd, const std::string& pNumero) const
{
    return Cupom.QuantidadeDoItem(pCodProd + pNumero).ToDouble();
}

double TfrmEncomendasJux::CupomFiscal_VerQtdades(const std::string& pCodigo) const
{
    return EncomendaLista_QtDaChave(Cupom, pCodigo).ToDouble();
}

// Records who allowed a sale beyond the stock. Without a prior Prod01_EstoqueAdd for the product
// the name is dropped.
void TfrmEncomendasJux::Prod01_EstoqueUsr(const std::string& pCodigo, const std::string& pUsuario)
{
    const auto it = m_estoques.find(Prod01_EstoqueCodigo(pCodigo));
    if (it != m_estoques.end())
        it->second.second = pUsuario;
}

// Starts the list afresh; what is added afterwards is told to the user in one message by
// vT5IgualT1_List_Msg.
void TfrmEncomendasJux::vT5IgualT1_List_Ini() { Cupom.T5IgualT1.clear(); }

void TfrmEncomendasJux::vT5IgualT1_List_Add(const std::string& pCodigo, const std::string& pDescr)
{
    Cupom.T5IgualT1.push_back({pCodigo, pDescr});
}

// Tries to put the quantity on a row with the same code. False sends the caller on to add a row of
// its own, as happens when neither setting below is on or no row matches.
bool TfrmEncomendasJux::ItemLinhaExistenteSomar(int pTipo, Currency pPreco,
                                                cadastros::TMovi01_DescontoTipo& pDescontoTipo)
{
    const bool homologacao = fiscal::Fiscal_HomologacaoTEF();
    const bool atacado = shell::vLojaMod_Prod01UsarPrecoAtacado;
    if (!homologacao && !atacado)
        return false;
    const Currency quantidade = pTipo == 1 ? -Modulo(Quantidade) : Modulo(Quantidade);
    for (int i = 0; i < Cupom.Count(); ++i) {
        const vendas::TCupomLinha& l = std::as_const(Cupom).Linha(i);
        // Rows with a converted quantity take no further sales, but a return may still reduce
        // them.
        if (l.Codigo != vProd01_Codigo || (pTipo == 0 && l.ConvQt != 0))
            continue;
        if (pTipo == 1) {
            // A return uses the pack quantity and wholesale price of the row itself, set before
            // the wholesale price is worked out.
            vProd01_QtdaEmb = l.QtdaAtacado;
            vProd01_MdMedio = l.VendaAtacado;
        }
        const Currency nova = l.Qtdade + quantidade;
        const Currency preco = atacado ? Prod01_PrecoAtacado(pDescontoTipo, pPreco, nova) : l.Preco;
        // With 2 in the row, returning 3 gives -1 and is refused. The result is true so that the
        // caller does not add a negative row instead. With only the wholesale setting on, the
        // negative quantity is accepted.
        if (pTipo == 1 && nova < Currency() && homologacao) {
            core::Msg_InformacaoForm(this, "Esse produto não tem quantidade que deseja apagar, verifique!",
                                     {500, 220});
            QuantidadeDefinir(true, Currency(1));
            return true;
        }
        // A row of 3 less a return of 1 stays with 2; less 3 it reaches zero and is removed. The
        // new quantity and price were computed beforehand because the reference l must not be used
        // after the removal.
        if (nova != Currency()) {
            vendas::TCupomLinha& linha = Cupom.Linha(i);
            linha.Qtdade = nova;
            linha.Preco = preco;
            if (pTipo == 0)
                linha.DescontoTipo = cadastros::Movi01_DescontoTipoToStr(pDescontoTipo);
        } else {
            Cupom.Excluir(i);
        }
        if (vProd01_PromoId < 1)
            TotaisRecalcular();
        else if (!PromocaoPorQuantidadeAplicar(pForm_TipoTela, vProd01_PromoId, nova))
            return false;
        QuantidadeDefinir(true, Currency(1));
        return true;
    }
    return false;
}

void TfrmEncomendasJux::TbExcluirClick(TObject* Sender) { TbExcluirxClick(Sender); }

// The window removes rows from Cupom itself, so the count is read again afterwards. An emptied
// list resets the screen; otherwise totals and payment are brought up to date.
void TfrmEncomendasJux::TbExcluirxClick(TObject*)
{
    if (Cupom.Count() == 0) {
        core::Msg_InformacaoForm(this, "Não há itens lançados no cupom!", core::cCaixaPadrao);
        return;
    }
    vendas::ExcluirItemDoCupom_Abrir(this, "B", pForm_TipoTela, "");
    if (Cupom.Count() == 0) {
        TelaLimpar(false);
        return;
    }
    TotaisRecalcular();
    AtualizaFormaDePagto();
    QuantidadeDefinir(true, Currency(1));
}

void TfrmEncomendasJux::btnUnificarPedidoClick(TObject*) { PedidoUnificar(); }

// Handles the function keys, clearing Key for those it acts on. F5 and F6 depend on the field:
// with text they enter that product at once in the chosen mode, without text they act as their
// buttons.
void TfrmEncomendasJux::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    const bool comTexto = !Trim(edProduto->Text()).empty();
    // Goes through the key handler with a carriage return, so a product entered by F5 or F6 meets
    // the same checks as one entered with Enter.
    const auto enter = [this] {
        Char k = u'\r';
        edProdutoKeyPress(edProduto, k);
    };
    switch (Key) {
    case VK_F2:
        if (shell::vPar_Venda_SepararEmAmbientes) {
            Key = 0;
            std::string ambiente;
            bool ok = false;
            vendas::FrmVendasAmbiente_Abrir(this, cdsAmbiente, vAmbienteSelecionado, ambiente, ok);
            if (ok)
                TituloAtualizar(ambiente);
            ProdutoFocar();
        }
        break;
    case VK_F10:
        if (!comTexto) {
            Key = 0;
            TbNovoClick(TbNovo);
        }
        break;
    case VK_F5:
        if (pForm_TipoTela != shell::TipoTela_LocacaoReserva) {
            Key = 0;
            if (comTexto) {
                // A second press while the mode is still on switches back to a normal sale before
                // the product goes in.
                ModoDefinir(pF5Press ? TEncomendasJuxModo::Normal : TEncomendasJuxModo::Troca);
                enter();
            } else {
                TbDevolucaoClick(TbDevolucao);
            }
        }
        break;
    case VK_F6:
        Key = 0;
        if (comTexto) {
            ModoDefinir(pF6Press ? TEncomendasJuxModo::Normal : TEncomendasJuxModo::Brinde);
            enter();
        } else {
            btnBrindeClick(btnBrinde);
        }
        break;
    case VK_F7:
        Key = 0;
        btnUnificarPedidoClick(btnUnificarPedido);
        break;
    default:
        break;
    }
}

} // namespace encomendas
