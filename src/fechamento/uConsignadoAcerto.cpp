// uConsignadoAcerto.cpp
#include "fechamento/uConsignadoAcerto.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "vendas/uCupomFiscal.h"
#include <map>
#include <set>

namespace fechamento {

namespace {

// Settles a consignment against the sale of the goods the customer kept, on tables and order
// numbers held by reference, so its results show at once in the caller's state. VendaConfirmar
// comes first, since it corrects the returned and kept quantities that Salvar writes and that
// QtdadeDevolvida and Recibo read. Salvar and Recibo need the consignment's header as the current
// row, so Fim, which deletes that row, comes last. Recibo takes a copy of the data, and
// ConsignadoAcerto_ReciboLinhas lays that copy out as text. The NF-e is a separate route that
// needs only the order and the recipient.
constexpr const char* cTitulo = "DEVOLUÇÃO DE CONSIGNADO";

// Quantities compared as the form keeps them, with four decimals.
double Qt4(double v) { return core::Arredonda(v, 4); }

// Chooses between the two receipt layouts in ConsignadoAcerto_ReciboLinhas: when true, the store's
// header block and the order's barcode are printed; when false, a plain title with date and time.
bool EstacaoDeImpressoraDeRecibo() { return shell::vCfg_POSSUI_IF == "N" && shell::vCfg_NFePrint_Drive != 0; }

// A column of the item table: the first one as it is, every other one after a blank; left-aligned keeps the first
// characters of a longer text, right-aligned its last ones.
std::string Coluna(const std::string& pTexto, int pLargura, bool pDireita, bool pPrimeira)
{
    // The separating blank is counted inside the column's width: a column of 7 gives one blank and
    // 6 characters of text.
    const int largura = pPrimeira ? pLargura : pLargura - 1;
    const std::string t = core::CompletaCaractere(pTexto, pDireita ? "E" : "D", " ", largura);
    return pPrimeira ? t : " " + t;
}

std::string LinhaDeItens(int pLargura, const std::string& pCodigo, const std::string& pProduto,
                         const std::string& pPreco, const std::string& pQtd, const std::string& pTotal)
{
    // The fixed columns take 8 + 7 + 5 + 9 = 29, and the product gets the rest, so a line fills
    // pLargura exactly. At 40 columns the product has 11, a blank and 10 characters; at 48 it has
    // 18 characters.
    return Coluna(pCodigo, 8, false, true) + Coluna(pProduto, pLargura - 29, false, false) +
           Coluna(pPreco, 7, true, false) + Coluna(pQtd, 5, true, false) + Coluna(pTotal, 9, true, false);
}

} // namespace

// List order matters to VendaConfirmar, which takes the price and type of a code from its first
// line.
std::vector<TConsignadoItemDaVenda> ConsignadoAcerto_ItensDoCupom(const vendas::TCupomFiscal& pCupom)
{
    std::vector<TConsignadoItemDaVenda> r;
    r.reserve(pCupom.Linhas().size());
    for (const vendas::TCupomLinha& l : pCupom.Linhas())
        r.push_back({l.Codigo, l.Qtdade, l.Preco});
    return r;
}

template <class F>
void TConsignadoAcerto::CadaLinha(F f)
{
    TVirtualTable& m = e.cdsMovi01;
    // The callback may edit and post the row it gets, but must not move the cursor, because the
    // loop goes on from wherever the cursor stands.
    const int marca = m.GetBookmark();
    for (m.First(); !m.Eof(); m.Next())
        if (Trim(m.FieldByName("Pedido").AsString()) == Trim(e.vPedido))
            f(m);
    if (marca >= 0)
        m.GotoBookmark(marca);
}

void TConsignadoAcerto::VendaConfirmar(const std::vector<TConsignadoItemDaVenda>& pItens, bool pAcertar,
                                       TDateTime pDataHoje)
{
    if (!Pendente())
        return;
    TVirtualTable& m = e.cdsMovi01;
    TVirtualTable& v = e.cdsMovi01Vender;
    m.DisableControls();
    v.DisableControls();
    // The controls come back on through the destructor, so an exception raised by a Post below
    // cannot leave the screen's tables disconnected.
    struct TReligar {
        TVirtualTable &m, &v;
        ~TReligar()
        {
            v.EnableControls();
            m.EnableControls();
        }
    } religar{m, v};

    // The consignment's codes, and what the sale sells of each.
    std::set<std::string> doConsignado;
    // The codes are gathered before the sale is read, so that goods sold in the same sale but not
    // on this consignment stay out of the list.
    CadaLinha([&](TVirtualTable& l) { doConsignado.insert(l.FieldByName("lkCodigo").AsString()); });
    v.EmptyTable();
    for (const TConsignadoItemDaVenda& i : pItens) {
        const std::string codigo = i.Codigo.substr(0, 8);
        if (!doConsignado.count(codigo))
            continue;
        // Lines of one code merge into one row: 3 sold and 1 brought back (-1) give QtdadeSol 2.
        // Price, type and date stay those of the first line, and TotalSol is computed anew from
        // the summed quantity.
        if (v.Locate("lkCodigo", TValor(codigo))) {
            v.Edit();
        } else {
            v.Append();
            v.FieldByName("Pedido").AsString(e.vPedido);
            // Only the sign of the code's first line decides the type; zero counts with the
            // negative ones.
            v.FieldByName("Tipo").AsString(i.Qtdade > Currency() ? "1" : "5");
            v.FieldByName("Dta_Ped").Value(TValor::Data(pDataHoje));
            v.FieldByName("lkCodigo").AsString(codigo);
            // The code splits into 5 characters of product and 3 of grade. The length test below
            // gives a code without a grade an empty Numero.
            v.FieldByName("CodProd").AsString(codigo.substr(0, 5));
            v.FieldByName("Numero").AsString(codigo.size() > 5 ? codigo.substr(5, 3) : std::string());
            v.FieldByName("Preco").AsCurrency(i.Preco);
            // Starts at zero so that the addition below serves new and found rows alike.
            v.FieldByName("QtdadeSol").AsFloat(0);
        }
        const double sol = Qt4(v.FieldByName("QtdadeSol").AsFloat() + i.Qtdade.ToDouble());
        v.FieldByName("QtdadeSol").AsFloat(sol);
        v.FieldByName("TotalSol").AsCurrency(Currency::DeDouble(sol) * v.FieldByName("Preco").AsCurrency());
        v.Post();
    }
    // Without pAcertar only the list of sold items is rebuilt; the consignment's rows keep their
    // quantities.
    if (!pAcertar)
        return;

    // What is left to place of each code's sold quantity, and how many rows of the code are still to come: two rows
    // of one product share the code's quantity, the last of them taking whatever is left.
    std::map<std::string, double> restante;
    std::map<std::string, int> linhas;
    for (v.First(); !v.Eof(); v.Next())
        restante[v.FieldByName("lkCodigo").AsString()] = v.FieldByName("QtdadeSol").AsFloat();
    // A full pass of its own: the next pass can recognise the last row of a code only if all its
    // rows are already counted.
    CadaLinha([&](TVirtualTable& l) { ++linhas[l.FieldByName("lkCodigo").AsString()]; });
    CadaLinha([&](TVirtualTable& l) {
        const std::string codigo = l.FieldByName("lkCodigo").AsString();
        const bool naVenda = restante.count(codigo) > 0;
        const double qtdade = Qt4(l.FieldByName("Qtdade").AsFloat());
        const double devolvido = Qt4(l.FieldByName("QtdadeDevolvido").AsFloat());
        const double sol = Qt4(l.FieldByName("QtdadeSol").AsFloat());
        // Counts down to 0 on the last row of the code.
        const bool ultima = --linhas[codigo] == 0;
        // An earlier row takes at most its own quantity, while the last one sees the whole
        // remainder. With two rows of 5 and 7 sold, the first takes 5 and the last 2, so 3 of the
        // last row become returned.
        double vendido = naVenda ? Qt4(restante[codigo]) : 0;
        if (!ultima && vendido > qtdade)
            vendido = qtdade;
        double novoDevolvido = devolvido;
        // A row changes when the sale holds less than it keeps, or holds more while part of it is
        // marked as returned. With 10 consigned and 4 returned (6 kept), selling 8 makes the
        // return 2, selling 12 makes it 0, and a net sale of 0 or less makes it 10. Selling
        // exactly 6 leaves the row alone.
        if (naVenda && (vendido < sol || (devolvido > 0 && vendido > sol)))
            novoDevolvido = vendido <= 0 ? qtdade : vendido > qtdade ? 0 : Qt4(qtdade - vendido);
        else if (!naVenda && sol > 0)
            novoDevolvido = qtdade;
        // Unchanged rows are not posted, so the form's row rules run only where a quantity really
        // moves.
        if (novoDevolvido != devolvido) {
            l.Edit();
            l.FieldByName("QtdadeDevolvido").AsFloat(novoDevolvido);
            l.FieldByName("QtdadeSol").AsFloat(Qt4(qtdade - novoDevolvido));
            l.Post();
        }
        // Takes off what the row keeps after the correction, also when it was left unchanged, so
        // the next row of the code sees only what is still unplaced.
        if (naVenda)
            restante[codigo] = Qt4(restante[codigo] - (qtdade - novoDevolvido));
    });
}

TConsignadoSalvar TConsignadoAcerto::Salvar(TIBCQuery& pQuery, const std::string& pPedidoVenda, TDateTime pDataHoje,
                                            int pCodUsr)
{
    if (!Pendente())
        return TConsignadoSalvar::Salvo;
    TVirtualTable& p = e.cdsPedi01;
    // The store and type read from this row become conditions of the item updates, so another
    // order's header here would make them address the wrong rows.
    if (p.IsEmpty() || Trim(p.FieldByName("Pedido").AsString()) != Trim(e.vPedido))
        return TConsignadoSalvar::SemCabecalho;
    // Set before the first update, so the form keeps this sale order even when a later step fails.
    e.vPedidoVenda = pPedidoVenda;
    const std::string loja = p.FieldByName("Loja").AsString(), tipo = p.FieldByName("Tipo").AsString();

    // False both when the command cannot be built and when it fails to run.
    const auto executar = [&](const core::TSqlComando& c, const char* tabela) {
        std::string sql;
        return c.Montar(core::TSqlOperacao::Update, tabela, sql) &&
               core::Sql_Executar(pQuery, sql, c.Parametros(), false, false);
    };
    core::TSqlComando cab;
    // With no sale order, as when nothing was kept, PEDIDOORIGEM is left out of the update and
    // keeps its stored value.
    if (!pPedidoVenda.empty())
        cab.Campo("PEDIDOORIGEM", TValor(pPedidoVenda));
    // ConsignadoDevolvido looks for this same "F" when it asks the database whether the
    // consignment is settled.
    cab.Campo("CODACES", TValor(std::string("F")))
        .Campo("DTA_PROC", TValor::Data(pDataHoje))
        .Campo("BANCO", TValor(std::to_string(pCodUsr)))
        .Condicao("PEDIDO", TValor(e.vPedido));
    if (!executar(cab, "PEDI01"))
        return TConsignadoSalvar::Falhou;

    bool ok = true;
    // CadaLinha cannot be stopped halfway, so after a failure the remaining rows are passed over.
    // Updates already made stay in the transaction, and undoing them is up to the caller.
    CadaLinha([&](TVirtualTable& l) {
        if (!ok)
            return;
        core::TSqlComando item;
        if (!pPedidoVenda.empty())
            item.Campo("PEDIDOORIGEM", TValor(pPedidoVenda));
        // Each row by its own item: two rows of one product keep their own kept quantity.
        item.Campo("QTDADESOL", TValor(Qt4(l.FieldByName("QtdadeSol").AsFloat())))
            .Condicao("PEDIDO", TValor(e.vPedido))
            .Condicao("LOJA", TValor(loja))
            .Condicao("TIPO", TValor(tipo))
            .Condicao("NROITEM", l.FieldByName("NroItem").Value())
            .Condicao("CODPROD", TValor(l.FieldByName("CodProd").AsString()))
            .Condicao("NUMERO", TValor(l.FieldByName("Numero").AsString()));
        ok = executar(item, "MOVI01");
    });
    return ok ? TConsignadoSalvar::Salvo : TConsignadoSalvar::Falhou;
}

double TConsignadoAcerto::QtdadeDevolvida()
{
    double soma = 0;
    CadaLinha([&](TVirtualTable& l) { soma += l.FieldByName("QtdadeDevolvido").AsFloat(); });
    return Qt4(soma);
}

// Must run before Fim, while the header is still the current row; with an empty header table the
// customer and store stay blank.
TConsignadoRecibo TConsignadoAcerto::Recibo(TDateTime pData, TDateTime pHora)
{
    TConsignadoRecibo r;
    r.Pedido = e.vPedido;
    r.Data = pData;
    r.Hora = pHora;
    TVirtualTable& p = e.cdsPedi01;
    if (!p.IsEmpty()) {
        r.ClienteNome = p.FieldByName("lkClie01_Nome").AsString();
        r.ClienteCnpjCpf = p.FieldByName("lkClie01_CnpjCpf").AsString();
        r.Loja = p.FieldByName("Loja").AsString();
    }
    CadaLinha([&](TVirtualTable& l) {
        const double qt = Qt4(l.FieldByName("QtdadeDevolvido").AsFloat());
        // Rows with nothing returned are left off the receipt.
        if (qt == 0)
            return;
        r.Itens.push_back({l.FieldByName("lkCodigo").AsString(), l.FieldByName("lkProd01_Descr").AsString(),
                           l.FieldByName("Preco").AsCurrency(), qt, l.FieldByName("TotalDevolvido").AsCurrency()});
    });
    return r;
}

// Leaves vPedido as it is, so Pendente stays true until the owner of that string clears it. The
// order is compared first, so a cursor that has moved to another consignment deletes nothing.
void TConsignadoAcerto::Fim()
{
    if (!Pendente())
        return;
    TVirtualTable& p = e.cdsPedi01;
    if (!p.IsEmpty() && Trim(p.FieldByName("Pedido").AsString()) == Trim(e.vPedido))
        p.Delete();
}

int ConsignadoAcerto_ReciboLargura()
{
    if (shell::vCfg_NFCe || shell::vCfg_SAT || shell::Empresa_Perfil("ZQK"))
        return fiscal::NFCePrint_Colunas(nullptr, 48);
    return 40;
}

std::vector<std::string> ConsignadoAcerto_ReciboLinhas(const TConsignadoRecibo& pRecibo, int pLargura)
{
    using fiscal::ImpTexto_Centralizar;
    using fiscal::ImpTexto_Negrito;
    std::vector<std::string> l;
    const std::string tracejado = fiscal::ImpTexto_Tracejado(pLargura);
    const bool recibo = EstacaoDeImpressoraDeRecibo();
    if (recibo) {
        std::string cabecalho;
        // A receipt without a store of its own takes the station's.
        fiscal::ImpTexto_Cabecalho(nullptr, pRecibo.Loja.empty() ? shell::vCfg_LOJA : pRecibo.Loja, cTitulo, cabecalho,
                                   false, false, pLargura, "");
        l.push_back(cabecalho);
        l.push_back("Pedido : " + pRecibo.Pedido);
    } else {
        l.push_back("");
        l.push_back(ImpTexto_Centralizar(cTitulo, pLargura));
        l.push_back("");
        // The five characters from position 11 are the hour and minute, after a ten-character date
        // and a separator.
        l.push_back("Pedido : " + pRecibo.Pedido + "     Data:" + core::Data_Texto(pRecibo.Data) + " " +
                    core::Data_TextoComHora(pRecibo.Hora).substr(11, 5));
    }
    l.push_back("Cliente: " + pRecibo.ClienteNome);
    const std::string documento = core::LimpaCnpjCpf(pRecibo.ClienteCnpjCpf);
    if (!documento.empty())
        l.push_back("CPF    : " + core::FormataCnpjCpf(documento));

    l.push_back(tracejado);
    // Bold is applied to the finished line, so its markup does not count in the column widths. The
    // heading and total use the same column function as the items, which keeps them aligned.
    l.push_back(ImpTexto_Negrito(LinhaDeItens(pLargura, "Código", "Produto", "Preço", "Qtd", "Total")));
    l.push_back(tracejado);
    double qtTotal = 0;
    Currency total;
    for (const TConsignadoReciboItem& i : pRecibo.Itens) {
        l.push_back(LinhaDeItens(pLargura, i.Codigo, i.Descricao, core::FormataCurrCasas(2, i.Preco),
                                 core::FloatParaTexto(i.Qtdade), core::FormataCurrCasas(2, i.Total)));
        qtTotal += i.Qtdade;
        total += i.Total;
    }
    l.push_back(tracejado);
    l.push_back(ImpTexto_Negrito(
        LinhaDeItens(pLargura, "", "Total", "", core::FloatParaTexto(Qt4(qtTotal)), core::FormataCurrCasas(2, total, true))));
    l.push_back(tracejado);

    const std::string assinatura(26, '_');
    for (const char* legenda : {"Assinatura", "Nome Atendente"}) {
        l.push_back("");
        l.push_back("");
        l.push_back(ImpTexto_Centralizar(assinatura, pLargura));
        l.push_back(ImpTexto_Centralizar(legenda, pLargura));
    }
    l.push_back("");
    if (recibo) {
        const std::string barras = fiscal::ImpTexto_CodBarraDoPedido(pRecibo.Pedido, pLargura, false);
        // An order that yields no barcode adds no entry, rather than an empty line.
        if (!barras.empty())
            l.push_back(barras);
    }
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

bool ConsignadoAcerto_NFeEmitir(TForm* pForm, const std::string& pPedido, const std::string& pCodForn)
{
    // Only EAbort becomes a plain false; other exceptions go on to the caller.
    try {
        return FecharVenda_NFeDoPedido(pForm, pPedido, pCodForn, shell::vCfg_LOJA, shell::vCfg_NFePrint_Drive != 0,
                                       true);
    } catch (const EAbort&) {
        // The note's step has shown why (no CFOP): a document not issued.
        return false;
    }
}

} // namespace fechamento
