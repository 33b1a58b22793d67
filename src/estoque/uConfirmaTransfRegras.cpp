// uConfirmaTransfRegras.cpp
#include "estoque/uConfirmaTransfRegras.h"
#include "cadastros/Prod01Pesquisa.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/bibliotecaNumeros.h"
#include "estoque/uFrmTransferenciaDeProdutosItens.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>

namespace estoque {

namespace {

// The list's conditions on the header alias a; every value bound once, under names of that alias.
std::string Condicoes(const TConfirmaTransfFiltro& f, const std::string& a, core::TSqlParametros& p)
{
    // The alias becomes a prefix for the parameter names, so the conditions can appear twice in
    // one statement without a clash: alias pt binds PTDATA1 and alias p binds PDATA1.
    const std::string n = UpperCase(a);
    std::string c = " where (" + a + ".TIPO = '3')\r\n";
    // The open list has an optional start date, where 0 means none, and no end date: Data2 is not
    // used. The other mode binds both dates, and between includes the two ends.
    if (f.Modo == ctAberto) {
        if (f.Data1 != 0) {
            c += "   and (" + a + ".DATA >= :" + n + "DATA1)\r\n";
            p.push_back({n + "DATA1", TValor::Data(f.Data1)});
        }
    } else {
        c += "   and (" + a + ".DATA between :" + n + "DATA1 and :" + n + "DATA2)\r\n";
        p.push_back({n + "DATA1", TValor::Data(f.Data1)});
        p.push_back({n + "DATA2", TValor::Data(f.Data2)});
    }
    if (!f.LojaOrigem.empty()) {
        c += "   and (" + a + ".LOJA = :" + n + "LOJA)\r\n";
        p.push_back({n + "LOJA", TValor(f.LojaOrigem)});
    }
    // Store codes are compared as texts, as they are stored.
    c += "   and (" + a + ".CONDICAO = :" + n + "CONDICAO)\r\n";
    // Unlike the origin store, the destination is not optional: an empty LojaDestino is still
    // bound and compared.
    p.push_back({n + "CONDICAO", TValor(f.LojaDestino)});
    // FONE is what separates the two lists: it is filled when a transfer is marked received.
    c += f.Modo == ctAberto ? "   and (" + a + ".FONE is null)\r\n" : "   and (" + a + ".FONE is not null)\r\n";
    const std::string pedido = Trim(f.Pedido);
    if (!pedido.empty()) {
        if (!f.PorControle) {
            // Sql_IgualTexto is handed p along with the parameter name and the text, so no
            // parameter is pushed in this branch.
            c += "   and (" + cadastros::Sql_IgualTexto(a + ".PEDIDO", n + "PEDIDO", pedido, p) + ")\r\n";
        } else {
            // PONTUAL is a number: a text that is no number matches no transfer.
            const double numero = core::TextoParaFloatPadrao(pedido, std::nan(""));
            if (std::isnan(numero)) {
                // A false condition keeps the statement valid and the result empty, where leaving
                // the filter out would list all the other matches.
                c += "   and (1 = 0)\r\n";
            } else {
                c += "   and (" + a + ".PONTUAL = :" + n + "PONTUAL)\r\n";
                p.push_back({n + "PONTUAL", TValor(numero)});
            }
        }
    }
    // Headers without a single row "3" are left out of both lists.
    c += "   and exists (select 1 from MOVI01 m3 where (m3.PEDIDO = " + a + ".PEDIDO) and (m3.TIPO = '3'))\r\n";
    return c;
}

} // namespace

std::string ConfirmaTransf_SqlLista(const TConfirmaTransfFiltro& f, core::TSqlParametros& p)
{
    const bool aberto = f.Modo == ctAberto;
    std::string totais, juncao;
    // Only the open list carries the two quantity columns and the join that feeds them; a reader
    // of the other list must not expect them.
    if (aberto) {
        totais = ",\r\n       coalesce(t.QT3, 0) as lkMovi01QtdadeT3, coalesce(t.QT4, 0) as lkMovi01QtdadeT4";
        // Per product and size, what arrived counts at most up to what was sent.
        juncao = "  left join (select g.PEDIDO, sum(g.T3) as QT3,\r\n"
                 "                    sum(case when g.T4 > g.T3 then g.T3 else g.T4 end) as QT4\r\n"
                 "             from (select m.PEDIDO, m.CODPROD, m.NUMERO,\r\n"
                 "                          sum(case when m.TIPO = '3' then m.QTDADE else 0 end) as T3,\r\n"
                 "                          sum(case when m.TIPO = '4' then m.QTDADE else 0 end) as T4\r\n"
                 "                   from PEDI01 pt inner join MOVI01 m on (m.PEDIDO = pt.PEDIDO)\r\n" +
                 Condicoes(f, "pt", p) +
                 "                     and (m.TIPO in ('3', '4'))\r\n"
                 "                   group by m.PEDIDO, m.CODPROD, m.NUMERO) g\r\n"
                 "             group by g.PEDIDO) t on (t.PEDIDO = p.PEDIDO)\r\n";
    }
    return "select cast('' as varchar(10)) as BtnConfirmar, cast('' as varchar(1)) as STATUS,\r\n"
           "       p.PEDIDO, p.NUMNOTA, p.DATA, p.TIPO, p.OBS, p.OPERADOR, p.PONTUAL,\r\n"
           "       p.LOJA, lo.DESCLOJA as LOJA_ORIGEM, p.CONDICAO, ld.DESCLOJA as LOJA_DESTINO,\r\n"
           "       p.VL_FATU as TOTAL" +
           totais +
           "\r\nfrom PEDI01 p\r\n"
           "  left join LOJA01 lo on (lo.CODLOJA = p.LOJA)\r\n"
           "  left join LOJA01 ld on (ld.CODLOJA = p.CONDICAO)\r\n" +
           juncao + Condicoes(f, "p", p) +
           (f.PorControle ? "order by p.DATA, p.PONTUAL" : "order by p.DATA, p.PEDIDO");
}

std::string ConfirmaTransf_SqlItens(TConfirmaTransfModo pModo)
{
    const bool aberto = pModo == ctAberto;
    // Both modes return the same columns, so one reader fits both. When open, the rows are the "3"
    // and QTDADET4 sums the arrivals of that product and size regardless of lot, so two lots of
    // one size show the same sum. Otherwise the rows are the "4" and QTDADET4 is a typed zero.
    return std::string("select m.PEDIDO, m.DTA_PED, m.CODPROD, m.NUMERO, pr.DESCR, pr.REFE, m.PRECO_BRUTO, m.PCUSTO,\r\n"
                       "       m.QTDADE, m.QTDADESOL, m.PRECO, m.DESCONTO, m.IDLOTE, m.CST, m.CFOP,\r\n"
                       "       m.VL_BC, m.ALIQ_ICMS, m.VL_ICMS, m.ALIQ_IPI, m.VL_IPI, m.VL_BC_ICMS_ST, m.ALIQ_ST,\r\n"
                       "       m.VL_ICMS_ST, m.VL_BC_PIS_COFINS, m.ALIQ_PIS, m.VL_PIS, m.ALIQ_COFINS, m.VL_COFINS,\r\n"
                       "       m.ALIQ_OUTROS,\r\n") +
           (aberto ? "       coalesce((select sum(m4.QTDADE) from MOVI01 m4\r\n"
                     "                 where (m4.PEDIDO = m.PEDIDO) and (m4.TIPO = '4') and (m4.CODPROD = m.CODPROD)\r\n"
                     "                   and (m4.NUMERO = m.NUMERO)), 0) as QTDADET4\r\n"
                   : "       cast(0 as numeric(18,4)) as QTDADET4\r\n") +
           "from MOVI01 m\r\n"
           "  left join PROD01 pr on (pr.CODPROD = m.CODPROD)\r\n"
           "where (m.PEDIDO = :PEDIDO) and (m.TIPO = '" +
           (aberto ? "3" : "4") + "')\r\norder by m.CODPROD, m.NUMERO";
}

std::string ConfirmaTransf_MsgOutraLoja(const std::string& pLojaUsuario, const std::string& pLojaEstacao)
{
    return "Não é possível entrar no controle de transferências,\n\rseu usuario está registrado para loja '" +
           pLojaUsuario + "'\n\r e máquina está registrada para loja '" + pLojaEstacao + "'!";
}

TColor ConfirmaTransf_Cor(bool pPorItem, double pRecebido, double pEnviado)
{
    // Without the per-item option the quantities are ignored and the color is fixed.
    if (!pPorItem)
        return clWhite;
    return cadastros::PesquisaTransferencias_Cor(cadastros::PesquisaTransferencias_Estado(pRecebido, pEnviado));
}

double ConfirmaTransf_Proporcional(double pValor, double pQtdadeItem, double pQtdadeParte)
{
    // A sent quantity of zero has no unit value, so the share is 0 and the division is avoided.
    if (pQtdadeItem == 0)
        return 0;
    // Rounding comes last: 100.00 for 3 pieces, 2 of them counted, gives 66.67, while rounding the
    // unit value first would give 66.66.
    return core::Arredonda(pValor / pQtdadeItem * pQtdadeParte, 2);
}

shell::TMovi01Item ConfirmaTransf_LinhaEntrada(const shell::TMovi01Item& pSaida, const std::string& pLojaDestino,
                                               TDateTime pDataHoje, double pEstoqueDestino,
                                               const std::string& pIdLoteDestino)
{
    // The row starts from defaults and takes the sent values unchanged, except for the store,
    // type, date, CFOP, lot and Custo. A field not assigned here keeps its default, so a new
    // column to be carried over has to be added here and in ConfirmaTransf_ItensEnviados.
    shell::TMovi01Item e;
    e.Pedido = pSaida.Pedido;
    e.Loja = pLojaDestino;
    e.Tipo = "4";
    e.CodProd = pSaida.CodProd;
    e.Numero = pSaida.Numero;
    e.Dta_Ped = pDataHoje;
    e.Qtdade = pSaida.Qtdade;
    e.QtdadeSol = pSaida.QtdadeSol;
    e.Preco = pSaida.Preco;
    e.PCusto = pSaida.PCusto;
    e.Preco_Bruto = pSaida.Preco_Bruto;
    e.Desconto = pSaida.Desconto;
    // Despite its name, Custo receives the stock of the destination store; the cost itself travels
    // in PCusto.
    e.Custo = Currency::DeDouble(pEstoqueDestino);
    e.CST = pSaida.CST;
    e.Cfop = TransferenciaItens_CfopEntrada(pSaida.Cfop);
    e.VL_BC = pSaida.VL_BC;
    e.Aliq_Icms = pSaida.Aliq_Icms;
    e.VL_ICMS = pSaida.VL_ICMS;
    e.VL_BC_ICMS_ST = pSaida.VL_BC_ICMS_ST;
    e.Aliq_St = pSaida.Aliq_St;
    e.VL_ICMS_ST = pSaida.VL_ICMS_ST;
    e.Aliq_Ipi = pSaida.Aliq_Ipi;
    e.VL_IPI = pSaida.VL_IPI;
    e.VL_BC_PIS_COFINS = pSaida.VL_BC_PIS_COFINS;
    e.ALIQ_PIS = pSaida.ALIQ_PIS;
    e.VL_PIS = pSaida.VL_PIS;
    e.ALIQ_COFINS = pSaida.ALIQ_COFINS;
    e.VL_COFINS = pSaida.VL_COFINS;
    e.Aliq_Outros = pSaida.Aliq_Outros;
    e.IdLote = pIdLoteDestino;
    return e;
}

shell::TMovi01Item ConfirmaTransf_LinhaConferida(const shell::TMovi01Item& pSaida, double pQtdadeConf,
                                                 const std::string& pLojaDestino, TDateTime pDataHoje,
                                                 double pEstoqueDestino, const std::string& pIdLoteDestino)
{
    // Prices, Desconto and the tax rates stay as this call copied them; only quantities, bases,
    // tax amounts and Aliq_Outros are replaced below.
    shell::TMovi01Item e = ConfirmaTransf_LinhaEntrada(pSaida, pLojaDestino, pDataHoje, pEstoqueDestino,
                                                       pIdLoteDestino);
    // The divisor is the quantity sent, taken from the origin row and not from e, whose quantity
    // is about to be replaced by the counted one.
    const double qtdade = pSaida.Qtdade.ToDouble();
    const auto parte = [&](Currency v) {
        return Currency::DeDouble(ConfirmaTransf_Proporcional(v.ToDouble(), qtdade, pQtdadeConf));
    };
    const auto valor = [](Currency base, Currency aliquota) {
        return Currency::DeDouble(core::ValorDoPercentual(base.ToDouble(), aliquota.ToDouble()));
    };
    e.Qtdade = e.QtdadeSol = Currency::DeDouble(pQtdadeConf);
    // The bases are scaled from the origin row. With 10 sent, 4 counted and a base of 250.00, the
    // new base is 100.00.
    e.VL_BC = parte(pSaida.VL_BC);
    e.VL_BC_ICMS_ST = parte(pSaida.VL_BC_ICMS_ST);
    e.VL_BC_PIS_COFINS = parte(pSaida.VL_BC_PIS_COFINS);
    // Scaled like an amount, although its name suggests a rate.
    e.Aliq_Outros = parte(pSaida.Aliq_Outros);
    // The tax amounts are computed from the bases in e, so these lines must stay below the
    // scaling. Deriving them from the rounded base keeps each amount consistent with the base and
    // rate stored beside it, which scaling the old amount might not: a base of 100.00 at 18
    // percent gives 18.00.
    e.VL_ICMS = valor(e.VL_BC, e.Aliq_Icms);
    e.VL_ICMS_ST = valor(e.VL_BC_ICMS_ST, e.Aliq_St);
    // IPI has no base of its own here and shares VL_BC with ICMS, as PIS and COFINS share
    // VL_BC_PIS_COFINS.
    e.VL_IPI = valor(e.VL_BC, e.Aliq_Ipi);
    e.VL_PIS = valor(e.VL_BC_PIS_COFINS, e.ALIQ_PIS);
    e.VL_COFINS = valor(e.VL_BC_PIS_COFINS, e.ALIQ_COFINS);
    return e;
}

} // namespace estoque
