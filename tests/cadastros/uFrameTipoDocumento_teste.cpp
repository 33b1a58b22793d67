/*
 * Fills TIPO_DOC with six known rows and checks which of them the document-type frame lists, in
 * what order, and what it hands back for the ticked items. The fixture writes the rows first and
 * builds the frame afterwards; each test then sets the flags through Preparar and reads the list
 * box, the codes or the SQL condition. The list runs in code order, so a position in the list box
 * stands for a known code.
 */
#include "cadastros/uFrameTipoDocumento.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;
using Lista = std::vector<std::string>;

// Types 01 DINHEIRO, 04 CARTAO and 10 CARTAO (one description, two codes), an inactive 02, a purchase-only 05 and
// a code "PX" that is no number.
class FrameTipoDocumento : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* linha : {"'01', 'DINHEIRO', 'S', 'N', 'A'", "'04', 'CARTAO', 'S', 'N', 'A'",
                                  "'10', 'CARTAO', 'S', 'N', 'A'", "'02', 'CHEQUE', 'S', 'N', 'I'",
                                  "'05', 'BOLETO', 'N', 'S', 'A'", "'PX', 'PIX', 'S', 'N', 'A'"})
            mestre->Escrever(std::string("insert into TIPO_DOC (CODIGO, DESCRICAO, VER_VENDA, VER_COMPRA, ATIVO) "
                                         "values (") + linha + ")");
        frame = std::make_unique<TFrameTipoDocumento>(nullptr);
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is torn down, the reverse of the order in SetUp.
        frame.reset();
        ComOsMestres::TearDown();
    }
    Lista Itens() const
    {
        Lista r;
        for (int i = 0; i < frame->lbxTiposDePagto->Count(); ++i)
            r.push_back(frame->lbxTiposDePagto->Items()[i]);
        return r;
    }
    // Asks for the filling after the four flags are set, so the list reflects this call's flags.
    // The alias and column matter just for the condition text, giving "p.tipodoc".
    void Preparar(bool venda, bool compra, bool ativo, bool inativo)
    {
        frame->setInicializar(true);
        frame->setMostrarVER_VENDA(venda);
        frame->setMostrarVER_COMPRA(compra);
        frame->setMostrarATIVO(ativo);
        frame->setMostrarINATIVO(inativo);
        frame->setPreencherDocumentos(true);
        frame->setAliasNoRetorno("p");
        frame->setCampoNoRetorno("tipodoc");
    }
    std::unique_ptr<TFrameTipoDocumento> frame;
};

TEST_F(FrameTipoDocumento, ListaPorOpcoesEOrdemSemFalharNumCodigoQueNaoENumero)
{
    // A row needs a match in both pairs of flags, sale or purchase and active or inactive. BOLETO
    // is purchase-only, so the first case lacks it; with both flags of a pair off the list is
    // empty.
    const struct { const char* caso; bool venda, compra, ativo, inativo; Lista itens; } casos[] = {
        {"vendas ativas", true, false, true, false, {"DINHEIRO", "CARTAO", "CARTAO", "PIX"}},
        {"vendas e compras, ativas e inativas", true, true, true, true,
         {"DINHEIRO", "CHEQUE", "CARTAO", "BOLETO", "CARTAO", "PIX"}},
        {"só inativas", true, true, false, true, {"CHEQUE"}},
        {"nem venda nem compra", false, false, true, true, {}},
        {"nem ativa nem inativa", true, true, false, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Preparar(c.venda, c.compra, c.ativo, c.inativo);
        EXPECT_EQ(Itens(), c.itens);
    }
    EXPECT_TRUE(gravador.Textos().empty());
}

TEST_F(FrameTipoDocumento, CadaItemDevolveOProprioCodigo)
{
    Preparar(true, false, true, false);
    // DINHEIRO, CARTAO (04), CARTAO (10), PIX: the second CARTAO and DINHEIRO ticked.
    frame->cbTipos->Checked(false);
    frame->lbxTiposDePagto->Checked(0, true);
    // Position 2 is code 10. A lookup by the description CARTAO could not tell it from code 04 at
    // position 1.
    frame->lbxTiposDePagto->Checked(2, true);
    EXPECT_EQ(frame->Codigos(), (Lista{"01", "10"}));
    EXPECT_EQ(frame->getListaTIPO_DOC(), " and (p.tipodoc='01' or p.tipodoc='10')");
    // An empty alias drops the dot as well, leaving the bare column name.
    frame->setAliasNoRetorno("");
    frame->cbTipos->Checked(true);
    EXPECT_EQ(frame->Codigos(), (Lista{"01", "04", "10", "PX"}));
    EXPECT_EQ(frame->getListaTIPO_DOC(), " and (tipodoc='01' or tipodoc='04' or tipodoc='10' or tipodoc='PX')");
    frame->cbTipos->Checked(false);
    // With nothing ticked the text is empty, so appending it to a query adds no restriction.
    EXPECT_EQ(frame->getListaTIPO_DOC(), "");
    EXPECT_EQ(TipoDocumento_Lista("r", "tipodoc", {"01", "04"}), " and (r.tipodoc='01' or r.tipodoc='04')");
}

} // namespace
