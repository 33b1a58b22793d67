// VendaRapidaDireta.h - the statements of the quick closing's save of a till sale through the bare client
// interface: prepared once on an attachment, one sale per call (the caller commits). The order number drawn, the
// header, the receivables with their complements and the PIX bank move, the items each with its completing update.
#pragma once
#include "ComandoDireto.h"
#include "ProgramaDeBench.h"
#include "VendaDireta.h"
#include <cstdint>
#include <cstring>
#include <firebird/Interface.h>
#include <memory>
#include <string>
#include <vector>

// One receivable row of the sale: number, document code and kind, value, paid at once, due date, the card's
// authorisation, number, brand and transaction kind ("" when none), the complement's text ("" none).
struct TParcelaDireta {
    std::string parcela, doc, tp, valor;
    bool pago = true;
    std::string venci, r30, cartao, band, tipo, cupom;
};

class TVendaRapidaDireta {
public:
    TVendaRapidaDireta(Firebird::ThrowStatusWrapper& status, Firebird::IAttachment* anexo, Firebird::ITransaction* tr)
    {
        auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        auto prep = [&](const std::string& sql) { return std::make_unique<ComandoDireto>(status, anexo, tr, sql); };
        numero = prep("execute procedure GER_NUMERO(" + v(10) + ")");
        cabecalho = prep(
            "update or insert into PEDI01 (Pedido, LOJA, desc2, Tipo, Data, Dta_Proc, Dta_Producao, Dta_Fatu, Cpf,"
            " CODFORN, CONDICAO, Tpg, Bruto, Desconto, Frete, Percentual, Vl_Fatu, Vendedor, CodArea, PComissao,"
            " VComissao, CodAces, NF, Obs, Obsp1, PedidoOrigem, Obsp2, Banco, Pagtos, Pontual, FidelidadeVlBonus,"
            " PrimOpr, idtab, Operador) values (" + v(10) + ", '01', '3', '1', " + v(10) + ", " + v(10) + ", " +
            v(10) + ", " + v(10) + ", '09:05', '000123', '01', '1', " + v(20) + ", 0, 0, 0, " + v(20) +
            ", null, '001', 0, 0, 'A', '', '', '', '', 'Venda=Versão Fc', '5202', -1, 0, 0, 0, null, '5')"
            " matching (Pedido)");
        receExcluir = prep("delete from RECE01 where PEDIDO = " + v(10));
        conta = prep("select first 1 CONTA from PARAM01");
        rece = prep(
            "insert into RECE01 (Pedido, Parcela, Loja, Data, BANCO, CodClie, TipoDoc, TipoDoc_TpDoc, Vl_Devi,"
            " Vl_Desc, VL_PAGO, DTA_PAGTO, DTA_VENCI, retorno20, Devi_Real, Retorno30, Documento,"
            " TefNomeBandeiraCartao, TefTipoDaTransacao, Usuario_Incl) values (" + v(10) + ", " + v(3) + ", '01', " +
            v(10) + ", '0001', '000123', " + v(2) + ", " + v(4) + ", " + v(20) + ", 0, " + v(20) + ", " + v(10) +
            ", " + v(10) + ", " + v(10) + ", " + v(20) + ", " + v(20) + ", " + v(6) + ", " + v(30) + ", " + v(2) +
            ", 5)");
        mbcoExcluir = prep("delete from MBco01 where CONTA='0009' and DATA=" + v(10) + " and HIST=" + v(80) +
                           " and DEBCRED='C' and CHAVE=" + v(10));
        mbco = prep("insert into MBco01 (CONTA, DATA, DOC, HIST, VALOR, DEBCRED, CHAVE) values ('0009', " + v(10) +
                    ", '5', " + v(80) + ", " + v(20) + ", 'C', " + v(10) + ")");
        cpl = prep("update or insert into RECE01_CPL (PEDIDO, PARCELA, MODULO, CAMPO, VALOR, COD_USR) values (" +
                   v(10) + ", " + v(3) + ", " + v(20) + ", 'CUPOM', " + v(999) +
                   ", 5) matching (PEDIDO, PARCELA, MODULO, CAMPO)");
        itensExcluir = prep("delete from MOVI01 where PEDIDO = " + v(10) + " and TIPO in ('B', '1', '5')");
        item = prep(
            "insert into MOVI01 (Pedido, Loja, Tipo, NroItem, CodProd, Numero, PedidoOrigem, CodUsr_EstAut, CST,"
            " Dta_Ped, Qtdade, QtdadeSol, Preco, PCusto, Preco_Bruto, Desconto, Custo, VL_BC, VL_BC_ICMS_ST,"
            " VL_BC_PIS_COFINS, Aliq_Icms, Aliq_St, Aliq_Ipi, ALIQ_PIS, ALIQ_COFINS, IPI, VL_ICMS, VL_ICMS_ST, VL_IPI,"
            " VL_PIS, VL_COFINS, Aliq_Outros) values (" + v(10) + ", '01', '1', " + v(6) + ", " + v(5) +
            ", '001', null, null, '000', " + v(10) + ", " + v(20) + ", " + v(20) + ", " + v(20) + ", 0, " + v(20) +
            ", 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        completar = prep("update movi01 m set IdTab=Null where (m.pedido = " + v(10) +
                         ") and (m.tipo = '1') and (m.codprod = " + v(5) + ") and (m.numero = '001')");
    }

    // One sale of the day under the day's key: items A0000 ... of the quantity and price given, each row of
    // parcelas; the order's number.
    std::string Vender(Firebird::ThrowStatusWrapper& status, Firebird::ITransaction* tr, const std::string& dia,
                       const std::string& chave, int pItens, const std::string& qtdade, const std::string& preco,
                       const std::string& total, const std::vector<TParcelaDireta>& parcelas)
    {
        Executar(status, *numero, tr, {chave});
        const std::string p = Texto(status, *numero, 0);
        Executar(status, *cabecalho, tr, {p, dia, dia, dia, dia, total, total});
        Executar(status, *receExcluir, tr, {p});
        conta->Linhas(status, tr);
        for (const TParcelaDireta& x : parcelas) {
            const bool pix = x.tp == "110";
            rece->Textos(status, {p, x.parcela, dia, x.doc, x.tp, x.valor, x.valor, dia, x.venci, pix ? p : "",
                                  x.valor, x.r30, x.cartao, x.band, x.tipo});
            // Open rows: no payment; only PIX rows carry the order in retorno20.
            auto nulo = [&](unsigned i, bool n) {
                const int16_t s = n ? -1 : 0;
                std::memcpy(rece->msgEntrada.data() + rece->entrada->getNullOffset(&status, i), &s, sizeof s);
            };
            nulo(6, !x.pago);
            nulo(7, !x.pago);
            nulo(9, !pix);
            rece->cmd->execute(&status, tr, rece->entrada, rece->msgEntrada.data(), nullptr, nullptr);
            if (pix) {
                const std::string hist = "REC - VENDA CX. " + p;
                Executar(status, *mbcoExcluir, tr, {dia, hist, p});
                Executar(status, *mbco, tr, {dia, hist, x.valor, p});
                Executar(status, *cpl, tr, {p, x.parcela, "PIX", x.cupom});
            } else if (!x.cupom.empty()) {
                Executar(status, *cpl, tr, {p, x.parcela, "TEF", x.cupom});
            }
        }
        Executar(status, *itensExcluir, tr, {p});
        for (int i = 0; i < pItens; ++i) {
            const std::string cod = Bench_CodigoDoCatalogo(i);
            Executar(status, *item, tr, {p, std::to_string(i + 1), cod, dia, qtdade, qtdade, preco, preco});
            Executar(status, *completar, tr, {p, cod});
        }
        return p;
    }

    // Frees the statements (before their attachment goes).
    void Liberar(Firebird::ThrowStatusWrapper& status)
    {
        for (ComandoDireto* c : {numero.get(), cabecalho.get(), receExcluir.get(), conta.get(), rece.get(),
                                 mbcoExcluir.get(), mbco.get(), cpl.get(), itensExcluir.get(), item.get(),
                                 completar.get()})
            c->Liberar(status);
    }

private:
    std::unique_ptr<ComandoDireto> numero, cabecalho, receExcluir, conta, rece, mbcoExcluir, mbco, cpl,
        itensExcluir, item, completar;
};
