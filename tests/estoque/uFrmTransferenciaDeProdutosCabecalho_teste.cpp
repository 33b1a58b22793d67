/*
 * Checks the rules behind the header of a stock transfer: which fields are open or shown, when the
 * origin store is locked, which source order numbers are refused, and when Enter in a volume field
 * saves. These first four groups pass plain values or a struct of facts to free functions and
 * compare the answer, so they need no database. The last group writes orders and items through the
 * fixture's connection and looks a source order up in them. Several tests change one struct step
 * by step, so the order of their statements is part of the test.
 */
#include "estoque/uFrmTransferenciaDeProdutosCabecalho.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(TransferenciaCabecalho_Campos, EdicaoItensRecebimentoENatureza)
{
    // With the facts at their defaults nobody is editing, so the fields checked here are closed
    // and the source order is hidden.
    TTransfCamposFatos f;
    TTransfCampos c = TransferenciaCabecalho_Campos(f);
    EXPECT_FALSE(c.Principal || c.Origem || c.Destino || c.Natureza || c.VolumeQt || c.PedidoOrigemVisivel);

    f.Editando = f.Insercao = true;
    c = TransferenciaCabecalho_Campos(f);
    EXPECT_TRUE(c.Principal && c.Origem && c.Destino && c.Natureza && c.VolumeQt && c.Transportador);
    // Being in edit mode does not open the volume detail. It also needs TemVolumes, which is still
    // at its default here and is set further down.
    EXPECT_FALSE(c.VolumeDetalhe || c.VolumeVisivel);

    // Alter of a document with items and received goods: neither store, nor the nature.
    f.Insercao = false;
    f.TemItens = f.Recebido = true;
    c = TransferenciaCabecalho_Campos(f);
    EXPECT_FALSE(c.Origem || c.Destino || c.Natureza);

    f.TemItens = f.Recebido = false;
    // Items and receipt are cleared first, so the lock alone must close the origin store.
    f.OrigemTravada = true;
    EXPECT_FALSE(TransferenciaCabecalho_Campos(f).Origem);

    // A return shows its source order, open until it is filled.
    f.Devolucao = true;
    // PedidoOrigemVazio has not been touched yet, so this step relies on its default meaning an
    // empty source order.
    c = TransferenciaCabecalho_Campos(f);
    EXPECT_TRUE(c.PedidoOrigemVisivel && c.PedidoOrigemEditavel && c.BtnPesquisaPedidos);
    f.PedidoOrigemVazio = false;
    c = TransferenciaCabecalho_Campos(f);
    EXPECT_TRUE(c.PedidoOrigemVisivel);
    EXPECT_FALSE(c.PedidoOrigemEditavel || c.BtnPesquisaPedidos);

    f.TemVolumes = true;
    // The blanks around the key check that a padded value still counts as filled.
    f.ChaveNFe = " 3526 ";
    c = TransferenciaCabecalho_Campos(f);
    EXPECT_TRUE(c.VolumeDetalhe && c.VolumeVisivel && c.NFeVisivel);
    // The key is still present, so ModTransf alone must hide the NFe field.
    f.ModTransf = false;
    EXPECT_FALSE(TransferenciaCabecalho_Campos(f).NFeVisivel);
}

TEST(TransferenciaCabecalho_OrigemTravada, EmpresasEDireito)
{
    // The company name must start with one of these prefixes, and more text may follow.
    for (const char* e : {"JUX MODAS", "WZK", "QEZO LTDA", "ZWJ"})
        EXPECT_TRUE(TransferenciaCabecalho_OrigemTravada(e, false)) << e;
    // Each name misses a prefix narrowly: QEZ lacks the final O, a leading blank shifts JUX, and
    // JUX in the middle does not count.
    for (const char* e : {"QEZ LTDA", " JUX", "MODAS JUX", ""})
        EXPECT_FALSE(TransferenciaCabecalho_OrigemTravada(e, false)) << e;
    // LOJA matches no prefix, so the true flag is enough to lock the store.
    EXPECT_TRUE(TransferenciaCabecalho_OrigemTravada("LOJA", true));
}

TEST(TransferenciaCabecalho_PedidoOrigemRecusa, TamanhoEOProprioPedido)
{
    const std::string curto = "O pedido tem que possuir 10 caracteres!";
    const std::string proprio =
        "Não é possível preencher o \"Pedido de origem\"\r\ncom o mesmo numero do pedido aberto!";
    // Texts of 2, 5 and 9 characters get the length message, while a single character, or 10 or 11
    // of them, gives an empty string, meaning no refusal. The order's own number gives the other
    // message.
    const struct { const char* texto; const char* recusa; } casos[] = {
        {"01260", curto.c_str()}, {"12", curto.c_str()}, {"012607300", curto.c_str()}, {"1", ""},
        {"0126073001", ""},       {"0126073002", proprio.c_str()}, {"01260730011", ""},
    };
    // The open order is passed with a trailing blank, yet 0126073002 must still be recognised as
    // the same number.
    for (const auto& c : casos)
        EXPECT_EQ(TransferenciaCabecalho_PedidoOrigemRecusa(c.texto, "0126073002 "), c.recusa) << c.texto;
    // At five characters this text would also fail the length rule, so the case fixes which
    // message comes first.
    EXPECT_EQ(TransferenciaCabecalho_PedidoOrigemRecusa("01260", "01260"), proprio);  // the own number wins
}

TEST(TransferenciaCabecalho_VolumeEnterGrava, QuandoOEnterGrava)
{
    // For the quantity both zero and text that is no number save on Enter, while 3 does not, with
    // both flags set.
    EXPECT_TRUE(TransferenciaCabecalho_VolumeEnterGrava(cvQuantidade, "0", true, true));
    EXPECT_TRUE(TransferenciaCabecalho_VolumeEnterGrava(cvQuantidade, "x", true, true));
    EXPECT_FALSE(TransferenciaCabecalho_VolumeEnterGrava(cvQuantidade, "3", true, true));
    // For the description and the gross weight the last flag decides: false saves, true does not.
    // The net weight saves even with both flags true.
    EXPECT_TRUE(TransferenciaCabecalho_VolumeEnterGrava(cvDescricao, "3", false, false));
    EXPECT_FALSE(TransferenciaCabecalho_VolumeEnterGrava(cvDescricao, "3", false, true));
    EXPECT_TRUE(TransferenciaCabecalho_VolumeEnterGrava(cvPesoBruto, "3", true, false));
    EXPECT_FALSE(TransferenciaCabecalho_VolumeEnterGrava(cvPesoBruto, "3", true, true));
    EXPECT_TRUE(TransferenciaCabecalho_VolumeEnterGrava(cvPesoLiquido, "3", true, true));
}

// Adds nothing to its base; it only gives the lookup test its own suite name.
class PedidoOrigem : public ComOsMestres {};

TEST_F(PedidoOrigem, SoComMercadoriaAindaNaoDevolvida)
{
    // Order 0126073001 moves 5 units, and 0126073005 points back to it through PEDIDOORIGEM with 2
    // units, so 3 are still open to return.
    for (const char* sql : {
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, PEDIDOIMP, NFE_CHAVE) values "
             "('0126073001', '3', '01', '02', '55', '35260311222333000181550010000000011000000017')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126073001', '01', '3', '00001', '001', 5)",
             "insert into PEDI01 (PEDIDO, TIPO, LOJA, CONDICAO, PEDIDOORIGEM) values ('0126073005', '3', '02', '01', '0126073001')",
             "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0126073005', '02', '3', '00001', '001', 2)",
         })
        mestre->Escrever(sql);
    TPedidoOrigem o;
    // The return value and Achou are separate answers: a lookup that finds nothing still returns
    // true. The same result struct serves all the calls, so each one must also clear an Achou left
    // true by the one before.
    ASSERT_TRUE(TransferenciaCabecalho_PedidoOrigemLocalizar(shell::DMMaster->IBServer, "0126073001", "3", o));
    EXPECT_TRUE(o.Achou);
    EXPECT_EQ(o.PedidoImp + "|" + o.NfeChave.substr(0, 4), "55|3526");
    // A bound value: a quote in the text finds nothing and breaks nothing.
    ASSERT_TRUE(TransferenciaCabecalho_PedidoOrigemLocalizar(shell::DMMaster->IBServer, "0'or'1'='1", "3", o));
    EXPECT_FALSE(o.Achou);
    // The rest returned: no longer available.
    mestre->Escrever("update MOVI01 set QTDADE = 5 where PEDIDO = '0126073005'");
    // Now 5 of 5 units are returned and nothing remains, so the order that was found above must no
    // longer be.
    ASSERT_TRUE(TransferenciaCabecalho_PedidoOrigemLocalizar(shell::DMMaster->IBServer, "0126073001", "3", o));
    EXPECT_FALSE(o.Achou);
    ASSERT_TRUE(TransferenciaCabecalho_PedidoOrigemLocalizar(shell::DMMaster->IBServer, "0126073001", "/", o));
    EXPECT_FALSE(o.Achou);
}

} // namespace
