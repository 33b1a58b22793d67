// uEncomendasJuxLista.cpp
#include "encomendas/uEncomendasJuxLista.h"
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendasProduto.h"
#include "vendas/uVendasPedidoCarregar.h"

namespace encomendas {

// Gives an empty text when the store has no stock column, which EncomendaItens_Ler takes as a
// failed read. The column name has to be joined into the text because SQL parameters stand for
// values only; the order number stays a parameter.
std::string EncomendaItens_Sql(const TEncomendaItensOnde& pOnde)
{
    // The column comes from the fixed list of stores, never from what was typed.
    const std::string estoque = vendas::Vendas_ColunaEstoque(pOnde.LojaNum);
    if (estoque.empty())
        return {};
    // The null Ambiente keeps the column in the result, so the reader can ask for it by name
    // either way. The aliases are read by name in EncomendaItens_Ler and must change together with
    // it. The inner joins drop an item whose product or stock row is missing, while the left joins
    // keep one without an article or a prescription record.
    return std::string("select m.pedido, m.pedidoorigem, m.PedidoTroca, ") +
           (pOnde.Ambientes ? " m.Ambiente, " : " null as Ambiente, ") +
           "m.NroItem, p.CODPROD, p.DESCR, p.Refe, p.ControlarLote, m.IdLote, p.Un, p.desconto, p.Dtec1, p.PromoId,\r\n"
           "       p.Venda, p.promocao, p.INIPROM, p.FIMPROM, q." + estoque + " as Estoque, m.CodUsr_EstAut, m.numero,\r\n"
           "       m.QTDADE, m.PRECO, m.PCUSTO, (m.PRECO*m.QTDADE) as TOTAL, m.preco_bruto,\r\n"
           "       (m.qtdade*m.preco_bruto) as Preco_BrutoTotal, p.QtdaEmb, p.MDMedio,\r\n"
           "       p.RegistroMS as lkProd01_RegistroMS, rsi.Cid as lkPaciente_Cid, rsi.IdPrescritor,\r\n"
           "       rsi.NNotifMed as lkSngpc_NNotifMed, rsi.DPrescrMed as lkSngpc_DPrescrMed,\r\n"
           "       rsi.usoProlongado as lkSngpc_usoProlongado, rsi.FarmRec as lkSngpc_FarmRec,\r\n"
           "       rsi.FarmUso as lkSngpc_FarmUso, m.DescontoTipo, m.PromoIni, m.PromoFim,\r\n"
           "       pra.Descr as lkProd01Artigo_Descr\r\n"
           // The order's items lead: a left join ahead of them would read every product first.
           "from MOVI01 m\r\n"
           "inner join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
           "inner join Qtda01 q on (q.CodProd = m.CodProd and q.Numero = m.Numero)\r\n"
           "left join Prod01_Artigo pra on (pra.Cod_Artigo = p.Cod_Artigo)\r\n"
           "left join Rem_SngpcItem rsi on (rsi.Pedido = m.Pedido and rsi.CodProd = m.CodProd\r\n"
           "     and rsi.Numero = m.Numero and rsi.IdLote = m.IdLote)\r\n"
           "where (m.Tipo = 'B') and (m.PEDIDO = :PEDIDO)\r\n"
           "order by m.pedido, m.NroItem";
}

// The list is emptied before anything can fail, so false never leaves the items of an earlier
// order in it. An order without items gives true and an empty list. Items come in NroItem order,
// which is also the order EncomendaLista_Carregar adds them in.
bool EncomendaItens_Ler(TIBCConnection& pBanco, const std::string& pPedido, const TEncomendaItensOnde& pOnde,
                        std::vector<TEncomendaItemLido>& pItens)
{
    pItens.clear();
    const std::string sql = EncomendaItens_Sql(pOnde);
    if (sql.empty())
        return false;
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, sql, {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    const auto campo = [&](const char* c) -> const TField& { return q.FieldByName(c); };
    const auto s = [&](const char* c) { return campo(c).AsString(); };
    const auto m = [&](const char* c) { return campo(c).AsCurrency(); };
    const auto f = [&](const char* c) { return campo(c).AsFloat(); };
    // A null date becomes 0, the value EncomendaItem_ParaCupom tests as "no date".
    const auto dia = [&](const char* c) { return campo(c).IsNull() ? 0.0 : campo(c).AsDateTime(); };
    // A null stays an empty text, apart from a stored 0, which becomes "0"; any decimals are cut
    // off by the conversion to int64_t.
    const auto inteiro = [&](const char* c) {
        return campo(c).IsNull() ? std::string() : IntToStr(int64_t(campo(c).AsFloat()));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        TEncomendaItemLido i;
        i.Pedido = s("pedido");
        i.PedidoOrigem = s("pedidoorigem");
        i.PedidoTroca = s("PedidoTroca");
        i.Ambiente = s("Ambiente");
        i.NroItem = campo("NroItem").AsInteger();
        i.CodProd = s("CODPROD");
        i.Descr = s("DESCR");
        i.Refe = s("Refe");
        i.ControlarLote = s("ControlarLote");
        i.IdLote = s("IdLote");
        i.Un = s("Un");
        i.Desconto = f("desconto");
        i.Dtec1 = s("Dtec1");
        // -1 stands for a null promotion, so it cannot be confused with a stored id of 0.
        i.PromoId = campo("PromoId").IsNull() ? -1 : campo("PromoId").AsInteger();
        i.Venda = m("Venda");
        i.Promocao = m("promocao");
        i.IniProm = dia("INIPROM");
        i.FimProm = dia("FIMPROM");
        i.Estoque = f("Estoque");
        i.CodUsrEstAut = s("CodUsr_EstAut");
        i.Numero = s("numero");
        i.Qtdade = m("QTDADE");
        i.Preco = m("PRECO");
        i.PCusto = m("PCUSTO");
        i.Total = m("TOTAL");
        i.PrecoBruto = m("preco_bruto");
        i.PrecoBrutoTotal = m("Preco_BrutoTotal");
        i.QtdaEmb = f("QtdaEmb");
        i.MdMedio = m("MDMedio");
        i.RegistroMS = s("lkProd01_RegistroMS");
        i.Cid = s("lkPaciente_Cid");
        i.IdPrescritor = s("IdPrescritor");
        i.NNotifMed = s("lkSngpc_NNotifMed");
        // The null test comes first because dia would turn a missing date into day 0, which would
        // then be formatted as if it were a real date.
        i.DPrescrMed = campo("lkSngpc_DPrescrMed").IsNull() ? "" : core::Data_Texto(dia("lkSngpc_DPrescrMed"));
        i.UsoProlongado = s("lkSngpc_usoProlongado");
        i.FarmRec = inteiro("lkSngpc_FarmRec");
        i.FarmUso = inteiro("lkSngpc_FarmUso");
        i.DescontoTipo = s("DescontoTipo");
        i.PromoIni = dia("PromoIni");
        i.PromoFim = dia("PromoFim");
        i.Artigo = s("lkProd01Artigo_Descr");
        pItens.push_back(std::move(i));
    }
    q.Close();
    return true;
}

std::string EncomendaItem_Codigo(const TEncomendaItemLido& pItem, bool pRestaurante)
{
    return vendas::PedidoItem_Chave(pItem.CodProd, pItem.Numero, pItem.IdLote, pItem.PedidoTroca, pItem.Preco,
                                    pItem.Venda, pRestaurante, true);
}

TEncomendaItemCupom EncomendaItem_ParaCupom(const TEncomendaItemLido& pItem, const TEncomendaItemRegras& pRegras)
{
    TEncomendaItemCupom c;
    // A reference into the result: filling e fills the entry that is returned with c.
    vendas::TCupomEntrada& e = c.Entrada;
    c.Ambiente = pItem.Ambiente;
    e.Codigo = EncomendaItem_Codigo(pItem, pRegras.Restaurante);
    e.Descr = pItem.Descr;
    e.Refe = pItem.Refe;
    e.Un = pItem.Un;
    c.Estoque = pItem.Estoque;
    c.UsuarioEstoque = pItem.CodUsrEstAut;

    vendas::PedidoItem_LoteEReceita(pItem, c);

    e.Preco = pItem.Preco;
    e.Venda = pItem.Venda;
    e.Custo = pItem.PCusto;
    e.DescontoTipo = cadastros::Movi01_StrToDescontoTipo(pItem.DescontoTipo);
    // The dates kept with the item win only when it was sold on promotion and both are set. If
    // either is missing, both come from the product, so a period is never put together from the
    // two sources.
    if (e.DescontoTipo == cadastros::tdPromocao && pItem.PromoIni != 0 && pItem.PromoFim != 0) {
        c.PromocaoIni = pItem.PromoIni;
        c.PromocaoFim = pItem.PromoFim;
    } else {
        c.PromocaoIni = pItem.IniProm;
        c.PromocaoFim = pItem.FimProm;
    }
    // A rental takes no promotion price, whatever the dates say. With PromocaoEntreDatas the price
    // counts only while Hoje is within the dates chosen above, so those must be settled first:
    // 8.00 inside the period stays 8.00, outside it becomes 0. Without either rule the product's
    // promotion price goes through undated, and PromocaoRegistrar is not touched.
    if (pRegras.Locacao) {
        e.Promocao = Currency();
    } else if (pRegras.PromocaoEntreDatas) {
        c.PromocaoRegistrar = vendas::Vendas_DiaEntre(pRegras.Hoje, c.PromocaoIni, c.PromocaoFim);
        e.Promocao = c.PromocaoRegistrar ? pItem.Promocao : Currency();
    } else {
        e.Promocao = pItem.Promocao;
    }
    e.PromoId = pItem.PromoId;

    // The product holds a percentage and the entry a fraction: 15 becomes 0.15.
    e.DescProdMax = pItem.Desconto / 100;
    // An item whose origin is "T5" enters with its sign turned, so a stored quantity of 2 becomes
    // -2.
    e.Qtdade = pItem.PedidoOrigem == "T5" ? -pItem.Qtdade : pItem.Qtdade;
    e.QtEmb = pItem.QtdaEmb;
    e.VendaAtacado = pItem.MdMedio;
    c.MdMedio = pItem.MdMedio;
    e.PedidoTroca = pItem.PedidoTroca;
    e.Artigo = pItem.Artigo;
    // Marks the row as already stored with the order. EncomendaLista_Cores shades such rows in a
    // restaurant, and the kitchen jobs take only rows where this is empty.
    e.DB = "X";
    e.ProdPai = pItem.Dtec1;
    // The stored price stands: no promotion pass over a loaded row.
    e.SemPromocoes = true;
    return c;
}

// Reads the whole order before touching the coupon, so a failed read returns false with the coupon
// unchanged. Each item is then converted and handed to pAdicionar, which does the adding; an
// exception from it goes on to the caller after the rows are taken back.
bool EncomendaLista_Carregar(TIBCConnection& pBanco, const std::string& pPedido, const TEncomendaItensOnde& pOnde,
                             const TEncomendaItemRegras& pRegras, vendas::TCupomFiscal& pCupom,
                             const std::function<void(TEncomendaItemCupom&)>& pAdicionar)
{
    // Keeps the global photo flag and puts it back on every way out, whether by a return or an
    // exception. It must be created before the flag is cleared, because it reads the old value as
    // it is built.
    struct Foto {
        bool antes = shell::vPar_Prod01CadastrarFoto;
        ~Foto() { shell::vPar_Prod01CadastrarFoto = antes; }
    } foto;
    // No photo is fetched per item while an order comes in.
    shell::vPar_Prod01CadastrarFoto = false;
    std::vector<TEncomendaItemLido> itens;
    if (!EncomendaItens_Ler(pBanco, pPedido, pOnde, itens))
        return false;
    // The way back works by row count alone, so it covers rows that pAdicionar appends at the end.
    // A callback that changed an earlier row would need an undo of its own.
    const int antes = pCupom.Count();
    try {
        for (const TEncomendaItemLido& i : itens) {
            TEncomendaItemCupom c = EncomendaItem_ParaCupom(i, pRegras);
            pAdicionar(c);
        }
    } catch (...) {
        // Half an order is no order: the screen stays as it was before it.
        while (pCupom.Count() > antes)
            pCupom.Excluir(pCupom.Count() - 1);
        throw;
    }
    return true;
}

void EncomendaLista_Organizar(vendas::TCupomFiscal& pCupom)
{
    pCupom.Agrupar(vendas::TCupomAgrupar::DaUltima);
}

// Fixed columns: the 8-character label, the quantity padded on the left to 10, 10 blanks, the
// money padded to 15 and 12 blanks, 55 characters while both numbers fit. Changing a width shifts
// everything to its right.
std::string EncomendaLista_TextoTotal(Currency pTotalDaQuantidade, Currency pTotalDoCupom)
{
    return "Total:  " + core::CompletaEspacosEsquerda(core::CurrParaTexto(pTotalDaQuantidade), 10) +
           std::string(10, ' ') + core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, pTotalDoCupom, true), 15) +
           std::string(12, ' ');
}

std::string EncomendaLista_TextoTotalOrganizado(Currency pTotalDoCupom)
{
    return "Total do Cupom -> " + core::FormataMoeda(pTotalDoCupom);
}

// With pMetade only half of the discount total is shown, so 30.00 goes into the text as 15.00.
std::string EncomendaLista_TextoDescProdMax(int pAno, Currency pTotDesc, bool pMetade)
{
    return vendas::Cupom_TextoDescProdMax(pAno, pMetade ? pTotDesc / Currency(2) : pTotDesc);
}

// With nothing removed the message comes back as constructed, without Html or a height set.
// Otherwise the height is worked out from the number of removed items, to suit the text built from
// the same list.
TEncomendaMensagem EncomendaLista_MensagemRemovidos(const std::vector<vendas::TCupomRemovido>& pRemovidos,
                                                    bool pListaComLinhas)
{
    TEncomendaMensagem m;
    if (pRemovidos.empty())
        return m;
    m.Html = core::TfrmMensagens::TextoHtml(vendas::Cupom_RemovidosHtml(pRemovidos, pListaComLinhas));
    m.Altura = vendas::Cupom_RemovidosAltura(int(pRemovidos.size()));
    return m;
}

// The ambient comes before the price table, as in "Tela [ Sala ] [ Tabela de Preços: Atacado ]". A
// restaurant leaves the ambient out, and an empty one adds no brackets.
std::string EncomendaLista_Titulo(const std::string& pTelaNome, const std::string& pAmbiente, bool pRestaurante,
                                  bool pComTabela, const std::string& pTabelaNome)
{
    std::string t = pTelaNome;
    if (!pRestaurante && !pAmbiente.empty())
        t += " [ " + pAmbiente + " ]";
    if (pComTabela)
        t += " [ Tabela de Preços: " + pTabelaNome + " ]";
    return t;
}

// The promotion is settled first and the stored-row shade second. The second step replaces only
// Fundo, so the other colour remains the one from the promotion or from pPadrao. A stored
// promotion row thus gets its own shade rather than the grey of other stored rows.
vendas::TCupomCores EncomendaLista_Cores(const vendas::TCupomLinha& pLinha, bool pRestaurante,
                                         vendas::TCupomCores pPadrao)
{
    vendas::TCupomCores c = pPadrao;
    const bool promocao = pLinha.Pro == "X";
    if (promocao)
        c = {clRed, clWhite};
    if (pRestaurante && pLinha.DB == "X")
        c.Fundo = promocao ? RGB(0xAC, 0x65, 0x53) : RGB(0xEE, 0xEE, 0xEE);
    return c;
}

// "-" turns 3 into 2 but leaves 1 at 1, while "+" has no upper limit here;
// EncomendaQuantidade_Recusa checks that. Another operation text returns the quantity unchanged.
Currency EncomendaQuantidade_Ajustar(Currency pQuantidade, const std::string& pOperacao)
{
    if (pOperacao == "+")
        return pQuantidade + Currency(1);
    if (pOperacao == "-" && pQuantidade != Currency(1))
        return pQuantidade - Currency(1);
    return pQuantidade;
}

std::string EncomendaQuantidade_Texto(Currency pQuantidade)
{
    return "X " + core::CurrParaTexto(pQuantidade);
}

bool EncomendaQuantidade_MenosHabilitado(Currency pQuantidade)
{
    return pQuantidade > Currency(1);
}

// Asks the same test that enables the button, so the pale colour and the disabled state cannot
// drift apart.
TColor EncomendaQuantidade_MenosCor(Currency pQuantidade)
{
    return EncomendaQuantidade_MenosHabilitado(pQuantidade) ? RGB(0xFF, 0x3E, 0x3E) : RGB(0xFF, 0xD5, 0xD5);
}

// An empty text means the quantity is accepted. The limits are inclusive: 10 passes and 10.5 is
// refused, or 99 and 99.5 with pAte99. Only the upper end is checked.
std::string EncomendaQuantidade_Recusa(Currency pQuantidade, bool pAte99)
{
    if (pAte99)
        return pQuantidade > Currency(99) ? "A quantidade não pode ser superior a 99" : "";
    return pQuantidade > Currency(10) ? "A quantidade não pode ser superior a 10" : "";
}

// The tables must be created before use: EncomendaLista_Foto searches cdsProd01Foto by CodProd and
// appends to it.
void EncomendaLista_CriarTabelas(TMemDataSet& cdsAmbiente, TMemDataSet& cdsProd01Foto, TMemDataSet& cdsPagto)
{
    cdsAmbiente.CriarComCampos({{"Descricao", ftString, 80}});
    cdsProd01Foto.CriarComCampos({{"CodProd", ftString, 5}, {"Foto", ftBlob}});
    cdsPagto.CriarComCampos({{"Descricao", ftString, 50}, {"promocao", ftString, 2}, {"parcela", ftString, 500}});
}

// Looks in the memory table first and asks the database only for a product not found there, then
// keeps the photo for the next call. Finding or adding a photo moves the current record of
// cdsProd01Foto, so a caller must not rely on its position.
std::string EncomendaLista_Foto(TIBCQuery& q, TMemDataSet& cdsProd01Foto, const std::string& pCodProd)
{
    if (cdsProd01Foto.Locate("CodProd", TValor(pCodProd)))
        return cdsProd01Foto.FieldByName("Foto").AsString();
    // Tested after the memory table, so a photo put there under "-1" is still found, but the
    // database is never asked for that code.
    if (pCodProd == "-1")
        return {};
    const std::string foto = vendas::Vendas_ProdutoFoto(q, pCodProd);
    // A missing photo is not remembered, so the product is looked up again at the next call and a
    // photo stored meanwhile can appear.
    if (foto.empty())
        return {};
    cdsProd01Foto.Append();
    cdsProd01Foto.FieldByName("CodProd").AsString(pCodProd);
    cdsProd01Foto.FieldByName("Foto").AsString(foto);
    cdsProd01Foto.Post();
    return foto;
}

} // namespace encomendas
