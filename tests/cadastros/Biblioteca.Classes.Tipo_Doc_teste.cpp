/*
 * Checks how a payment document's description and TP_DOC number give its kind and the kind's name,
 * and how a document is looked up by description in an open dataset. The global list of exchange
 * names affects both: a description on that list is kind 0, and the word "troca" stands for any
 * name on it. TrocaNomes fills the list for the length of a scope, and the other tests count on
 * finding it empty.
 */
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "shell/MestreDeTeste.h"

namespace {

using namespace cadastros;

// The exchange names for one test; the list is empty again after it.
class TrocaNomes {
public:
    explicit TrocaNomes(core::TDynamicStringArray nomes) { vTipoDoc_TrocaNomes = std::move(nomes); }
    // Clears the list rather than restoring what it held, so two instances alive at once do not
    // nest: the first one destroyed empties it for both.
    ~TrocaNomes() { vTipoDoc_TrocaNomes.clear(); }
};

TEST(TipoDoc_TpDocToTipo, PeloTpDocEPeloComecoDaDescricao)
{
    // The description is tested before the number and only at its start: "CARTEIRA" with 112 is
    // kind 6, "WALLET" with the same 112 is kind 13, and "MAQ. CARTAO" gains nothing from the word
    // in its middle. Numbers without an entry, -1 included, fall to kind 2.
    const struct {
        const char* descricao;
        int tpDoc;
        int tipo;
        const char* nome;
    } casos[] = {
        {"DINHEIRO", 1, 3, "DINHEIRO"},
        {"CHEQUE", 2, 4, "CHEQUE"},
        {"MAQUININHA", 3, 5, "CARTÃO POS"},
        {"CARTAO POS", 3, 6, "CARTÃO TEF"},  // the four capitals win over TP_DOC
        {"Cartao pos", 3, 5, "CARTÃO POS"},  // case-sensitive
        {"CARTEIRA", 112, 6, "CARTÃO TEF"},
        {"TEF", 4, 6, "CARTÃO TEF"},
        {"PDV", 999, 1, "Emitir pelo PDV"},
        {"OUTROS", 0, 2, "OUTROS DOCUMENTOS"},
        {"MAQ. CARTAO", 121, 2, "OUTROS DOCUMENTOS"},  // the card terminal has no kind of its own
        {"X", 16, 2, "OUTROS DOCUMENTOS"},
        {"X", -1, 2, "OUTROS DOCUMENTOS"},
        {"LINK", 101, 7, "Link CIELO"},
        {"LINK", 102, 8, "Link PICPAY"},
        {"LINK", 103, 9, "Link PagHiper(Boleto)"},
        {"LINK", 104, 10, "Link Pagar.me"},
        {"PIX", 110, 11, "PIX manual"},
        {"PIX", 111, 12, "PIX API"},
        {"WALLET", 112, 13, "CARTEIRA DIGITAL"},
        {"VALE", 5, 14, "RETIRADAS (VALE FUNCIONÁRIO)"},
        {"DUPL", 6, 15, "DUPLICATA"},
        {"VL", 7, 16, "VIDALINK"},
        {"CONSIG", 8, 17, "CONSIGNADO"},
        {"TRN", 9, 18, "TRN CENTRE"},
        {"FUNC", 10, 19, "CONV. FUNCIONAL"},
        {"PERMUTA", 11, 20, "VL. CONCEDIDO (PERMUTA/BRINDE)"},
        {"LOJA WEB", 12, 21, "E-COMMERCE"},
        {"CREDIARIO", 13, 22, "CREDIÁRIO"},
        {"EPH", 14, 23, "Conv. ePharma"},
        {"BOLETO", 15, 24, "Boleto registrado"},
        {"TROCA", 0, 2, "OUTROS DOCUMENTOS"},  // kind 0 only through the exchange names, which start empty
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TipoDoc_TpDocToTipo(c.descricao, c.tpDoc), c.tipo) << c.descricao << " / " << c.tpDoc;
        EXPECT_EQ(TipoDoc_TpDocToStr(c.descricao, c.tpDoc), c.nome) << c.descricao << " / " << c.tpDoc;
    }
    EXPECT_EQ(TipoDoc_TipoToStr(0), "TROCA");
    EXPECT_EQ(TipoDoc_TipoToStr(24), "Boleto registrado");
    // Kinds run from 0 to 24. A number outside them gives "OUTROS", which is not the name of kind
    // 2, "OUTROS DOCUMENTOS".
    for (int fora : {25, 26, 1000, -1})
        EXPECT_EQ(TipoDoc_TipoToStr(fora), "OUTROS") << fora;
}

TEST(TipoDoc_TrocaNomes, DescricaoMaiusculaNaListaETextoSql)
{
    EXPECT_EQ(TipoDoc_TrocaNomesSql(), "");
    TrocaNomes nomes({"DEVOLUCAO", "VALE D'OESTE"});
    // TP_DOC 1 alone would give kind 3, so the list is consulted before the number, and the
    // description is put in capitals for that comparison.
    EXPECT_EQ(TipoDoc_TpDocToTipo("devolucao", 1), 0);
    EXPECT_EQ(TipoDoc_TpDocToTipo("CARTAO", 4), 6);
    // Each name is quoted, with an inner apostrophe doubled, and the names are joined by commas,
    // ready for an SQL "in" list. With no names the text is empty, so a caller must leave the
    // whole condition out.
    EXPECT_EQ(TipoDoc_TrocaNomesSql(), "'DEVOLUCAO', 'VALE D''OESTE'");
}

class TipoDocDescricao : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, 'S')");
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('07', 'DEVOLUCAO', 0, 'S')");
        // Stored in mixed case on purpose: the text looked for becomes "CREDITO", which does not
        // equal "Credito".
        mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('08', 'Credito', 0, 'S')");
        ASSERT_TRUE(shell::DMMaster->cdsTipo_DocAbrir());
    }
};

TEST_F(TipoDocDescricao, AchaPelaDescricaoMaiusculaEPeloNomeDaTroca)
{
    TDataSet& cds = shell::DMMaster->cdsTipo_Doc;
    EXPECT_TRUE(TipoDoc_DescricaoExiste(cds, "dinheiro"));
    // A successful lookup also leaves the dataset on the row found, so the caller can read its
    // fields directly.
    EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "01");
    EXPECT_FALSE(TipoDoc_DescricaoExiste(cds, "Credito"));  // looked up in capitals
    EXPECT_FALSE(TipoDoc_DescricaoExiste(cds, "troca"));     // no exchange names
    {
        // Any exchange name found answers, wherever it stands in the list.
        TrocaNomes nomes({"DEVOLUCAO", "TROCA", "PERMUTA"});
        EXPECT_TRUE(TipoDoc_DescricaoExiste(cds, "troca"));
        EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "07");
        // DESCONTO is neither a stored description nor the word that stands for the exchange
        // names, so a filled list does not help it.
        EXPECT_FALSE(TipoDoc_DescricaoExiste(cds, "DESCONTO"));
    }
    // With names on the list but none of them among the stored documents, the word itself finds
    // nothing either.
    TrocaNomes nenhum({"TROCA", "PERMUTA"});
    EXPECT_FALSE(TipoDoc_DescricaoExiste(cds, "TROCA"));
}

} // namespace
