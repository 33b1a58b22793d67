/*
 * Checks a card response on its own, then inside the list that keeps it. A fresh response must
 * report nothing: no lines, no message, no operation. Receipt texts are split into lines, and the
 * list must keep the order and hand back the very object it was given.
 */
#include "pagamentos/bibliotecaTEF.Classes.h"
#include <gtest/gtest.h>

using namespace pagamentos;

TEST(TTefResp, NovaRespostaSemCupomSemMensagemSemOperacao)
{
    TTefResp r;
    EXPECT_EQ(r.getNumeroDeLinhasDoCupomTEF(), 0);
    EXPECT_FALSE(r.getTemMensagemTEF());
    EXPECT_EQ(r.getOperacao(), tTefNda);
    EXPECT_EQ(int(tTefAdm), 0);
    EXPECT_EQ(int(tTefNda), 3);
    EXPECT_FALSE(r.getErro());
    EXPECT_FALSE(r.getTransacaoCancelada());
    EXPECT_FALSE(r.getCupomCompactadoExiste());
    EXPECT_TRUE(r.getId().empty());
    EXPECT_EQ(r.getValor(), Currency());
    EXPECT_EQ(r.getQuantidadeDeParcelas(), 0);
    r.setMensagemTEF("Operação concluída");
    EXPECT_TRUE(r.getTemMensagemTEF());
}

TEST(TTefResp, CupomELinhasDoCupomCompactado)
{
    // Lone LF, lone CR and CRLF all end a line, so "A\nB\rC" gives 3, while the CRLF that closes
    // "VISA" opens no further line and the first row stays at 2.
    const struct {
        const char* texto;
        int linhas;
        bool existe;
    } casos[] = {
        {"VIA CLIENTE\r\nVISA\r\n", 2, true},
        {"A\nB\rC", 3, true},
        {"  \r\n\t\r\n ", 3, false},  // blank lines kept, yet no compact receipt
        {"", 0, false},
    };
    for (const auto& c : casos) {
        TTefResp r;
        // Set first so that the count proves replacement: if setCupom appended, the first row
        // would give 3.
        r.setCupom("antiga\r\n");
        r.setCupom(c.texto);
        EXPECT_EQ(r.getNumeroDeLinhasDoCupomTEF(), c.linhas) << c.texto;
        r.setCupomCompactado(c.texto);
        EXPECT_EQ(r.getCupomCompactado().Count(), c.linhas) << c.texto;
        EXPECT_EQ(r.getCupomCompactadoExiste(), c.existe) << c.texto;
    }
    TTefResp r;
    r.setCupom("VIA CLIENTE\r\nVISA");
    EXPECT_EQ(r.getCupom().Strings(1), "VISA");
    r.setCupom("");  // an empty text empties the receipt
    EXPECT_EQ(r.getCupom().Count(), 0);
}

// The leak check of the sanitizer build sees whether the list released the responses and their receipts.
TEST(TListaTefResp, AdicionarPossuiELiberaCadaResposta)
{
    TListaTefResp lista;
    EXPECT_EQ(lista.Count(), 0);
    // Not deleted here, since the list takes it over; the pointer stays valid for the comparison
    // below while the list lives.
    auto* primeira = new TTefResp;
    primeira->setNsu("111");
    primeira->setCupom("L1\r\nL2");
    EXPECT_TRUE(lista.Adicionar(primeira));
    auto segunda = std::make_unique<TTefResp>();
    segunda->setCupomCompactado("C1\r\nC2\r\nC3");
    EXPECT_TRUE(lista.Adicionar(std::move(segunda)));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Resp(0), primeira);
    EXPECT_EQ(lista.Resp(0)->getNumeroDeLinhasDoCupomTEF(), 2);
    EXPECT_EQ(lista.Resp(1)->getCupomCompactado().Count(), 3);
}
